#pragma once
#include "dsp/Signal.h"
#include "dsp/StereoSignal.h"

namespace sfx {

/// The last stage of every clip: no DC, no click at either end, no long silent tail, and one
/// common loudness so no effect jumps out of the mix. Music sits under the effects, so a pop
/// or a jingle is still heard over the loudest bar of a theme.
class ClipMastering {
public:
    static constexpr double kPeakDb = -1.0;
    static constexpr double kLoudnessDb = -15.0;
    static constexpr double kMusicLoudnessDb = -19.0;
    /// Silence before each effect: the Vorbis encoder smears a sound that starts at once into
    /// its first samples, which decodes as a faint click; a few milliseconds absorb that.
    static constexpr double kLeadInSeconds = 0.003;

    /// `trimDb` shifts this effect from the common loudness (negative for discreet clicks).
    static void Finish(Signal& signal, double trimDb);
    /// Sets a rendered loop to the music loudness; a whole-clip gain, so the seam stays intact.
    static void FinishMusic(StereoSignal& music);
};

}  // namespace sfx
