/*
 * Flies a face to its target as a chain of routines: enabling it starts the flight, and the
 * flight's end starts the closing animation and the delayed destruction. The target's world
 * position serves as a local destination, so the face's parent must add no offset, rotation or
 * scale.
 */
#include "powerups/SquirrelFaceController.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void SquirrelFaceController::OnEnable() {
    const GameObject* target = targetPosition.get();
    if (!target) return;
    moveToLocal(target->transform().position(), FLIGHT_TIME, {}, [this] { return Finish(); });
}

void SquirrelFaceController::moveToLocal(Vector3 destination, float /*duration*/, Vector3 /*manipulate*/,
                                         NextAction nextAction) {
    // Ends an earlier flight first, so that two routines never move the face at once.
    StopAllRoutines();
    StartRoutine(tweenToLocal(destination, 0, {}, std::move(nextAction)), "tweenToLocal");
}

Routine SquirrelFaceController::tweenToLocal(Vector3 destination, float /*speed*/, Vector3 /*manipulate*/,
                                             NextAction nextAction) {
    Transform& t = *transform();
    const Vector3 start = t.localPosition;
    float elapsed = 0;
    // Blended by time, not distance: a face from far away and one from next door both take a second.
    while ((t.localPosition - destination).Magnitude() >= ARRIVED) {
        elapsed += Time::deltaTime();
        t.localPosition = Vector3::Lerp(start, destination, std::min(elapsed / FLIGHT_TIME, 1.0f));
        co_await NextFrame();
    }
    // Closes the gap of under 0.1 left by the loop. From 10 units away the loop ends at about 0.99
    // s; a face that starts this close lands without waiting a frame.
    t.localPosition = destination;
    if (nextAction) StartRoutine(nextAction(), "nextAction");
}

Routine SquirrelFaceController::Finish() {
    if (Animator* anim = gameObject()->GetComponent<Animator>()) anim->Play(END_STATE);
    co_await Wait(LINGER);
    GameObject::Destroy(gameObject());
}
