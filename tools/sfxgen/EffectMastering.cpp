/*
 * Finishes an effect in place: offset removed first, then tail trim, edge fades and levelling.
 */
#include "EffectMastering.h"

#include "dsp/Normalizer.h"

namespace sfx {

void EffectMastering::Finish(Signal& signal, double trimDb) {
    Normalizer::RemoveDc(signal);
    signal.TrimTail(-60.0, 0.01);
    signal.ApplyFades(0.002, 0.008);
    Normalizer::Normalize(signal, kPeakDb, kLoudnessDb + trimDb);
}

}  // namespace sfx
