#pragma once

namespace sfx {

enum class Waveform { Sine, Triangle, Square, Saw };

/// A phase-accumulating oscillator; square and saw are band-limited with PolyBLEP so that
/// high notes and fast sweeps do not fold back as hiss.
class Oscillator {
public:
    explicit Oscillator(Waveform wave, double phase = 0.0) : m_wave(wave), m_phase(phase) {}

    /// Returns the current sample, then advances by one sample at `freqHz`.
    float Next(double freqHz);

private:
    static double PolyBlep(double t, double dt);
    double Shape(double dt) const;

    Waveform m_wave;
    double m_phase;
};

}  // namespace sfx
