#include "ClipMastering.h"

#include "dsp/Normalizer.h"

namespace sfx {

void ClipMastering::Finish(Signal& signal, double trimDb) {
    Normalizer::RemoveDc(signal);
    signal.TrimTail(-60.0, 0.01);
    signal.ApplyFades(0.002, 0.008);
    Normalizer::Normalize(signal, kPeakDb, kLoudnessDb + trimDb);
}

void ClipMastering::FinishMusic(StereoSignal& music) { Normalizer::Normalize(music, kPeakDb, kMusicLoudnessDb); }

}  // namespace sfx
