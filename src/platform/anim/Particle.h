#pragma once
#include "platform/core/Vector2.h"

/// One live particle of a ParticleSystem, in world space.
struct Particle {
    Vector2 position;
    Vector2 velocity;  // world units per second
    float rotation = 0;
    float rotationSpeed = 0;  // degrees per second
    float age = 0;
    float lifetime = 1;
    int slot = -1;  // its object in the pool
};
