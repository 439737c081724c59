/*
 * Finds the sprite that carries a bubble's colour and undoes its tint. Restoring clears the blur
 * mark even when no sprite is found.
 */
#include "gameplay/BubbleTint.h"

#include "board/Bubble.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

SpriteRenderer* BubbleTint::ShowingSprite(const Bubble& b) {
    GameObject* showing = b.ShowingPart.get();
    return showing ? showing->GetComponent<SpriteRenderer>() : nullptr;
}

SpriteRenderer* BubbleTint::LastPartSprite(const Bubble& b) {
    GameObject* showing = b.ShowingPart.get();
    // A missing part counts as having no children, so the single test below also keeps GetChild
    // from being asked for -1.
    const int count = showing ? showing->transform().childCount() : 0;
    if (count == 0) return nullptr;
    return showing->transform().GetChild(count - 1)->gameObject()->GetComponent<SpriteRenderer>();
}

void BubbleTint::Restore(Bubble& b) {
    SpriteRenderer* sprite = b.IsLock() || b.IsChain() ? LastPartSprite(b) : ShowingSprite(b);
    if (sprite) sprite->color = kWhite;
    b.SetBlured(false);
}
