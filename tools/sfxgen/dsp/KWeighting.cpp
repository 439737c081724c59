/*
 * Derives the coefficients of a high shelf and a high-pass by the bilinear transform, then runs
 * each sample through both in series. The filters carry state between samples, so every channel or
 * clip needs a fresh instance.
 */
#include "KWeighting.h"

#include <cmath>

#include "Signal.h"

namespace sfx {

namespace {

// The meter's two stages, re-derived for kSampleRate from their analogue prototypes.
constexpr double kShelfHz = 1681.974450955533;
constexpr double kShelfQ = 0.7071752369554196;
constexpr double kShelfGainDb = 3.999843853973347;
constexpr double kShelfBandShare = 0.4996667741545416;
constexpr double kHighPassHz = 38.13547087602444;
constexpr double kHighPassQ = 0.5003270373238773;

}  // namespace

KWeighting::KWeighting() : m_shelf(BiquadFilter::Type::LowPass), m_highPass(BiquadFilter::Type::HighPass) {
    double k = std::tan(kPi * kShelfHz / kSampleRate);
    const double vh = std::pow(10.0, kShelfGainDb / 20.0);
    const double vb = std::pow(vh, kShelfBandShare);
    double a0 = 1.0 + k / kShelfQ + k * k;
    // The shelf's gain works out to 1 at 0 Hz and vh, about 1.58, at half the sample rate.
    m_shelf.SetCoefficients((vh + vb * k / kShelfQ + k * k) / a0, 2.0 * (k * k - vh) / a0,
                            (vh - vb * k / kShelfQ + k * k) / a0, 2.0 * (k * k - 1.0) / a0,
                            (1.0 - k / kShelfQ + k * k) / a0);
    k = std::tan(kPi * kHighPassHz / kSampleRate);
    a0 = 1.0 + k / kHighPassQ + k * k;
    // The numerator sums to zero, so DC is blocked completely.
    m_highPass.SetCoefficients(1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / kHighPassQ + k * k) / a0);
}

float KWeighting::Process(float x) { return m_highPass.Process(m_shelf.Process(x)); }

}  // namespace sfx
