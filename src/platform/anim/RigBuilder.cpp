/*
 * Turns a rig's parts into nested child objects with sprite renderers and returns them in part
 * order. Existing children are reused by name, so building again on the same root puts them back
 * in the rig's pose.
 */
#include "platform/anim/RigBuilder.h"

#include <unordered_map>

std::vector<RigPartInstance> RigBuilder::Build(const RigDefinition& rig, GameObject* root, int baseOrder) {
    std::vector<RigPartInstance> built;
    std::unordered_map<std::string, Transform*> byName;
    for (const RigPart& part : rig.parts) {
        // The parser guarantees that parents come first.
        Transform* parent = part.parent.empty() ? &root->transform() : byName.at(part.parent);
        GameObject* obj = PartObject(part, *parent);
        // Later parts look up their parent here; at() throws for a name not yet recorded.
        byName[part.name] = &obj->transform();
        SpriteRenderer* renderer = obj->GetComponent<SpriteRenderer>();
        if (!renderer) renderer = obj->AddComponent<SpriteRenderer>();
        // A part without a sprite leaves a reused renderer's sprite unchanged.
        if (!part.sprite.empty()) renderer->SetSpriteName(part.sprite);
        renderer->sortingOrder = baseOrder + part.order;
        built.push_back({part.name, part.order, obj, renderer});
    }
    return built;
}

GameObject* RigBuilder::PartObject(const RigPart& part, Transform& parent) {
    GameObject* obj = nullptr;
    // Searches direct children only; among equal names the last one wins.
    for (GameObject* child : parent.children())
        if (child->name == part.name) obj = child;
    if (!obj) obj = GameObject::Create(part.name, &parent);
    Transform& t = obj->transform();
    t.localPosition = {part.pos.x, part.pos.y, 0};
    t.localRotation = part.rot;
    t.localScale = {part.scale.x, part.scale.y, 1};
    return obj;
}
