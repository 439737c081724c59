/*
 * Parses one 16-bar melody and a chord list of the same 64 beats, hands them to the instruments as
 * parts and renders the mix as a loop. The second half is fuller: bells double the melody and a
 * rim knock joins the drums.
 */
#include "MenuTheme.h"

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

// Each row holds two bars. The first four rows are the opening half, beats 0 to 32, and the last
// four the second half.
constexpr const char* kMelody =
    "G5:0.5 E5:0.5 G5:1 A5:0.5 G5:0.5 E5:1 | C5:0.5 E5:0.5 A5:1.5 G5:0.5 E5:1 |"
    "F5:0.5 A5:0.5 C6:1 A5:0.5 F5:0.5 G5:1 | D5:1 G5:1 B5:1.5 R:0.5 |"
    "G5:0.5 E5:0.5 G5:1 C6:0.5 B5:0.5 A5:0.5 G5:0.5 | A5:1 E5:0.5 C5:0.5 E5:1 G5:1 |"
    "F5:0.5 A5:0.5 C6:1 D6:0.5 C6:0.5 B5:1 | C6:1.5 G5:0.5 E5:1 R:1 |"
    "A5:1.5 G5:0.5 F5:1 A5:1 | G5:1.5 F5:0.5 D5:1 B4:1 |"
    "E5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 E5:1 | A5:2 C6:1 A5:1 |"
    "F5:0.5 G5:0.5 A5:1 C6:1 A5:1 | B5:0.5 A5:0.5 G5:1 D5:1 G5:1 |"
    "F5:1 A5:1 D6:1 C6:1 | B5:1.5 A5:0.5 G5:1 D5:1 |";

// Each row covers 32 beats, matching one half of the melody.
constexpr const char* kChords =
    "C:4 Am:4 F:4 G:4 C:4 Am:4 F:2 G:2 C:4 "
    "F:4 G:4 Em:4 Am:4 F:4 G:4 Dm:4 G:4";

void AddDrums(Arrangement& song, double beats) {
    const auto kit = std::make_shared<DrumKit>();
    // A full kick on beat 0 of each bar and a soft one on beat 2.
    song.Add({kit, StepPattern::Play("x...o...", DrumKit::kKick, 0.0, beats, 0.5), 0.45f, 0.0f, 0.0f});
    // Falls only between the beats, in turn strong and soft.
    song.Add({kit, StepPattern::Play(".x.o.x.o", DrumKit::kShaker, 0.0, beats, 0.5), 0.22f, 0.3f, 0.0f});
    const double half = beats / 2.0;  // the second half gets a rim knock on every fourth beat
    song.Add({kit, StepPattern::Play("......x.", DrumKit::kRim, half, half, 0.5), 0.2f, -0.25f, 0.1f});
}

}  // namespace

StereoSignal MenuTheme::Render() {
    const double beats = kBars * 4.0;
    Arrangement song(kBpm);
    const auto melody = PhraseParser::Parse(kMelody, 0.0, 4.0);
    const auto chords = Chord::ParseProgression(kChords);
    song.Add({std::make_shared<MarimbaInstrument>(), melody, 0.9f, 0.1f, 0.25f});
    // The range starts where the second half does; the notes keep their beats and move up an
    // octave.
    song.Add({std::make_shared<BellInstrument>(0.5),
              NoteTools::Transposed(NoteTools::Between(melody, 32.0, 64.0), 12), 0.12f, 0.35f, 0.3f});
    // Plucks on the beat: root, fifth, octave, fifth.
    song.Add({std::make_shared<PluckInstrument>(0.35, 0.9),
              ChordPatterns::Play(chords, "0.2.3.2.", 0.5, 55, 1.0f), 0.4f, -0.3f, 0.1f});
    // Two notes of two beats per bar, root then fifth. Where the chord lasts two beats, only the
    // root is reached.
    song.Add({std::make_shared<BassInstrument>(), ChordPatterns::Play(chords, "0---2---", 0.5, 43, 1.0f),
              0.65f, 0.0f, 0.0f});
    AddDrums(song, beats);
    // At 100 bpm a beat is 0.6 s, so 0.45 s is three quarters of a beat. It is a plain number and
    // must be changed along with kBpm.
    return song.RenderLoop(beats, EchoParams{0.45, 0.3, 3000.0}, -1.0);
}

}  // namespace sfx
