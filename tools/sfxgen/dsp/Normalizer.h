#pragma once
#include "Signal.h"
#include "StereoSignal.h"

namespace sfx {

/// Level control for finished clips: DC removal, and a gain that brings the loudest short
/// window to a common loudness without letting the peak pass the limit.
class Normalizer {
public:
    static double ToDb(double amplitude);
    static double FromDb(double db);

    /// 20 Hz high-pass; starts from rest so a clip that starts silent stays silent.
    static void RemoveDc(Signal& signal);
    /// Highest RMS over 50 ms windows, in dBFS; tracks how loud a short effect feels.
    static double LoudnessDb(const Signal& signal);

    /// Scales so that the loudness reaches `loudnessDb` unless the peak would pass `peakDb`.
    /// Returns the gain applied.
    static double Normalize(Signal& signal, double peakDb, double loudnessDb);
    static double NormalizePeak(StereoSignal& signal, double peakDb);
};

}  // namespace sfx
