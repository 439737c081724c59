#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

/// A background that drifts by Velocity units a second (a fixed step per frame) and wraps
/// between its limits.
class ParallaxScrolling : public Behaviour<ParallaxScrolling> {
public:
    Vector2 Velocity;
    bool VerticalParallax = false;
    Vector2 VerticalLimit;
    Vector2 HorizontalLimit;

    void Update() override;
    /// The position after one frame's step from `at`.
    Vector2 Step(Vector2 at) const;
};
