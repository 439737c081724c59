#pragma once
#include <string>
#include <vector>

#include "platform/core/Vector2.h"

/// One sprite part of a rig, placed relative to its parent part.
struct RigPart {
    std::string name;
    /// Name of an earlier part ("" = the rig's root object).
    std::string parent;
    /// Sprite name; empty for a pure joint.
    std::string sprite;
    Vector2 pos{0, 0};
    float rot = 0;
    Vector2 scale{1, 1};
    /// Added to the sorting order of the rig's root.
    int order = 0;
};

/// A tree of sprite parts, parents listed before their children.
struct RigDefinition {
    std::string name;
    std::string file;
    std::vector<RigPart> parts;
};
