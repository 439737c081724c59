#pragma once
#include <string_view>
#include <vector>

#include "NoteEvent.h"

namespace sfx {

/// Reads melodies written as text: `G5:0.5 E5:0.5 R:1 C5+E5:2 |`. A token is a note name (or
/// several joined by '+', played together) or R for a rest, then ':' and its length in beats.
/// '|' closes a bar; a bar whose lengths do not add up to `beatsPerBar` is an error, which
/// catches slips in hand-written tunes.
class PhraseParser {
public:
    /// Throws std::invalid_argument on a bad token or a bar of the wrong length.
    static std::vector<NoteEvent> Parse(std::string_view text, double startBeat, double beatsPerBar,
                                        float velocity = 1.0f);
    /// "C4" is 60, "F#5" is 78, "Bb3" is 58. Throws on anything else.
    static int MidiOf(std::string_view name);

private:
    static double ParseLength(std::string_view text);
};

}  // namespace sfx
