/*
 * Applies each operation to both channels alike, which keeps their lengths equal as long as they
 * start equal.
 */
#include "StereoSignal.h"

#include <algorithm>
#include <cmath>

namespace sfx {

void StereoSignal::MixIn(const Signal& mono, double atSeconds, float gain, float pan) {
    // Maps pan to 0..90 degrees: centre gives 0.707 per side, whose squares sum to 1.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
    left.MixIn(mono, atSeconds, gain * static_cast<float>(std::cos(angle)));
    right.MixIn(mono, atSeconds, gain * static_cast<float>(std::sin(angle)));
}

void StereoSignal::Resize(std::size_t frames) {
    left.Resize(frames);
    right.Resize(frames);
}

void StereoSignal::Scale(float gain) {
    left.Scale(gain);
    right.Scale(gain);
}

float StereoSignal::Peak() const { return std::max(left.Peak(), right.Peak()); }

}  // namespace sfx
