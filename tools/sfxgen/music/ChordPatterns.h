#pragma once
#include <string_view>
#include <vector>

#include "Chord.h"
#include "NoteEvent.h"

namespace sfx {

/// Turns a progression into bass lines and arpeggios from a one-bar step pattern: '0'..'5'
/// play that chord tone, '-' holds the note before, '.' is a rest. The pattern restarts at
/// every chord change, so half-bar chords take its first half.
class ChordPatterns {
public:
    static std::vector<NoteEvent> Play(const std::vector<Chord>& progression, std::string_view pattern,
                                       double stepBeats, int lowestMidi, float velocity);
};

}  // namespace sfx
