#include "bot/KeptBubble.h"

#include "board/Bubble.h"
#include "board/BubbleBoard.h"
#include "platform/core/GameObject.h"

KeptBubble::KeptBubble(Bubble* b) : m_bubble(b) {
    if (!b) return;
    m_showing = b->ShowingPart;
    m_accessory = b->AccessoryPart;
    m_showingActive = b->ShowingPart && b->ShowingPart->activeSelf();
    const Transform& t = *b->transform();
    m_local = t.localPosition;
    m_scale = t.localScale;
    m_rotation = t.localRotation;
    m_children = t.childCount();
    m_tag = b->gameObject()->tag;
    m_isVisited = b->isVisited;
    m_isAddedToContainer = b->isAddedToContainer;
    m_isInSpecialList = b->isInSpecialList;
    m_isBounced = b->isBounced;
    m_isForceKill = b->isForceKill;
    m_isMoving = b->isMoving;
    m_metWall = b->metWall;
    m_isBlured = b->IsBlured();
    m_velocity = b->velocity;
    m_dieDelayCount = b->dieDelayCount;
    m_killID = b->KillID;
    m_counterID = b->counterID;
    m_linkedSpecialList = b->linkedSpecialList;
    m_chainList = b->ChainList;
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
    Transform& t = *b->transform();
    t.localPosition = m_local;
    t.localScale = m_scale;
    t.localRotation = m_rotation;
    b->gameObject()->tag = m_tag;
    b->isVisited = m_isVisited;
    b->isAddedToContainer = m_isAddedToContainer;
    b->isInSpecialList = m_isInSpecialList;
    b->isBounced = m_isBounced;
    b->isForceKill = m_isForceKill;
    b->isMoving = m_isMoving;
    b->metWall = m_metWall;
    b->SetBlured(m_isBlured);
    b->velocity = m_velocity;
    b->dieDelayCount = m_dieDelayCount;
    b->KillID = m_killID;
    b->counterID = m_counterID;
    b->linkedSpecialList = m_linkedSpecialList;
    b->ChainList = m_chainList;
    b->touchedBubble = nullptr;
    b->rootDelay = nullptr;
}
