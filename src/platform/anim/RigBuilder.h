#pragma once
#include <string>
#include <vector>

#include "platform/anim/RigDefinition.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

/// One built part of a rig.
struct RigPartInstance {
    std::string name;
    int order = 0;
    ObjectRef object;
    Ref<SpriteRenderer> renderer;
};

/// Makes the part objects of a rig under a root object, each with a SpriteRenderer. Parts that
/// already exist at their place (an instantiated copy of a built rig) are reused, not doubled.
class RigBuilder {
public:
    /// Builds (or finds) every part in the rig's order; sorting order = baseOrder + part order.
    static std::vector<RigPartInstance> Build(const RigDefinition& rig, GameObject* root, int baseOrder);

private:
    static GameObject* PartObject(const RigPart& part, Transform& parent);
};
