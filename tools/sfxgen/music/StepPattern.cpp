/*
 * Repeats a pattern over a span of beats and writes a note for each hit.
 */
#include "StepPattern.h"

#include <cmath>

namespace sfx {

std::vector<NoteEvent> StepPattern::Play(std::string_view pattern, int midi, double startBeat,
                                         double totalBeats, double stepBeats) {
    std::vector<NoteEvent> notes;
    // An empty pattern would make the modulo below divide by zero.
    if (pattern.empty() || stepBeats <= 0.0) return notes;
    // 96 beats at half-beat steps are 192 steps; rounding guards against a quotient just under the
    // whole number.
    const auto steps = static_cast<std::size_t>(std::lround(totalBeats / stepBeats));
    for (std::size_t s = 0; s < steps; ++s) {
        const char c = pattern[s % pattern.size()];
        if (c != 'x' && c != 'o') continue;
        notes.push_back({startBeat + s * stepBeats, stepBeats, midi, c == 'x' ? 1.0f : 0.55f});
    }
    return notes;
}

}  // namespace sfx
