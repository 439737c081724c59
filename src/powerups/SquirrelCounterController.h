#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

/// Sends squirrel faces flying to the counter of the interface. One per scene; its transform
/// stands at the world origin without rotation or scale, so that a face's local position is
/// its world position.
class SquirrelCounterController : public Behaviour<SquirrelCounterController> {
public:
    static inline SquirrelCounterController* instance = nullptr;

    /// The face template (with a SquirrelFaceController).
    ObjectRef facePrefab;

    void Start() override;
    void OnDestroy() override;

    /// A face from that world position, when a counter controller has started; else nothing.
    static void CreateSquirrelFace(Vector3 pos);
    void CreateSquirrelFaceAt(Vector3 pos);
};
