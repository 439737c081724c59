/*
 * Builds the tune from text phrases and a chord list, gives each instrument its notes as a part,
 * and renders the whole as one loop. The melody is parsed once, and slices of it are doubled by
 * other instruments at other octaves. The chord list drives the plucked pattern and the bass, so
 * its beats must add up to the same 96 as the melody.
 */
#include "GameTheme.h"

#include <memory>

#include "Arrangement.h"
#include "BassInstrument.h"
#include "BellInstrument.h"
#include "Chord.h"
#include "ChordPatterns.h"
#include "DrumKit.h"
#include "MarimbaInstrument.h"
#include "NoteTools.h"
#include "PhraseParser.h"
#include "PluckInstrument.h"
#include "StepPattern.h"

namespace sfx {

namespace {

// Six bars, 24 beats. It is played twice, each time with a different two-bar ending.
constexpr const char* kVerse =
    "D5:0.5 G5:0.5 B5:0.5 G5:0.5 A5:0.5 B5:1 R:0.5 | G5:0.5 E5:0.5 G5:0.5 B5:0.5 A5:1 G5:1 |"
    "E5:0.5 G5:0.5 C6:0.5 B5:0.5 A5:0.5 G5:0.5 E5:1 | F#5:0.5 A5:0.5 D6:1 C6:0.5 B5:0.5 A5:1 |"
    "B5:0.5 D6:0.5 B5:0.5 G5:0.5 A5:0.5 B5:1 G5:0.5 | E5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 E5:1 |";

constexpr const char* kVerseEnd = "C6:0.5 B5:0.5 A5:1 D6:0.5 C6:0.5 B5:0.5 A5:0.5 | G5:1.5 D5:0.5 G5:1 R:1 |";

constexpr const char* kBridge =
    "E6:1 D6:0.5 C6:0.5 G5:1 E5:1 | F#5:0.5 A5:0.5 D6:1 C6:0.5 A5:0.5 F#5:1 |"
    "D6:1 B5:0.5 A5:0.5 F#5:1 B5:1 | G5:0.5 B5:0.5 E6:1.5 D6:0.5 B5:1 |"
    "C6:0.5 E6:0.5 G6:1 E6:0.5 C6:0.5 G5:1 | A5:0.5 D6:0.5 F#6:1 E6:0.5 D6:0.5 A5:1 |"
    "C6:1 B5:0.5 A5:0.5 E5:1 A5:1 | D6:1.5 C6:0.5 B5:0.5 A5:0.5 F#5:1 |";

// The last two bars lead back into the first: D5 at the end, D5 again as the loop's first note.
constexpr const char* kTurnaround =
    "E5:0.5 G5:0.5 C6:1 B5:0.5 A5:0.5 G5:1 | F#5:0.5 A5:0.5 D6:1 A5:1 F#5:0.5 D5:0.5 |";

// One row per eight-bar section, 32 beats each. A chord added or lengthened here shifts all later
// chords against the melody.
constexpr const char* kChords =
    "G:4 Em:4 C:4 D:4 G:4 Em:4 C:2 D:2 G:4 "
    "C:4 D:4 Bm:4 Em:4 C:4 D:4 Am:4 D:4 "
    "G:4 Em:4 C:4 D:4 G:4 Em:4 C:4 D:4";

// The start beats follow from the phrase lengths: 24 beats of verse, 8 of ending, 32 of bridge, 24
// of verse and 8 of turnaround make 96. If a phrase changes length, the starts after it must move
// too.
std::vector<NoteEvent> Melody() {
    std::vector<NoteEvent> melody = PhraseParser::Parse(kVerse, 0.0, 4.0);
    NoteTools::Append(melody, PhraseParser::Parse(kVerseEnd, 24.0, 4.0));
    NoteTools::Append(melody, PhraseParser::Parse(kBridge, 32.0, 4.0));
    NoteTools::Append(melody, PhraseParser::Parse(kVerse, 64.0, 4.0));
    NoteTools::Append(melody, PhraseParser::Parse(kTurnaround, 88.0, 4.0));
    return melody;
}

void AddDrums(Arrangement& song, double beats) {
    const auto kit = std::make_shared<DrumKit>();
    // Eight half-beat steps make one bar: full kicks on beats 0 and 2, a soft one at 1.5. The
    // three numbers after the notes are gain, pan and echo send.
    song.Add({kit, StepPattern::Play("x..ox...", DrumKit::kKick, 0.0, beats, 0.5), 0.55f, 0.0f, 0.0f});
    song.Add({kit, StepPattern::Play("..x...x.", DrumKit::kClap, 0.0, beats, 0.5), 0.3f, 0.1f, 0.15f});
    // The strong hits fall between the beats and the soft ones on them.
    song.Add({kit, StepPattern::Play("oxoxoxox", DrumKit::kHat, 0.0, beats, 0.5), 0.16f, -0.3f, 0.0f});
    // The bridge gets a busier shaker so the middle of the loop lifts.
    song.Add({kit, StepPattern::Play("oxox", DrumKit::kShaker, 32.0, 32.0, 0.25), 0.12f, 0.35f, 0.0f});
}

}  // namespace

StereoSignal GameTheme::Render() {
    const double beats = kBars * 4.0;
    Arrangement song(kBpm);
    const auto melody = Melody();
    const auto chords = Chord::ParseProgression(kChords);
    song.Add({std::make_shared<MarimbaInstrument>(), melody, 0.85f, 0.15f, 0.2f});
    // Doubles the bridge an octave up, quietly.
    song.Add({std::make_shared<BellInstrument>(0.4),
              NoteTools::Transposed(NoteTools::Between(melody, 32.0, 64.0), 12), 0.1f, 0.4f, 0.3f});
    // Doubles the return of the verse an octave down, panned to the side away from the marimba.
    song.Add({std::make_shared<PluckInstrument>(0.55, 0.5),
              NoteTools::Transposed(NoteTools::Between(melody, 64.0, 96.0), -12), 0.3f, -0.25f, 0.1f});
    song.Add({std::make_shared<PluckInstrument>(0.5, 0.5),
              ChordPatterns::Play(chords, ".2.1.2.3", 0.5, 55, 1.0f), 0.38f, -0.35f, 0.1f});
    // Each full bar has the root for one beat, the root again at 1.5, the octave at 2 and the
    // fifth at 3. A two-beat chord gets only the two roots.
    song.Add({std::make_shared<BassInstrument>(), ChordPatterns::Play(chords, "0-.03.2.", 0.5, 43, 1.0f),
              0.7f, 0.0f, 0.0f});
    AddDrums(song, beats);
    // The first echo value is three quarters of a beat, about 0.357 s, so it follows the tempo if
    // kBpm changes.
    return song.RenderLoop(beats, EchoParams{60.0 / kBpm * 0.75, 0.28, 3500.0}, -1.0);
}

}  // namespace sfx
