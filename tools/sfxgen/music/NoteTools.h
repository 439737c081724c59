#pragma once
#include <vector>

#include "NoteEvent.h"

namespace sfx {

/// Small edits on note lists, for doubling a line or reusing a phrase elsewhere in a tune.
class NoteTools {
public:
    static std::vector<NoteEvent> Transposed(std::vector<NoteEvent> notes, int semitones,
                                             float velocityScale = 1.0f);
    /// Notes that start in [fromBeat, toBeat).
    static std::vector<NoteEvent> Between(const std::vector<NoteEvent>& notes, double fromBeat,
                                          double toBeat);
    static std::vector<NoteEvent> Shifted(std::vector<NoteEvent> notes, double beats);
    static void Append(std::vector<NoteEvent>& to, const std::vector<NoteEvent>& more);
};

}  // namespace sfx
