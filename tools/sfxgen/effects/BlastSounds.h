#pragma once
#include "../dsp/Signal.h"

namespace sfx {

/// Booms and fireworks. Low-passed so that they feel big without being harsh.
class BlastSounds {
public:
    static Signal Bomb();
    static Signal Explosion();
    static Signal FireworkShoot();
    static Signal FireworkBurst();
};

}  // namespace sfx
