/*
 * Xorshift generator: a nonzero state never reaches zero, which is why the constructor replaces a
 * zero seed.
 */
#include "NoiseSource.h"

namespace sfx {

std::uint32_t NoiseSource::Step() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return m_state;
}

double NoiseSource::Uniform() { return static_cast<double>(Step()) / 4294967296.0; }

float NoiseSource::Next() { return static_cast<float>(Uniform() * 2.0 - 1.0); }

}  // namespace sfx
