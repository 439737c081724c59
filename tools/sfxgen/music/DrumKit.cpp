/*
 * Picks a drum by note number, builds it from noise, tone or FM voices and scales it by velocity.
 * Each drum has a fixed length, so the note's held beats and the tempo play no part. The clap,
 * hats and shaker take a seed made from the note's position.
 */
#include "DrumKit.h"

#include "../dsp/FmVoice.h"
#include "../dsp/NoiseVoice.h"
#include "../dsp/ToneVoice.h"

namespace sfx {

Signal DrumKit::Play(const NoteEvent& note, double /*secondsPerBeat*/) const {
    // The same beat gives the same seed on each render, while hits at other beats differ: beat 0
    // gives 17, beat 0.5 gives 532.
    const auto seed = static_cast<unsigned>(note.beat * 1031.0) + 17u;
    Signal out;
    switch (note.midi) {
        case kKick: out = Kick(); break;
        case kClap: out = Clap(seed); break;
        case kHat: out = Hat(0.04, seed); break;
        case kOpenHat: out = Hat(0.22, seed); break;
        case kShaker: out = Shaker(seed); break;
        case kRim: out = Rim(); break;
        // An unknown number yields an empty signal, which adds no sound to the mix.
        default: return out;
    }
    out.Scale(note.velocity);
    return out;
}

// The tone carries the drum and the 20 ms of low-passed noise only marks the onset. No seed is
// passed in, so kicks differ by velocity alone.
Signal DrumKit::Kick() {
    ToneParams body;
    body.pitch = Sweep(160.0, 50.0, 0.08);
    body.env = Adsr::Percussive(0.002, 0.28);
    body.seconds = 0.3;
    NoiseParams click;
    click.filter = BiquadFilter::Type::LowPass;
    click.center = 3000.0;
    click.env = Adsr::Percussive(0.002, 0.008, 0.006);
    click.seconds = 0.02;
    click.gain = 0.25f;
    Signal out = ToneVoice::Render(body);
    out.MixIn(NoiseVoice::Render(click), 0.0);
    return out;
}

Signal DrumKit::Clap(unsigned seed) {
    NoiseParams burst;
    burst.center = 1400.0;
    burst.q = 1.0;
    burst.env = Adsr::Percussive(0.002, 0.03, 0.01);
    burst.seconds = 0.04;
    Signal out;
    // Three short bursts start at 0, 11 and 22 ms, each with its own seed so they do not repeat
    // the same noise.
    for (int i = 0; i < 3; ++i) {
        burst.seed = seed + static_cast<unsigned>(i);
        out.MixIn(NoiseVoice::Render(burst), 0.011 * i, 0.8f);
    }
    // Copied after the loop, so the tail keeps the last burst's filter settings and seed. It
    // starts together with that burst at 22 ms and runs on to about 0.2 s.
    NoiseParams tail = burst;
    tail.env = Adsr::Percussive(0.002, 0.15);
    tail.seconds = 0.18;
    out.MixIn(NoiseVoice::Render(tail), 0.022, 0.6f);
    return out;
}

// Serves both hats: a decay of 0.04 gives a 0.06 s hit, 0.22 gives 0.24 s.
Signal DrumKit::Hat(double decay, unsigned seed) {
    NoiseParams params;
    params.filter = BiquadFilter::Type::HighPass;
    params.center = 7000.0;
    params.q = 0.7;
    params.env = Adsr::Percussive(0.002, decay, 0.01);
    params.seconds = decay + 0.02;
    params.seed = seed;
    return NoiseVoice::Render(params);
}

Signal DrumKit::Shaker(unsigned seed) {
    NoiseParams params;
    params.center = 5500.0;
    params.q = 1.2;
    // The 12 ms attack is slower than the 2 ms of the other drums, and zero sustain lets the sound
    // die away without a held part.
    params.env = Adsr(0.012, 0.05, 0.0, 0.02);
    params.seconds = 0.09;
    params.seed = seed;
    return NoiseVoice::Render(params);
}

Signal DrumKit::Rim() {
    FmParams params;
    params.pitch = 1100.0;
    params.ratio = 1.5;
    params.index = 1.0;
    params.indexDecay = 0.01;
    params.env = Adsr::Percussive(0.002, 0.05, 0.01);
    params.seconds = 0.07;
    return FmVoice::Render(params);
}

}  // namespace sfx
