#pragma once
#include "platform/core/Component.h"

/// Puts its object's particle system at a sorting order of the scene's choosing when it starts,
/// so particles made for one layer show over the one they are used on.
class ParticleSystemItem : public Behaviour<ParticleSystemItem> {
public:
    int sortingOrder = 20;

    void Start() override;
};
