#pragma once
#include "Adsr.h"
#include "Signal.h"
#include "Sweep.h"

namespace sfx {

struct VocalParams {
    Sweep pitch{300.0};
    Sweep formant1{700.0};   ///< first vowel resonance (open "a" high, closed "u"/"i" low)
    Sweep formant2{1200.0};  ///< second resonance ("i" high, "u" low)
    double vibratoHz = 5.5;
    double vibratoCents = 25.0;
    double breath = 0.08;  ///< share of noise in the source
    Adsr env{0.02, 0.1, 0.8, 0.06};
    double seconds = 0.3;
    float gain = 1.0f;
};

/// A cartoon voice: a buzzy source through two vowel resonances. Characters chirp, laugh and
/// sigh with it.
class VocalVoice {
public:
    static Signal Render(const VocalParams& params);
};

}  // namespace sfx
