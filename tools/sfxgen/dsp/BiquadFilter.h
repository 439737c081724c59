#pragma once

namespace sfx {

/// A second-order filter (RBJ cookbook); cheap enough to retune every sample for sweeps.
class BiquadFilter {
public:
    enum class Type { LowPass, HighPass, BandPass };

    explicit BiquadFilter(Type type) : m_type(type) {}
    void Set(double freqHz, double q);
    /// Takes a ready-made design (a0 already divided out), whatever the type says.
    void SetCoefficients(double b0, double b1, double b2, double a1, double a2);
    float Process(float x);

private:
    Type m_type;
    double m_b0 = 1.0, m_b1 = 0.0, m_b2 = 0.0, m_a1 = 0.0, m_a2 = 0.0;
    double m_z1 = 0.0, m_z2 = 0.0;
};

}  // namespace sfx
