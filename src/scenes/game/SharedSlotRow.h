#pragma once
#include "platform/core/Component.h"

/// Sets the shown buttons of the booster bar's shared slot side by side about its centre: one
/// booster stands in the middle, and a level with several kinds of bad bubbles shows all their
/// protections at once without one hiding another.
class SharedSlotRow : public Behaviour<SharedSlotRow> {
public:
    float spacing = 64;

    void Update() override;
};
