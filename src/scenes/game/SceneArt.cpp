/*
 * Creates the game scene's sprites, labels and empty anchors. Sprite and Label both start from
 * Anchor, which sets the name, parent, local position and scale, and then add their own renderer.
 */
#include "scenes/game/SceneArt.h"

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

GameObject* SceneArt::Anchor(const std::string& name, Transform* parent, Vector3 local, float scale) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->transform().localPosition = local;
    // Only x and y are scaled; z stays 1, so the depth offsets of children keep their size.
    obj->transform().localScale = {scale, scale, 1};
    return obj;
}

GameObject* SceneArt::Sprite(const std::string& name, const std::string& sprite, Transform* parent, Vector3 local,
                             float scale, int sortingOrder) {
    GameObject* obj = Anchor(name, parent, local, scale);
    auto* renderer = obj->AddComponent<SpriteRenderer>();
    renderer->SetSpriteName(sprite);
    renderer->sortingOrder = sortingOrder;
    return obj;
}

TextMesh* SceneArt::Label(const std::string& name, const std::string& text, Transform* parent, Vector3 local,
                          float size, int sortingOrder) {
    // Leaves the anchor's scale at 1, so `size` alone sets how large the letters are in the
    // parent's units.
    GameObject* obj = Anchor(name, parent, local);
    auto* mesh = obj->AddComponent<TextMesh>();
    mesh->text = text;
    mesh->characterSize = size;
    mesh->sortingOrder = sortingOrder;
    mesh->style.outline = true;
    mesh->style.outlineColor = Color(0.28f, 0.13f, 0.04f, 1);
    mesh->style.shadow = true;
    return mesh;
}
