/*
 * Renders a plain tone and a quieter, filtered triangle copy of it, sums them from the same onset
 * and scales by velocity.
 */
#include "BassInstrument.h"

#include "../dsp/ToneVoice.h"

namespace sfx {

Signal BassInstrument::Play(const NoteEvent& note, double secondsPerBeat) const {
    ToneParams body;
    body.pitch = Hz(note.midi);
    body.env = Adsr(0.006, 0.3, 0.65, 0.07);
    // A one-beat note at 0.5 s a beat is held for 0.45 s, and the release is added after that.
    body.seconds = note.beats * secondsPerBeat * 0.9 + body.env.Release();
    ToneParams edge = body;
    edge.wave = Waveform::Triangle;
    edge.lowpassHz = 900.0;
    edge.gain = 0.45f;
    Signal out = ToneVoice::Render(body);
    out.MixIn(ToneVoice::Render(edge), 0.0);
    out.Scale(note.velocity);
    return out;
}

}  // namespace sfx
