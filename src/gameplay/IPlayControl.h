#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

class Bubble;
class IBubbleBoard;
class Kid;

/// What the units of a play (supply, input, flight, executor, star bar, end sequences) ask of
/// the controller that runs them. Their routines run on the controller, so that stopping the
/// controller's routines (the skipped intro) stops theirs as it always has.
class IPlayControl {
public:
    virtual ~IPlayControl() = default;

    /// The board of this play (null before StartGame or outside puzzle mode).
    virtual IBubbleBoard* board() const = 0;
    /// The play phase (one of the controller's PlayState codes).
    virtual int State() const = 0;
    virtual void SetState(int value) = 0;
    virtual bool IsSuperAim() const = 0;
    /// The loaded slot's world position.
    virtual Vector3 LoadedSlotPosition() const = 0;
    /// Kits freed during this play, in the order they left their bubbles.
    virtual const std::vector<Ref<Kid>>& Kits() const = 0;

    /// Starts the routine on the controller.
    virtual void RunRoutine(Routine routine, const char* name) = 0;
    /// The HUD refresh: score, and the remaining supply when asked.
    virtual void UpdateHUD() = 0;
    /// Marks the score as changed (`needUpdateHUD`).
    virtual void RequestHudRefresh() = 0;
    /// True once after the score was marked as changed; clears the mark.
    virtual bool TakeHudRequest() = 0;
    /// Asks the next HUD refresh to redraw the remaining supply (`needUpdateRemainBubble`).
    virtual void RequestRemainRefresh() = 0;
    /// The wall test of a flying shot.
    virtual int onBubbleMove(Vector3 position, Bubble* b) = 0;
    virtual void CreateBranchArrow() = 0;
    virtual void DestroyBranchArrow() = 0;
    virtual Routine ToogleBlurBubbles(bool blur, float wait) = 0;
};
