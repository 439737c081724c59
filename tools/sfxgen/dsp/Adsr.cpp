#include "Adsr.h"

#include <algorithm>
#include <cmath>

namespace sfx {

Adsr::Adsr(double attack, double decay, double sustain, double release)
    : m_attack(std::max(attack, kMinAttack)),
      m_decay(std::max(decay, 0.0)),
      m_sustain(std::clamp(sustain, 0.0, 1.0)),
      m_release(std::max(release, kMinRelease)) {}

Adsr Adsr::Percussive(double attack, double decay, double release) {
    return Adsr(attack, decay, 0.0, release);
}

double Adsr::HeldLevel(double t) const {
    if (t < m_attack) {
        const double x = t / m_attack;
        return x * x * (3.0 - 2.0 * x);  // smoothstep: no corner at the start of the note
    }
    if (m_decay <= 0.0) return m_sustain > 0.0 ? m_sustain : 1.0;
    // Five time constants within `decay`, so the level is within 1% of sustain by then.
    return m_sustain + (1.0 - m_sustain) * std::exp(-5.0 * (t - m_attack) / m_decay);
}

double Adsr::Level(double t, double gateSeconds) const {
    if (t <= 0.0) return 0.0;
    if (t < gateSeconds) return HeldLevel(t);
    const double r = (t - gateSeconds) / m_release;
    if (r >= 1.0) return 0.0;
    const double fall = 1.0 - r;
    return HeldLevel(std::max(gateSeconds, 0.0)) * fall * fall;
}

}  // namespace sfx
