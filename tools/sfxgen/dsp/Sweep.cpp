/*
 * Turns time into a clamped 0..1 position and interpolates between the two ends.
 */
#include "Sweep.h"

#include <algorithm>
#include <cmath>

namespace sfx {

Sweep::Sweep(double from, double to, double seconds, Curve curve, double delay)
    : m_from(from), m_to(to), m_seconds(std::max(seconds, 1e-6)), m_curve(curve), m_delay(delay) {
    // The ratio and power in At need positive ends.
    if (m_curve == Curve::Exponential && (from <= 0.0 || to <= 0.0)) m_curve = Curve::Linear;
}

double Sweep::At(double t) const {
    const double u = std::clamp((t - m_delay) / m_seconds, 0.0, 1.0);
    if (m_curve == Curve::Linear) return m_from + (m_to - m_from) * u;
    // Halfway from 200 to 800 gives 400.
    return m_from * std::pow(m_to / m_from, u);
}

}  // namespace sfx
