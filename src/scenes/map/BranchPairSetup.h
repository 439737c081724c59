#pragma once
#include "platform/core/Component.h"

/// The map's lay-out of 300 level buttons, bottom to top: a fixed first block of seven and six
/// reusable blocks that show the segments near the camera.
class BranchPairSetup : public Behaviour<BranchPairSetup> {
public:
    static constexpr int MAXLEVEL = 300;
    static constexpr int MAXFULLMAP = 42;

    /// Clears the map's set-up flag and the star total before the map is entered again.
    static void ResetAllValue();
};
