/*
 * Cuts the text into tokens at white space and moves a running beat forward by each token's
 * length, adding notes as it goes. Bar lines become tokens of their own and compare the beats
 * since the last one with the expected bar. All bad input ends in the same exception type, with
 * the offending text in the message.
 */
#include "PhraseParser.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sfx {

namespace {

// The parts are views into the text, so it must outlive them. Empty pieces between neighbouring
// separators are dropped.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        // After the last part this passes the text's end and stops the loop.
        start = end + 1;
    }
    return parts;
}

std::invalid_argument Bad(std::string_view what, std::string_view token) {
    return std::invalid_argument(std::string(what) + ": '" + std::string(token) + "'");
}

}  // namespace

int PhraseParser::MidiOf(std::string_view name) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw Bad("bad note", name);
    // For "F#5" the table gives 5, the sharp makes it 6, and 12 * (5 + 1) + 6 is 78.
    int pitch = kSemitone[name[0] - 'A'];
    std::size_t pos = 1;
    if (name[pos] == '#') {
        ++pitch;
        ++pos;
    } else if (name[pos] == 'b') {
        --pitch;
        ++pos;
    }
    const std::string_view octave = name.substr(pos);
    // Exactly one digit must remain, so "C#" and "C10" are both refused.
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') throw Bad("bad octave", name);
    return 12 * (octave[0] - '0' + 1) + pitch;
}

double PhraseParser::ParseLength(std::string_view text) {
    std::size_t used = 0;
    double value = 0.0;
    try {
        value = std::stod(std::string(text), &used);
    } catch (const std::exception&) {
        throw Bad("bad length", text);
    }
    // The count refuses leftovers as in "0.5x". The negated comparison also refuses NaN, which
    // `value <= 0.0` would let through.
    if (used != text.size() || !(value > 0.0)) throw Bad("bad length", text);
    return value;
}

std::vector<NoteEvent> PhraseParser::Parse(std::string_view text, double startBeat, double beatsPerBar,
                                           float velocity) {
    std::string spaced;  // bar lines need no spaces around them
    for (char c : text) {
        if (c == '|')
            spaced += " | ";
        else
            spaced += c;
    }
    std::vector<NoteEvent> notes;
    double beat = startBeat;
    double barStart = startBeat;
    for (std::string_view token : Split(spaced, " \t\n")) {
        if (token == "|") {
            // Lengths are summed as doubles, so the bar is compared with a tolerance.
            if (std::fabs(beat - barStart - beatsPerBar) > 1e-9) throw Bad("bar of wrong length", text);
            barStart = beat;
            continue;
        }
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) throw Bad("missing length", token);
        const double length = ParseLength(token.substr(colon + 1));
        const std::string_view pitches = token.substr(0, colon);
        if (pitches != "R") {
            // All names joined by '+' get the same start and length; the beat moves on once, after
            // them.
            for (std::string_view name : Split(pitches, "+"))
                notes.push_back({beat, length, MidiOf(name), velocity});
        }
        beat += length;
    }
    return notes;
}

}  // namespace sfx
