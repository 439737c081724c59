#pragma once
#include "../dsp/Signal.h"

namespace sfx {

/// Lanterns, freed kits and combos: glassy bells in C major that climb as the reward grows.
class RewardSounds {
public:
    static Signal LanternTap();
    static Signal LanternFill();
    static Signal LanternFull();
    static Signal KitUnlock();
    /// `level` 1 to 4; each level sits higher than the one before.
    static Signal Combo(int level);
};

}  // namespace sfx
