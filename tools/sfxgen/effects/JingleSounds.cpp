/*
 * Turns short note strings into jingles: Play parses each line, gives it to an Arrangement at the
 * chosen tempo and renders the result to mono. ReadyGo and the sighs of Failed1 skip that path and
 * place sounds directly in seconds. Where the two meet, beats have to be converted by hand, at 60
 * / bpm seconds per beat.
 */
#include "JingleSounds.h"

#include <memory>

#include "../dsp/ToneVoice.h"
#include "../music/Arrangement.h"
#include "../music/BassInstrument.h"
#include "../music/BellInstrument.h"
#include "../music/MarimbaInstrument.h"
#include "../music/PhraseParser.h"
#include "Palette.h"

namespace sfx {

namespace {

// One instrument's part. The notes pointer owns nothing, so its text must outlive the call to
// Play; the string literals used here do.
struct Line {
    std::shared_ptr<const Instrument> instrument;
    const char* notes;
    double startBeat;
    float gain;
};

Signal Play(double bpm, std::initializer_list<Line> lines) {
    Arrangement jingle(bpm);
    for (const Line& line : lines) {
        // Jingles are free-form: one "bar" as long as the whole line, so lengths are not checked.
        jingle.Add(
            {line.instrument, PhraseParser::Parse(line.notes, line.startBeat, 1e9), line.gain, 0.0f, 0.0f});
    }
    return jingle.RenderMono();
}

std::shared_ptr<const Instrument> Marimba() { return std::make_shared<MarimbaInstrument>(); }
std::shared_ptr<const Instrument> Bells(double ring) { return std::make_shared<BellInstrument>(ring); }
std::shared_ptr<const Instrument> Bass() { return std::make_shared<BassInstrument>(); }

// One "wah" of the lose jingle: a soft triangle that sags a little, like a sigh.
Signal Wah(int midi, double seconds, double vibratoCents) {
    ToneParams params;
    params.wave = Waveform::Triangle;
    // The glide starts 2% sharp and settles on the note, or 3% below it when there is vibrato. E4
    // at 329.6 Hz with vibrato falls from about 336.2 to 319.7 Hz.
    params.pitch =
        Sweep(Palette::Hz(midi) * 1.02, Palette::Hz(midi) * (vibratoCents > 0.0 ? 0.97 : 1.0), seconds);
    params.lowpassHz = 1800.0;
    params.vibratoHz = 5.0;
    params.vibratoCents = vibratoCents;
    params.env = Adsr(0.03, seconds * 0.5, 0.6, seconds * 0.35);
    params.seconds = seconds;
    return ToneVoice::Render(params);
}

}  // namespace

Signal JingleSounds::ReadyGo() {
    Signal out = Palette::Mallet(Palette::Hz(79), 0.2);  // "rea-"
    out.MixIn(Palette::Bell(Palette::Hz(79), 0.25, 3.5, 1.0), 0.0, 0.4f);
    out.MixIn(Palette::Mallet(Palette::Hz(79), 0.2), 0.35);  // "-dy"
    out.MixIn(Palette::Bell(Palette::Hz(79), 0.25, 3.5, 1.0), 0.35, 0.4f);
    for (int midi : {84, 88, 91}) out.MixIn(Palette::Bell(Palette::Hz(midi), 0.5), 0.7, 0.45f);  // "go!"
    // The whoosh runs from 0.45 to 0.75 s, leading into the chord at 0.7 s.
    out.MixIn(Palette::Whoosh(600.0, 3500.0, 0.3, 701), 0.45, 0.3f);
    return out;
}

Signal JingleSounds::Victory1() {
    // Three half-beat notes put the C7 at beat 1.5, where the bell chord and the second bass note
    // also start. Changing a length in one line means moving the others.
    return Play(180.0, {{Marimba(), "C6:0.5 E6:0.5 G6:0.5 C7:2", 0.0, 1.0f},
                        {Bells(1.0), "C6+E6+G6+C7:2", 1.5, 0.3f},
                        {Bass(), "C3:1.5 C3:2", 0.0, 0.6f}});
}

Signal JingleSounds::Victory2() {
    return Play(160.0, {{Marimba(), "G5:0.5 A5:0.5 B5:0.5 D6:0.5 G6:2.5", 0.0, 1.0f},
                        {Bells(1.1), "G5+B5+D6+G6:2.5", 2.0, 0.3f},
                        {Bass(), "G2:2 G2:2.5", 0.0, 0.6f}});
}

Signal JingleSounds::Victory3() {
    Signal out = Play(170.0, {{Marimba(), "G5:0.5 C6:0.5 E6:0.5 G6:1 E6:0.5 G6:0.5 C7:3", 0.0, 1.0f},
                              {Bells(1.3), "C6+E6+G6:3", 3.5, 0.3f},
                              {Bass(), "C3:1.5 G2:1 G2:1 C3:3", 0.0, 0.6f}});
    // Mixed in outside Play, so the start is in seconds: beat 3.5 at 170 bpm is 1.235 s, and the
    // extra 0.1 s lets the final chord sound first. Both numbers must follow the tempo and the
    // chord's beat above.
    out.MixIn(Palette::Arpeggio({96, 100, 103, 108}, 0.06, 0.35), 3.5 * 60.0 / 170.0 + 0.1, 0.35f);
    return out;
}

Signal JingleSounds::Failed1() {
    Signal out;
    const int notes[4] = {67, 66, 65, 64};  // G4 F#4 F4 E4, the classic sigh down
    // Each sigh lasts 0.34 s in a 0.36 s slot, so the fourth slot begins at 1.08 s.
    for (int i = 0; i < 3; ++i) out.MixIn(Wah(notes[i], 0.34, 0.0), 0.36 * i);
    out.MixIn(Wah(notes[3], 1.0, 35.0), 1.08);
    // At 120 bpm a beat is 0.5 s, so beat 2.16 is 1.08 s and the bass enters with the last sigh.
    out.MixIn(Play(120.0, {{Bass(), "C3:1.8", 2.16, 0.5f}}), 0.0);
    return out;
}

Signal JingleSounds::Failed2() {
    return Play(140.0, {{Marimba(), "A5:0.5 E5:0.5 C5:0.5 A4:2", 0.0, 1.0f}, {Bass(), "A2:3.5", 0.0, 0.5f}});
}

}  // namespace sfx
