/*
 * Stores samples in a vector and converts times to frame counts through FramesOf, which the
 * mixing, fading and trimming share.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace sfx {

Signal::Signal(std::size_t frames) : m_samples(frames, 0.0f) {}

std::size_t Signal::FramesOf(double seconds) {
    // Negative times become 0, so MixIn places such a sound at the start.
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

Signal Signal::OfSeconds(double seconds) { return Signal(FramesOf(seconds)); }

double Signal::Seconds() const { return static_cast<double>(m_samples.size()) / kSampleRate; }

void Signal::MixIn(const Signal& other, double atSeconds, float gain) {
    const std::size_t offset = FramesOf(atSeconds);
    // Grows only; a sound that fits leaves the length alone.
    if (offset + other.Size() > m_samples.size()) m_samples.resize(offset + other.Size(), 0.0f);
    for (std::size_t i = 0; i < other.Size(); ++i) m_samples[offset + i] += gain * other[i];
}

void Signal::Scale(float gain) {
    for (float& s : m_samples) s *= gain;
}

void Signal::Resize(std::size_t frames) { m_samples.resize(frames, 0.0f); }

float Signal::Peak() const {
    float peak = 0.0f;
    for (float s : m_samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

double Signal::Mean() const {
    if (m_samples.empty()) return 0.0;
    double sum = 0.0;
    for (float s : m_samples) sum += s;
    return sum / static_cast<double>(m_samples.size());
}

// Both ramps are capped at the clip's length; where they overlap, their factors multiply.
void Signal::ApplyFades(double inSeconds, double outSeconds) {
    const std::size_t n = m_samples.size();
    const std::size_t in = std::min(n, FramesOf(inSeconds));
    const std::size_t out = std::min(n, FramesOf(outSeconds));
    for (std::size_t i = 0; i < in; ++i) {
        m_samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / in));
    }
    for (std::size_t i = 0; i < out; ++i) {
        const double x = static_cast<double>(i + 1) / out;  // reaches exactly zero on the last sample
        // The index equals n - out + i. With out = 4 the last four samples are scaled by about
        // 0.85, 0.5, 0.15 and 0.
        m_samples[n - 1 - (out - 1 - i)] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * x));
    }
}

// The limit is relative to the clip's own peak: -60 dB on a peak of 0.5 gives 0.0005. The last
// sample above it marks the end, so quiet gaps earlier on survive.
void Signal::TrimTail(double thresholdDb, double keepSeconds) {
    const float limit = Peak() * static_cast<float>(std::pow(10.0, thresholdDb / 20.0));
    std::size_t last = 0;
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        if (std::fabs(m_samples[i]) > limit) last = i;
    }
    // The min stops the kept tail from lengthening the clip, and leaves an empty one empty.
    m_samples.resize(std::min(m_samples.size(), last + 1 + FramesOf(keepSeconds)));
}

}  // namespace sfx
