#pragma once
#include "Adsr.h"
#include "Oscillator.h"
#include "Signal.h"
#include "Sweep.h"

namespace sfx {

struct ToneParams {
    Waveform wave = Waveform::Sine;
    Sweep pitch{440.0};
    Adsr env{0.004, 0.1, 0.0, 0.03};
    double seconds = 0.2;  ///< whole length, release included
    double vibratoHz = 0.0;
    double vibratoCents = 0.0;
    double detuneCents = 0.0;  ///< non-zero adds a second, detuned oscillator for width
    double lowpassHz = 0.0;    ///< 0 leaves the wave unfiltered
    float gain = 1.0f;
};

/// One oscillator (or a detuned pair) with a pitch curve, vibrato, soft low-pass and envelope.
class ToneVoice {
public:
    static Signal Render(const ToneParams& params);
};

}  // namespace sfx
