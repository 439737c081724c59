/*
 * Filters a signal one sample at a time: Set or SetCoefficients loads five coefficients, and
 * Process applies them using two stored state values that retuning leaves alone.
 */
#include "BiquadFilter.h"

#include <algorithm>
#include <cmath>

#include "Signal.h"

namespace sfx {

void BiquadFilter::Set(double freqHz, double q) {
    // The upper limit keeps w at 0.9 pi or less, short of the Nyquist frequency; the floor on q
    // below avoids a division by zero.
    const double f = std::clamp(freqHz, 10.0, 0.45 * kSampleRate);
    const double w = 2.0 * kPi * f / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    const double c = std::cos(w);
    double b0 = 0.0, b1 = 0.0, b2 = 0.0;
    switch (m_type) {
        case Type::LowPass:
            b0 = (1.0 - c) / 2.0;
            b1 = 1.0 - c;
            b2 = b0;
            break;
        case Type::HighPass:
            b0 = (1.0 + c) / 2.0;
            b1 = -(1.0 + c);
            b2 = b0;
            break;
        case Type::BandPass:
            b0 = alpha;
            b1 = 0.0;
            b2 = -alpha;
            break;
    }
    // Dividing by a0 here spares Process a division per sample; alpha is positive, so a0 stays
    // above 1.
    const double a0 = 1.0 + alpha;
    m_b0 = b0 / a0;
    m_b1 = b1 / a0;
    m_b2 = b2 / a0;
    m_a1 = -2.0 * c / a0;
    m_a2 = (1.0 - alpha) / a0;
}

void BiquadFilter::SetCoefficients(double b0, double b1, double b2, double a1, double a2) {
    m_b0 = b0;
    m_b1 = b1;
    m_b2 = b2;
    m_a1 = a1;
    m_a2 = a2;
}

float BiquadFilter::Process(float x) {
    // Transposed direct form II keeps retuning mid-signal free of bursts.
    const double y = m_b0 * x + m_z1;
    // Needs the previous m_z2, so it must run before the next line.
    m_z1 = m_b1 * x - m_a1 * y + m_z2;
    m_z2 = m_b2 * x - m_a2 * y;
    return static_cast<float>(y);
}

}  // namespace sfx
