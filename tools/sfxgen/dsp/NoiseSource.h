#pragma once
#include <cstdint>

namespace sfx {

/// Seeded white noise, so every run of the generator writes the same files.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : m_state(seed == 0 ? 0x9E3779B9u : seed) {}

    /// Uniform in [-1, 1].
    float Next();
    /// Uniform in [0, 1).
    double Uniform();

private:
    std::uint32_t Step();
    std::uint32_t m_state;
};

}  // namespace sfx
