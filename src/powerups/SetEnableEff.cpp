/*
 * Matches the first child's active state to the sprite's visibility on each update; without a
 * sprite renderer the child is hidden.
 */
#include "powerups/SetEnableEff.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

void SetEnableEff::Update() {
    Transform* first = transform()->GetChild(0);
    if (!first) return;
    const auto* sprite = gameObject()->GetComponent<SpriteRenderer>();
    const bool drawn = sprite && sprite->visible();
    // Switches only on a change.
    if (first->gameObject()->activeSelf() != drawn) first->gameObject()->SetActive(drawn);
}
