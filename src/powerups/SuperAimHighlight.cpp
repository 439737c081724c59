#include "powerups/SuperAimHighlight.h"

#include "board/Bubble.h"
#include "board/BubbleKinds.h"
#include "gameplay/BubbleTint.h"
#include "level/BubbleIds.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace {

void Paint(SpriteRenderer* sprite, const Color& colour) {
    if (sprite) sprite->color = colour;
}

}  // namespace

void SuperAimHighlight::Apply(const BubbleList& bubbles, int id, const std::string& partName, int effectId) {
    for (const Ref<Bubble>& ref : bubbles) {
        Bubble* b = ref.get();
        if (!b) continue;
        if (effectId != ElementCode::None) Brighten(*b);
        else TintAround(*b, id, partName);
    }
}

void SuperAimHighlight::Brighten(Bubble& b) {
    // Death, metal and spike bubbles keep the tint they have.
    if (b.ID == BubbleId::Death || b.ID == BubbleId::Metal || b.ID == BubbleId::Spike) return;
    if (b.effectID == ElementCode::None) Paint(BubbleTint::ShowingSprite(b), BubbleTint::kWhite);
}

void SuperAimHighlight::TintAround(Bubble& b, int id, const std::string& partName) {
    if (b.effectID != ElementCode::None) return;  // an elemental bubble on the board is left alone
    if (b.ID != id) {
        TintOther(b, id, partName);
        return;
    }
    // A bubble of the loaded colour stays bright only where the shot can make a group of it.
    if (HasNeighbour(b, id)) {
        Paint(BubbleTint::ShowingSprite(b), BubbleTint::kWhite);
        return;
    }
    Paint(BubbleTint::ShowingSprite(b), BubbleTint::kDim);
    b.SetBlured(true);
}

void SuperAimHighlight::TintOther(Bubble& b, int id, const std::string& partName) {
    b.SetBlured(true);
    if (const int chain = BubbleKinds::ChainLock(b.ID); chain != LockValue::None) {
        b.Lock = chain;
        Paint(BubbleTint::LastPartSprite(b), BubbleTint::kDim);
        return;
    }
    if (const int lock = BubbleKinds::LockLock(b.ID); lock != LockValue::None) {
        b.Lock = lock;
        // The colour behind a lock shows bright when it is the loaded colour next to its own
        // kind: the shot can open that lock.
        SpriteRenderer* inner = BubbleTint::LastPartSprite(b);
        const bool opens = inner && inner->gameObject()->name == partName && HasNeighbour(b, id);
        Paint(inner, opens ? BubbleTint::kWhite : BubbleTint::kDim);
        return;
    }
    Paint(BubbleTint::ShowingSprite(b), BubbleTint::kDim);
}

bool SuperAimHighlight::HasNeighbour(const Bubble& b, int id) {
    for (const Ref<Bubble>& n : b.linkedBubbles)
        if (n && n->ID == id) return true;
    return false;
}
