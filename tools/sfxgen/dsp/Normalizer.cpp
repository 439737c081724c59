/*
 * Measures peak and weighted loudness, then scales a clip by one gain that satisfies both limits.
 * Mono clips are judged by their loudest short window, stereo clips by their average over the
 * whole length.
 */
#include "Normalizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "KWeighting.h"
#include "OnePoleFilter.h"

namespace sfx {

namespace {
// Margin for rounding to 16 bits and for the lossy encoder's small overshoots.
constexpr double kSafety = 0.995;
// The meter's offset, so a full-scale 1 kHz sine reads about -3 LUFS.
constexpr double kMeterOffsetDb = -0.691;

// A new KWeighting per call keeps one channel's filter state out of the next.
std::vector<double> WeightedSquares(const Signal& signal) {
    KWeighting weighting;
    std::vector<double> squares(signal.Size());
    for (std::size_t i = 0; i < signal.Size(); ++i) {
        const double y = weighting.Process(signal[i]);
        squares[i] = y * y;
    }
    return squares;
}

// The floor keeps log10 finite: silence reads about -180.7.
double PowerToLoudness(double meanSquare) { return kMeterOffsetDb + 10.0 * std::log10(std::max(meanSquare, 1e-18)); }

// The smaller gain wins. With peak 0.5, peakDb -1, loudness -20 and target -14, the peak allows
// 1.77 and the loudness asks for 2.0, so 1.77 is returned. The peak must be above zero.
double Gain(double peak, double peakDb, double loudness, double loudnessDb) {
    const double peakGain = kSafety * Normalizer::FromDb(peakDb) / peak;
    return std::min(peakGain, Normalizer::FromDb(loudnessDb - loudness));
}

}  // namespace

double Normalizer::ToDb(double amplitude) { return 20.0 * std::log10(std::max(amplitude, 1e-9)); }

double Normalizer::FromDb(double db) { return std::pow(10.0, db / 20.0); }

void Normalizer::RemoveDc(Signal& signal) {
    OnePoleFilter blocker(OnePoleFilter::Mode::HighPass, 20.0);
    for (std::size_t i = 0; i < signal.Size(); ++i) signal[i] = blocker.Process(signal[i]);
}

double Normalizer::LoudnessDb(const Signal& signal) {
    const std::vector<double> squares = WeightedSquares(signal);
    const std::size_t window = Signal::FramesOf(kEffectWindowSeconds);
    const std::size_t hop = Signal::FramesOf(0.005);
    double sum = 0.0;
    std::size_t end = 0;
    for (; end < std::min(window, squares.size()); ++end) sum += squares[end];
    double best = sum;
    // Slide the window hop by hop, keeping a running sum.
    for (std::size_t start = 0; end < squares.size(); start += hop) {
        // The first loop filled one window, so start + i trails end by exactly that length. The
        // check on end lets the last hop be shorter.
        for (std::size_t i = 0; i < hop && end < squares.size(); ++i, ++end) sum += squares[end] - squares[start + i];
        best = std::max(best, sum);
    }
    // Dividing by the full window even for shorter clips makes a 0.1 s tone read about 3 dB below
    // a held one.
    return PowerToLoudness(best / static_cast<double>(window));
}

double Normalizer::IntegratedLoudnessDb(const StereoSignal& signal) {
    if (signal.Size() == 0) return PowerToLoudness(0.0);
    double sum = 0.0;
    for (const Signal* channel : {&signal.left, &signal.right}) {
        // Channel powers are added, not averaged, so the same signal on both sides reads 3 dB
        // above one side alone.
        for (double square : WeightedSquares(*channel)) sum += square;
    }
    return PowerToLoudness(sum / static_cast<double>(signal.Size()));
}

double Normalizer::Normalize(Signal& signal, double peakDb, double loudnessDb) {
    const double peak = signal.Peak();
    // Silence would divide by zero in Gain, so it is left as it is.
    if (peak <= 0.0) return 1.0;
    const double gain = Gain(peak, peakDb, LoudnessDb(signal), loudnessDb);
    signal.Scale(static_cast<float>(gain));
    return gain;
}

double Normalizer::Normalize(StereoSignal& signal, double peakDb, double loudnessDb) {
    const double peak = signal.Peak();
    if (peak <= 0.0) return 1.0;
    const double gain = Gain(peak, peakDb, IntegratedLoudnessDb(signal), loudnessDb);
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
