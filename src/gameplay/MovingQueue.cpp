/*
 * Moves an object along an arc in world or local space. Each public move first stops this
 * component's routines, so two tweens never write the position at once, and then starts its tween.
 * Both tweens advance by frame time, add it to TimeMoved and finish exactly on the destination.
 */
#include "gameplay/MovingQueue.h"

#include "gameplay/ArcTween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void MovingQueue::moveTo(Vector3 destination, float duration, Vector3 manipulate, NextAction nextAction,
                         float delayTime) {
    // This also stops a next action still running on this mover, since tweenToLocal starts it
    // here.
    StopAllRoutines();
    StartRoutine(tweenTo(destination, duration, manipulate, std::move(nextAction), delayTime), "tweenTo");
}

Routine MovingQueue::tweenTo(Vector3 destination, float duration, Vector3 manipulate, NextAction,
                             float delayTime) {
    isMoving = true;
    if (delayTime > 0) co_await Wait(delayTime);
    Transform& t = *transform();
    float elapsed = 0;
    // Read after the delay, so the arc begins where the object is by then.
    const Vector3 start = t.position();
    while (ArcTween::Continues(t.position(), destination, elapsed, duration)) {
        elapsed += Time::deltaTime();
        TimeMoved += Time::deltaTime();
        t.SetPosition(ArcTween::Evaluate(start, destination, manipulate, elapsed, duration));
        co_await NextFrame();
    }
    // Removes whatever gap the last step left, before isMoving tells others that the move is over.
    t.SetPosition(destination);
    isMoving = false;
}

void MovingQueue::moveToLocal(Vector3 destination, float duration, Vector3 manipulate, NextAction nextAction) {
    StopAllRoutines();
    StartRoutine(tweenToLocal(destination, duration, manipulate, std::move(nextAction)), "tweenToLocal");
}

Routine MovingQueue::tweenToLocal(Vector3 destination, float duration, Vector3 manipulate, NextAction nextAction) {
    Transform& t = *transform();
    float elapsed = 0;
    const Vector3 start = t.localPosition;
    while (ArcTween::Continues(t.localPosition, destination, elapsed, duration)) {
        elapsed += Time::deltaTime();
        TimeMoved += Time::deltaTime();
        t.localPosition = ArcTween::Evaluate(start, destination, manipulate, elapsed, duration);
        co_await NextFrame();
    }
    t.localPosition = destination;
    // Started only after the final position is set, so the action finds the object at its
    // destination. A move stopped earlier never gets here.
    if (nextAction) StartRoutine(nextAction(), "nextAction");
}
