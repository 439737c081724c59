#pragma once
#include <string_view>
#include <vector>

#include "NoteEvent.h"

namespace sfx {

/// Drum rhythms as text, one character per step: 'x' a hit, 'o' a soft hit, '.' a rest.
/// The pattern repeats until `totalBeats` is filled.
class StepPattern {
public:
    static std::vector<NoteEvent> Play(std::string_view pattern, int midi, double startBeat,
                                       double totalBeats, double stepBeats);
};

}  // namespace sfx
