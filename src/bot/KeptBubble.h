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
    /// What a prediction may change on a bubble it leaves in place.
    struct Marks {
        Vector3 local, scale;
        float rotation = 0;
        std::string tag;
        bool isVisited = false, isAddedToContainer = false, isInSpecialList = false, isBounced = false,
             isForceKill = false, isMoving = false, metWall = false, isBlured = false;
        Vector2 velocity;
        int dieDelayCount = 0, killID = 0, counterID = 0;
        BubbleList linkedSpecialList, chainList;
    };

    Ref<Bubble> m_bubble;
    ObjectRef m_showing, m_accessory;
    bool m_showingActive = false;
    int m_children = 0;
    Marks m_marks;
};
