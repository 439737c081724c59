/*
 * Edits lists of notes without looking at their order; apart from Append, the functions return a
 * new list and leave the caller's as it was.
 */
#include "NoteTools.h"

namespace sfx {

std::vector<NoteEvent> NoteTools::Transposed(std::vector<NoteEvent> notes, int semitones,
                                             float velocityScale) {
    for (NoteEvent& n : notes) {
        n.midi += semitones;
        n.velocity *= velocityScale;
    }
    return notes;
}

// A note that starts exactly at toBeat is left out, so neighbouring ranges such as 32..64 and
// 64..96 share none. Picked notes keep their beat and full length, even when they sound past the
// range.
std::vector<NoteEvent> NoteTools::Between(const std::vector<NoteEvent>& notes, double fromBeat,
                                          double toBeat) {
    std::vector<NoteEvent> picked;
    for (const NoteEvent& n : notes) {
        if (n.beat >= fromBeat && n.beat < toBeat) picked.push_back(n);
    }
    return picked;
}

std::vector<NoteEvent> NoteTools::Shifted(std::vector<NoteEvent> notes, double beats) {
    for (NoteEvent& n : notes) n.beat += beats;
    return notes;
}

// The two lists must be different objects, since a vector cannot insert a range of itself.
void NoteTools::Append(std::vector<NoteEvent>& to, const std::vector<NoteEvent>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace sfx
