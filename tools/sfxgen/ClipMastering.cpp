/*
 * Finishes rendered clips in place: effects are trimmed, faded, levelled and given a silent
 * lead-in, while music only has its level set.
 */
#include "ClipMastering.h"

#include <utility>

#include "dsp/Normalizer.h"

namespace sfx {

void ClipMastering::Finish(Signal& signal, double trimDb) {
    Normalizer::RemoveDc(signal);
    signal.TrimTail(-60.0, 0.01);
    signal.ApplyFades(0.002, 0.008);
    Normalizer::Normalize(signal, kPeakDb, kLoudnessDb + trimDb);
    // The lead-in comes last, so the fade-in shapes the sound and not the silence.
    Signal led(Signal::FramesOf(kLeadInSeconds));
    led.MixIn(signal, kLeadInSeconds);
    signal = std::move(led);
}

void ClipMastering::FinishMusic(StereoSignal& music) { Normalizer::Normalize(music, kPeakDb, kMusicLoudnessDb); }

}  // namespace sfx
