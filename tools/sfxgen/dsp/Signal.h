#pragma once
#include <cstddef>
#include <vector>

namespace sfx {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

/// A mono buffer of float samples at kSampleRate; the unit every voice renders into.
class Signal {
public:
    Signal() = default;
    explicit Signal(std::size_t frames);
    static Signal OfSeconds(double seconds);
    static std::size_t FramesOf(double seconds);

    std::size_t Size() const { return m_samples.size(); }
    double Seconds() const;
    float& operator[](std::size_t i) { return m_samples[i]; }
    float operator[](std::size_t i) const { return m_samples[i]; }
    const std::vector<float>& Samples() const { return m_samples; }

    /// Adds `other` scaled by `gain` starting at `atSeconds`, growing this buffer when needed.
    void MixIn(const Signal& other, double atSeconds, float gain = 1.0f);
    void Scale(float gain);
    void Resize(std::size_t frames);
    float Peak() const;
    double Mean() const;

    /// Raised-cosine ramps at both ends, so the clip never starts or stops on a step.
    void ApplyFades(double inSeconds, double outSeconds);
    /// Cuts the quiet tail below `thresholdDb` relative to the peak, keeping `keepSeconds` after it.
    void TrimTail(double thresholdDb, double keepSeconds);

private:
    std::vector<float> m_samples;
};

}  // namespace sfx
