#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Animator;

/// Switches an animation off while its object is out of the camera's view, on again when seen.
class VisibleController : public Behaviour<VisibleController> {
public:
    Ref<Animator> animator;
    /// Viewport margin counted as still seen, so an object half out keeps playing.
    float margin = 0.1f;

    void Update() override;
};
