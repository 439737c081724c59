#pragma once
#include "platform/core/Component.h"

/// Freezes the skeletal animation on its object once it has played `holdAt` seconds, so a still
/// picture shows a quick move (a throw) at its telling moment rather than at rest again.
class PoseHold : public Behaviour<PoseHold> {
public:
    float holdAt = 0;

    /// Counts the animation's time and stops it at holdAt.
    void Update() override;

private:
    float m_played = 0;
};
