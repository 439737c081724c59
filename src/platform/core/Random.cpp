/*
 * Draws its numbers from one shared 128-bit state: the integer and float ranges scale the output
 * of NextUInt, so they advance the same sequence.
 */
#include "platform/core/Random.h"

uint64_t Random::s_state[2] = {0x9E3779B97F4A7C15ull, 0xD1B54A32D192ED03ull};

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint64_t seed) {
    // SplitMix advances its argument, so the two words differ and cannot both be zero, a state
    // xorshift would never leave.
    s_state[0] = SplitMix(seed);
    s_state[1] = SplitMix(seed);
}

uint32_t Random::NextUInt() {
    // xorshift128+: fast, small state, good enough for games.
    uint64_t s1 = s_state[0];
    const uint64_t s0 = s_state[1];
    s_state[0] = s0;
    s1 ^= s1 << 23;
    s_state[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return static_cast<uint32_t>((s_state[1] + s0) >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales 32 bits to the span: for Range(0, 10), a draw of 0x80000000 gives 5 x 2^32, and the
    // shift leaves 5.
    return static_cast<int>(minInclusive + static_cast<int64_t>((NextUInt() * span) >> 32));
}

float Random::value() {
    // 24 bits fit a float exactly; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Random::State Random::SaveState() { return {{s_state[0], s_state[1]}}; }

void Random::RestoreState(const State& state) {
    s_state[0] = state.s[0];
    s_state[1] = state.s[1];
}
