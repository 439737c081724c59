#pragma once
#include <cstdint>

#include "Adsr.h"
#include "BiquadFilter.h"
#include "Signal.h"
#include "Sweep.h"

namespace sfx {

struct NoiseParams {
    BiquadFilter::Type filter = BiquadFilter::Type::BandPass;
    Sweep center{1000.0};
    double q = 0.8;
    Adsr env{0.004, 0.1, 0.0, 0.03};
    double seconds = 0.2;
    float gain = 1.0f;
    std::uint32_t seed = 1;
};

/// Filtered white noise with a swept centre: whooshes, splashes, rumbles and breaths.
class NoiseVoice {
public:
    static Signal Render(const NoiseParams& params);
};

}  // namespace sfx
