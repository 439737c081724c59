#pragma once
#include "Signal.h"
#include "StereoSignal.h"

namespace sfx {

/// Level control for finished clips: DC removal, and a gain that brings the clip to a common
/// loudness without letting the peak pass the limit. Loudness is read through the ear's
/// weighting (KWeighting) in LUFS-like units, so a bright whistle and a dull thump that
/// measure alike also sound alike.
class Normalizer {
public:
    /// Window over which a short effect's loudness builds up; the ear sums about this long.
    static constexpr double kEffectWindowSeconds = 0.2;

    static double ToDb(double amplitude);
    static double FromDb(double db);

    /// 20 Hz high-pass; starts from rest so a clip that starts silent stays silent.
    static void RemoveDc(Signal& signal);
    /// Weighted loudness of the loudest kEffectWindowSeconds of the clip (shorter clips count
    /// as padded with silence, since a brief blip sounds softer than a held tone).
    static double LoudnessDb(const Signal& signal);
    /// Weighted loudness over the whole of a stereo clip, both channels summed as a meter does.
    static double IntegratedLoudnessDb(const StereoSignal& signal);

    /// Scales so that the loudness reaches `loudnessDb` unless the peak would pass `peakDb`.
    /// Returns the gain applied.
    static double Normalize(Signal& signal, double peakDb, double loudnessDb);
    /// The same for a stereo clip, by its integrated loudness.
    static double Normalize(StereoSignal& signal, double peakDb, double loudnessDb);
    static double NormalizePeak(StereoSignal& signal, double peakDb);
};

}  // namespace sfx
