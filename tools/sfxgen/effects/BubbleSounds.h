#pragma once
#include "../dsp/Signal.h"

namespace sfx {

/// Everything a bubble does: thrown, bouncing, landing, popping, falling, changing.
class BubbleSounds {
public:
    static Signal Throw();
    static Signal Swap();
    static Signal Bounce();
    static Signal BounceHit();
    static Signal Pop();
    static Signal MetalPop();
    static Signal SpikePop();
    static Signal SpikeHit();
    static Signal BubbleLand();
    static Signal MorphChange();
    static Signal Drop();
};

}  // namespace sfx
