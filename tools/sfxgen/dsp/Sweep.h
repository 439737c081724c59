#pragma once

namespace sfx {

/// A value gliding from `from` to `to` over `seconds`, then holding; used for pitch and
/// filter sweeps. Exponential curves sound even to the ear for pitch.
class Sweep {
public:
    enum class Curve { Linear, Exponential };

    Sweep(double value) : Sweep(value, value, 1.0) {}  // NOLINT: a constant reads naturally
    Sweep(double from, double to, double seconds, Curve curve = Curve::Exponential, double delay = 0.0);

    double At(double t) const;
    double From() const { return m_from; }
    double To() const { return m_to; }

private:
    double m_from;
    double m_to;
    double m_seconds;
    Curve m_curve;
    double m_delay;
};

}  // namespace sfx
