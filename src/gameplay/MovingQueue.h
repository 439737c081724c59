#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

/// Moves its object smoothly to a destination over a given time, optionally along an arc.
/// Every move is a routine of this component, one step per frame.
class MovingQueue : public Behaviour<MovingQueue> {
public:
    /// A routine to start on this mover when a local move ends.
    using NextAction = std::function<Routine()>;

    /// Seconds spent moving, over all moves since creation; never reset.
    float TimeMoved = 0;
    /// True from the start of a world-space move (before its delay) to its end.
    bool isMoving = false;

    /// Stops every running move, then starts the world-space arc tween.
    void moveTo(Vector3 destination, float duration, Vector3 manipulate = {}, NextAction nextAction = {},
                float delayTime = 0);
    /// The world-space arc tween: waits delayTime seconds, then one step per frame; `nextAction`
    /// is not used.
    Routine tweenTo(Vector3 destination, float duration, Vector3 manipulate, NextAction nextAction,
                    float delayTime);
    /// Stops every running move, then starts the local-space arc tween.
    void moveToLocal(Vector3 destination, float duration, Vector3 manipulate = {}, NextAction nextAction = {});
    /// The arc tween on the local position, without delay and without touching isMoving; when it
    /// ends it starts `nextAction` on this mover.
    Routine tweenToLocal(Vector3 destination, float duration, Vector3 manipulate, NextAction nextAction);
};
