#pragma once
#include "Adsr.h"
#include "Signal.h"
#include "Sweep.h"

namespace sfx {

struct FmParams {
    Sweep pitch{880.0};
    double ratio = 3.5;        ///< modulator / carrier; non-integer ratios give bell partials
    double index = 2.0;        ///< modulation depth at the strike
    double indexDecay = 0.15;  ///< seconds for the brightness to fall to about a third
    Adsr env = Adsr::Percussive(0.002, 0.5);
    double seconds = 0.5;
    double lowpassHz = 0.0;  ///< 0 leaves it unfiltered; tames the upper sidebands
    float gain = 1.0f;
};

/// Two-operator FM: bright at the strike and mellowing as the index decays (bells, plucks, mallets).
class FmVoice {
public:
    static Signal Render(const FmParams& params);
};

}  // namespace sfx
