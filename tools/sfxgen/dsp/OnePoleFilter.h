#pragma once

namespace sfx {

/// A gentle 6 dB/octave filter: used to take the edge off bright waves and to block DC.
class OnePoleFilter {
public:
    enum class Mode { LowPass, HighPass };

    OnePoleFilter(Mode mode, double cutoffHz);
    void SetCutoff(double cutoffHz);
    float Process(float x);

private:
    Mode m_mode;
    double m_coeff = 0.0;
    double m_state = 0.0;
};

}  // namespace sfx
