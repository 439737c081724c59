#pragma once
#include "platform/core/Component.h"

/// A star that falls through the interface: it starts at the top at a random size and weight
/// with a sideways push, and starts over once it has fallen out at the bottom.
class StarParticle : public Behaviour<StarParticle> {
public:
    /// Below this anchored height the star has left the screen.
    static constexpr float kBottom = -800;

    void Start() override { Respawn(); }
    void Update() override;

private:
    void Respawn();
};
