#pragma once
#include <cstdint>

#include "Signal.h"

namespace sfx {

struct CrackleParams {
    double seconds = 0.5;
    double startRate = 60.0;  ///< crackles per second at the start, easing to `endRate`
    double endRate = 5.0;
    double toneHz = 3000.0;    ///< centre of each tiny ringing click
    double spreadHz = 1500.0;  ///< random spread of that centre
    float gain = 1.0f;
    std::uint32_t seed = 3;
};

/// Sparse little pops, each a short decaying sine burst, for fire and firework sparkle.
class CrackleVoice {
public:
    static Signal Render(const CrackleParams& params);
};

}  // namespace sfx
