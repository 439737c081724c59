#pragma once
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

class Bubble;

/// The three ways a bubble leaves: popped, fallen, or shot up after a win. Each is a routine of
/// the bubble itself (it ends with the bubble's object), awarding the bubble's points.
class BubbleRemoval {
public:
    static Routine Kill(Bubble* b, Vector3 lowestPosition, int killLength);
    static Routine Drop(Bubble* b, Vector3 lowestPosition, int dropLength);
    static Routine ShootUp(Bubble* b, int point);

private:
    /// Wait 1.1 s, then switch the bubble off.
    static Routine Finish(Bubble* b);
    /// Awards the points to the play and shows them where the bubble is.
    static void Award(Bubble* b, int points);
    static Routine PlainPop(Bubble* b);
    static Routine FadeSmoke(Bubble* b);
    static void ForcedPop(Bubble* b);
    static void PrepareDrop(Bubble* b);
    static void Launch(Bubble* b, float angularDrag, float forceX, float forceY);
    static void PlayBreakAfterFall(Bubble* b);
};
