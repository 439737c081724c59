#pragma once
#include <functional>

class Component;
class GameObject;

/// What a filtered template copy keeps of the original tree; an empty test keeps everything.
struct CopyFilter {
    /// Whether a child object (and its subtree) is copied.
    std::function<bool(const GameObject&)> keepChild;
    /// Whether a component is copied.
    std::function<bool(const Component&)> keepComponent;
};
