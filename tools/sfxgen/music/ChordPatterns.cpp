/*
 * Walks the progression chord by chord and reads the pattern from its first step for each one,
 * writing notes at absolute beats.
 */
#include "ChordPatterns.h"

#include <cmath>

namespace sfx {

std::vector<NoteEvent> ChordPatterns::Play(const std::vector<Chord>& progression, std::string_view pattern,
                                           double stepBeats, int lowestMidi, float velocity) {
    std::vector<NoteEvent> notes;
    double chordStart = 0.0;
    for (const Chord& chord : progression) {
        // Rounding keeps a quotient just under a whole number from losing a step.
        const auto steps = static_cast<std::size_t>(std::lround(chord.Beats() / stepBeats));
        bool holding = false;
        for (std::size_t s = 0; s < steps && !pattern.empty(); ++s) {
            const char c = pattern[s % pattern.size()];
            // A hold only stretches a note of the same chord; after a rest or at a chord's start
            // '-' is silent. At half-beat steps "0---" becomes one note of 2 beats.
            if (c == '-' && holding) {
                notes.back().beats += stepBeats;
            } else if (c >= '0' && c <= '5') {
                // Counted from the chord's start, so beats 0 and 2 are strong; the tolerance
                // absorbs rounding in the product.
                const bool strong = std::fmod(s * stepBeats, 2.0) < 1e-9;
                notes.push_back({chordStart + s * stepBeats, stepBeats, chord.Tone(c - '0', lowestMidi),
                                 velocity * (strong ? 1.0f : 0.85f)});
                holding = true;
            } else {
                holding = false;
            }
        }
        chordStart += chord.Beats();
    }
    return notes;
}

}  // namespace sfx
