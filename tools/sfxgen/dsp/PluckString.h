#pragma once
#include <cstdint>

#include "Signal.h"

namespace sfx {

struct PluckParams {
    double freqHz = 440.0;
    double seconds = 0.8;
    double decaySeconds = 0.6;  ///< time for the string to fall by 60 dB
    double brightness = 0.5;    ///< 0 dull thumb pluck .. 1 bright pick
    float gain = 1.0f;
    std::uint32_t seed = 7;
};

/// Karplus-Strong plucked string with a fractional delay, so notes stay in tune.
class PluckString {
public:
    static Signal Render(const PluckParams& params);
};

}  // namespace sfx
