#pragma once
#include "Signal.h"

namespace sfx {

/// Two channels of equal length; music is mixed and stored this way.
class StereoSignal {
public:
    StereoSignal() = default;
    explicit StereoSignal(std::size_t frames) : left(frames), right(frames) {}

    std::size_t Size() const { return left.Size(); }
    double Seconds() const { return left.Seconds(); }
    /// Places a mono signal with an equal-power pan (-1 left, +1 right).
    void MixIn(const Signal& mono, double atSeconds, float gain, float pan);
    void Resize(std::size_t frames);
    void Scale(float gain);
    float Peak() const;

    Signal left;
    Signal right;
};

}  // namespace sfx
