/*
 * Smooths the input into a running state; high-pass mode returns the input minus that state.
 */
#include "OnePoleFilter.h"

#include <algorithm>
#include <cmath>

#include "Signal.h"

namespace sfx {

OnePoleFilter::OnePoleFilter(Mode mode, double cutoffHz) : m_mode(mode) { SetCutoff(cutoffHz); }

void OnePoleFilter::SetCutoff(double cutoffHz) {
    // The clamp keeps the coefficient strictly between 0 and 1, so the state cannot grow without
    // bound.
    const double fc = std::clamp(cutoffHz, 1.0, 0.45 * kSampleRate);
    m_coeff = std::exp(-2.0 * kPi * fc / kSampleRate);
}

float OnePoleFilter::Process(float x) {
    m_state = (1.0 - m_coeff) * x + m_coeff * m_state;
    return static_cast<float>(m_mode == Mode::LowPass ? m_state : x - m_state);
}

}  // namespace sfx
