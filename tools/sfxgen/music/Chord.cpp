/*
 * Turns chord names into a root pitch class and a minor flag, and turns those back into note
 * numbers on request. Note names are read by PhraseParser, so chords and melodies share one
 * spelling.
 */
#include "Chord.h"

#include <stdexcept>
#include <string>

#include "PhraseParser.h"

namespace sfx {

// The double modulo brings negative input into 0..11 as well: -1 becomes 11.
Chord::Chord(int rootPitchClass, bool minor, double beats)
    : m_root(((rootPitchClass % 12) + 12) % 12), m_minor(minor), m_beats(beats) {}

Chord Chord::Parse(std::string_view name, double beats) {
    const bool minor = !name.empty() && name.back() == 'm';
    std::string root(minor ? name.substr(0, name.size() - 1) : name);
    // Any octave would do, since only the pitch class is kept: "Am" reads A4, 69, and 69 % 12 is
    // 9.
    return Chord(PhraseParser::MidiOf(root + "4") % 12, minor, beats);
}

std::vector<Chord> Chord::ParseProgression(std::string_view text) {
    std::vector<Chord> chords;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(" \n\t", pos);
        if (start == std::string_view::npos) break;
        // For the last token the search returns npos, which min turns into the end of the text.
        const std::size_t end = std::min(text.find_first_of(" \n\t", start), text.size());
        const std::string_view token = text.substr(start, end - start);
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) throw std::invalid_argument("chord without length");
        chords.push_back(Parse(token.substr(0, colon), std::stod(std::string(token.substr(colon + 1)))));
        pos = end;
    }
    return chords;
}

int Chord::Tone(int index, int lowestMidi) const {
    const int third = m_minor ? 3 : 4;
    const int intervals[6] = {0, third, 7, 12, 12 + third, 19};
    // Steps up from the lowest note to the next root: A (9) above 48 gives 48 + 9 = 57. An index
    // outside 0..5 plays the root.
    const int base = lowestMidi + ((m_root - lowestMidi) % 12 + 12) % 12;
    return base + intervals[index < 0 || index > 5 ? 0 : index];
}

}  // namespace sfx
