#include "Normalizer.h"

#include <algorithm>
#include <cmath>

#include "OnePoleFilter.h"

namespace sfx {

namespace {
// Margin for rounding to 16 bits and for the lossy encoder's small overshoots.
constexpr double kSafety = 0.995;
}  // namespace

double Normalizer::ToDb(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9)); }

double Normalizer::FromDb(double db) { return std::pow(10.0, db / 20.0); }

void Normalizer::RemoveDc(Signal& signal) {
    OnePoleFilter blocker(OnePoleFilter::Mode::HighPass, 20.0);
    for (std::size_t i = 0; i < signal.Size(); ++i) signal[i] = blocker.Process(signal[i]);
}

double Normalizer::LoudnessDb(const Signal& signal) {
    const std::size_t window = Signal::FramesOf(0.05);
    const std::size_t hop = Signal::FramesOf(0.01);
    double best = 0.0;
    for (std::size_t start = 0; start < signal.Size(); start += hop) {
        const std::size_t end = std::min(signal.Size(), start + window);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i) sum += static_cast<double>(signal[i]) * signal[i];
        best = std::max(best, sum / static_cast<double>(window));
        if (end == signal.Size()) break;
    }
    return ToDb(std::sqrt(best));
}

double Normalizer::Normalize(Signal& signal, double peakDb, double loudnessDb) {
    const double peak = signal.Peak();
    if (peak <= 0.0) return 1.0;
    const double peakGain = kSafety * FromDb(peakDb) / peak;
    const double loudGain = FromDb(loudnessDb - LoudnessDb(signal));
    const double gain = std::min(peakGain, loudGain);
    signal.Scale(static_cast<float>(gain));
    return gain;
}

double Normalizer::NormalizePeak(StereoSignal& signal, double peakDb) {
    const double peak = signal.Peak();
    if (peak <= 0.0) return 1.0;
    const double gain = kSafety * FromDb(peakDb) / peak;
    signal.Scale(static_cast<float>(gain));
    return gain;
}

}  // namespace sfx
