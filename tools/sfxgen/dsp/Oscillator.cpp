/*
 * Reads a waveform at the current phase, then advances the phase by frequency over sample rate,
 * wrapping it into [0, 1).
 */
#include "Oscillator.h"

#include <cmath>

#include "Signal.h"

namespace sfx {

// Correction within one sample of the wrap: it rises from 0 to 1 before it and runs from -1 back
// to 0 after.
double Oscillator::PolyBlep(double t, double dt) {
    if (t < dt) {
        const double x = t / dt;
        return x + x - x * x - 1.0;
    }
    if (t > 1.0 - dt) {
        const double x = (t - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

double Oscillator::Shape(double dt) const {
    const double t = m_phase;
    switch (m_wave) {
        case Waveform::Sine: return std::sin(2.0 * kPi * t);
        case Waveform::Triangle: return t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
        case Waveform::Square: {
            const double naive = t < 0.5 ? 1.0 : -1.0;
            // The square also falls at phase 0.5, hence the shifted, subtracted second correction.
            return naive + PolyBlep(t, dt) - PolyBlep(std::fmod(t + 0.5, 1.0), dt);
        }
        case Waveform::Saw: return 2.0 * t - 1.0 - PolyBlep(t, dt);
    }
    return 0.0;
}

float Oscillator::Next(double freqHz) {
    const double dt = std::fabs(freqHz) / kSampleRate;
    const double value = Shape(dt > 0.0 ? dt : 1e-9);
    m_phase += freqHz / kSampleRate;
    m_phase -= std::floor(m_phase);
    return static_cast<float>(value);
}

}  // namespace sfx
