#pragma once
#include <cstdint>

/// The game's one random source. Seeded from --seed; its sequence is the same on every platform
/// (own distributions, not the standard library's), so a seed replays the same game.
class Random {
public:
    /// Restarts the sequence from the seed.
    static void InitState(uint64_t seed);
    /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Real in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Real in [0, 1].
    static float value();
    /// Raw 32 random bits.
    static uint32_t NextUInt();

    /// Where the sequence stands; restoring it replays the same draws from there (work that
    /// runs the game's rules aside, such as a prediction, leaves the play's sequence as it was).
    struct State {
        uint64_t s[2];
    };
    static State SaveState();
    static void RestoreState(const State& state);

private:
    static uint64_t s_state[2];
};
