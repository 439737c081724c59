#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

class Transform;

/// A squirrel face on its way to the counter: flies there in one second whatever the distance,
/// plays "End" and is gone five seconds later.
class SquirrelFaceController : public Behaviour<SquirrelFaceController> {
public:
    /// A routine to start on the face when its flight ends.
    using NextAction = std::function<Routine()>;

    static constexpr float FLIGHT_TIME = 1, ARRIVED = 0.1f, LINGER = 5;
    static constexpr const char* END_STATE = "End";

    /// What the face flies to.
    ObjectRef targetPosition;

    void OnEnable() override;

    /// Stops the face's routines and flies it to the destination; duration and manipulate are
    /// not used (the flight always takes FLIGHT_TIME).
    void moveToLocal(Vector3 destination, float duration, Vector3 manipulate, NextAction nextAction);
    /// The flight, one step per frame; speed and manipulate are not used.
    Routine tweenToLocal(Vector3 destination, float speed, Vector3 manipulate, NextAction nextAction);
    /// Plays "End", waits LINGER seconds and destroys the face.
    Routine Finish();
};
