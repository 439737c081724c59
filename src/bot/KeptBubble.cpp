#include "bot/KeptBubble.h"

#include "board/Bubble.h"
#include "board/BubbleBoard.h"
#include "platform/core/GameObject.h"

namespace {
/// Pairs each thing a prediction may leave on a bubble with its remembered value; f copies
/// one way or the other.
template <class Marks, class F>
void EachMark(Bubble& b, Marks& m, F f) {
    Transform& t = *b.transform();
    f(t.localPosition, m.local);
    f(t.localScale, m.scale);
    f(t.localRotation, m.rotation);
    f(b.gameObject()->tag, m.tag);
    f(b.isVisited, m.isVisited);
    f(b.isAddedToContainer, m.isAddedToContainer);
    f(b.isInSpecialList, m.isInSpecialList);
    f(b.isBounced, m.isBounced);
    f(b.isForceKill, m.isForceKill);
    f(b.isMoving, m.isMoving);
    f(b.metWall, m.metWall);
    f(b.velocity, m.velocity);
    f(b.dieDelayCount, m.dieDelayCount);
    f(b.KillID, m.killID);
    f(b.counterID, m.counterID);
    f(b.linkedSpecialList, m.linkedSpecialList);
    f(b.ChainList, m.chainList);
}
}  // namespace

KeptBubble::KeptBubble(Bubble* b) : m_bubble(b) {
    if (!b) return;
    m_showing = b->ShowingPart;
    m_accessory = b->AccessoryPart;
    m_showingActive = b->ShowingPart && b->ShowingPart->activeSelf();
    m_children = b->transform()->childCount();
    EachMark(*b, m_marks, [](const auto& live, auto& kept) { kept = live; });
    m_marks.isBlured = b->IsBlured();
}

Bubble* KeptBubble::bubble() const { return m_bubble.get(); }

bool KeptBubble::Untouched(const BubbleBoard& board, const BoardSnapshot::Record& r) const {
    const Bubble* b = m_bubble.get();
    if (!b || b->markedToKill || !b->gameObject()->activeSelf() || board.BubbleAtCell(r.x, r.y) != b) return false;
    if (b->ID != r.id || b->special != r.special || b->subID != r.subID || b->dataValue != r.dataValue ||
        b->effectID != r.effectID || b->FrostedState != r.frosted || b->Lock != r.lock)
        return false;
    // A reaction that changed the bubble's look (a lock opening, ice melting, an element
    // attached) swaps or adds parts: such a bubble is built again.
    const GameObject* showing = b->ShowingPart.get();
    return showing == m_showing.get() && b->AccessoryPart.get() == m_accessory.get() &&
           (showing && showing->activeSelf()) == m_showingActive && b->transform()->childCount() == m_children;
}

void KeptBubble::Reset() const {
    Bubble* b = m_bubble.get();
    if (!b) return;
    EachMark(*b, m_marks, [](auto& live, const auto& kept) { live = kept; });
    b->SetBlured(m_marks.isBlured);
    b->touchedBubble = nullptr;
    b->rootDelay = nullptr;
}
