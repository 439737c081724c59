#pragma once
#include <string>

#include "board/BubbleList.h"
#include "bot/BoardSnapshot.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

class Bubble;
class BubbleBoard;

/// One bubble of a freshly loaded sandbox board as it was: after a prediction it tells whether
/// the bubble came through untouched (same kind, cell, parts and pose), and puts back what a
/// prediction leaves behind on such a bubble (the resolution's marks, a nudge, a flight state),
/// so the board can be restored without building it again.
class KeptBubble {
public:
    /// Remembers the bubble as it is now; a null bubble is never untouched.
    explicit KeptBubble(Bubble* bubble);

    Bubble* bubble() const;
    /// True when the bubble still sits in its cell of `board` as the record shows it.
    bool Untouched(const BubbleBoard& board, const BoardSnapshot::Record& record) const;
    /// Puts back the remembered state (the links are the board's to rebuild).
    void Reset() const;

private:
    Ref<Bubble> m_bubble;
    ObjectRef m_showing, m_accessory;
    bool m_showingActive = false;
    Vector3 m_local, m_scale;
    float m_rotation = 0;
    int m_children = 0;
    std::string m_tag;
    bool m_isVisited = false, m_isAddedToContainer = false, m_isInSpecialList = false, m_isBounced = false,
         m_isForceKill = false, m_isMoving = false, m_metWall = false, m_isBlured = false;
    Vector2 m_velocity;
    int m_dieDelayCount = 0, m_killID = 0, m_counterID = 0;
    BubbleList m_linkedSpecialList, m_chainList;
};
