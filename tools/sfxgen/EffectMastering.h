#pragma once
#include "dsp/Signal.h"

namespace sfx {

/// The last stage of every effect: no DC, no click at either end, no long silent tail, and
/// one common loudness so no effect jumps out of the mix.
class EffectMastering {
public:
    static constexpr double kPeakDb = -1.0;
    static constexpr double kLoudnessDb = -12.0;

    /// `trimDb` shifts this effect from the common loudness (negative for discreet clicks).
    static void Finish(Signal& signal, double trimDb);
};

}  // namespace sfx
