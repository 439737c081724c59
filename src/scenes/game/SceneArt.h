#pragma once
#include <string>

#include "platform/core/Vector3.h"

class GameObject;
class TextMesh;
class Transform;

/// Small builders for the world objects of the game scene: named sprites and labels under a
/// parent, in that parent's units.
class SceneArt {
public:
    /// A child object drawing `sprite` at `local`, uniformly scaled.
    static GameObject* Sprite(const std::string& name, const std::string& sprite, Transform* parent, Vector3 local,
                              float scale, int sortingOrder);
    /// An empty child object at `local`.
    static GameObject* Anchor(const std::string& name, Transform* parent, Vector3 local, float scale = 1);
    /// A bold outlined label; `size` is the em height in the parent's units.
    static TextMesh* Label(const std::string& name, const std::string& text, Transform* parent, Vector3 local,
                           float size, int sortingOrder);
};
