#pragma once

namespace sfx {

/// Attack-decay-sustain-release envelope evaluated as a function of time. The attack is never
/// shorter than kMinAttack and the release starts from wherever the level is at gate-off, so
/// the curve has no steps anywhere.
class Adsr {
public:
    static constexpr double kMinAttack = 0.002;
    static constexpr double kMinRelease = 0.004;

    Adsr(double attack, double decay, double sustain, double release);
    /// A percussive shape: quick attack, exponential decay to silence.
    static Adsr Percussive(double attack, double decay, double release = 0.02);

    /// Level at `t` seconds for a note whose gate closes at `gateSeconds`.
    double Level(double t, double gateSeconds) const;
    double Release() const { return m_release; }

private:
    double HeldLevel(double t) const;

    double m_attack;
    double m_decay;
    double m_sustain;
    double m_release;
};

}  // namespace sfx
