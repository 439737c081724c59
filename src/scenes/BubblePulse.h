#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

/// Once a second, hops its object to the next of its spots and gives it a squash-and-stretch
/// pulse there: a small routine showing waits in seconds and frame by frame steps.
class BubblePulse : public Behaviour<BubblePulse> {
public:
    /// The places visited in turn (the object stays put when empty).
    std::vector<Vector3> spots;
    float period = 1;

    void Start() override;

private:
    Routine HopAndPulse();
};
