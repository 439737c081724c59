/*
 * Sums a long sine-like body, a brief high overtone and a few milliseconds of noise from the same
 * onset. The ring time comes from the pitch and not from the note's written length.
 */
#include "MarimbaInstrument.h"

#include <algorithm>
#include <cmath>

#include "../dsp/NoiseVoice.h"
#include "../dsp/ToneVoice.h"

namespace sfx {

Signal MarimbaInstrument::Play(const NoteEvent& note, double /*secondsPerBeat*/) const {
    const double f = Hz(note.midi);
    // A4 rings for 0.9 s and A6 for 0.45 s; A3 would get 1.27 s and is held to 1.2.
    const double decay = std::clamp(0.9 * std::sqrt(440.0 / f), 0.25, 1.2);
    ToneParams body;
    body.pitch = f;
    body.env = Adsr::Percussive(0.002, decay);
    body.seconds = decay + 0.05;
    // The copy keeps the body's length, but its envelope dies in 12 % of the time, about 0.11 s
    // for A4.
    ToneParams overtone = body;
    overtone.pitch = f * 3.93;
    overtone.env = Adsr::Percussive(0.002, decay * 0.12);
    overtone.gain = 0.22f;
    NoiseParams knock;
    knock.center = std::min(f * 2.5, 6000.0);
    knock.q = 1.5;
    knock.env = Adsr::Percussive(0.002, 0.012, 0.008);
    knock.seconds = 0.03;
    knock.gain = 0.35f;
    // The seed depends on the pitch alone, so a repeated note has the same knock.
    knock.seed = static_cast<std::uint32_t>(note.midi * 7919 + 13);
    Signal out = ToneVoice::Render(body);
    out.MixIn(ToneVoice::Render(overtone), 0.0);
    out.MixIn(NoiseVoice::Render(knock), 0.0);
    out.Scale(note.velocity);
    return out;
}

}  // namespace sfx
