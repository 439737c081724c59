/*
 * Layers chirps, thumps, bells and noise into short one-shot effects, starting from one signal and
 * mixing the others in by start time and gain. Pop doubles as a building block: SpikePop starts
 * from it and MetalPop mixes it under its bells, so a change to Pop is heard in all three.
 */
#include "BubbleSounds.h"

#include "../dsp/CrackleVoice.h"
#include "../dsp/NoiseVoice.h"
#include "../dsp/ToneVoice.h"
#include "Palette.h"

namespace sfx {

Signal BubbleSounds::Throw() {
    Signal out = Palette::Whoosh(2000.0, 600.0, 0.22, 201, 1.2);
    out.MixIn(Palette::Thump(300.0, 150.0, 0.08), 0.0, 0.3f);
    return out;
}

// The falling chirp enters at 0.07 s, just before the 0.08 s rising one ends, so no gap opens
// between them. Together they last 0.17 s, and the whoosh spans the first 0.16 s.
Signal BubbleSounds::Swap() {
    Signal out = Palette::Chirp(600.0, 900.0, 0.06, 0.08);
    out.MixIn(Palette::Chirp(900.0, 620.0, 0.06, 0.1), 0.07, 0.9f);
    out.MixIn(Palette::Whoosh(800.0, 1800.0, 0.16, 202), 0.0, 0.25f);
    return out;
}

Signal BubbleSounds::Bounce() {
    Signal out = Palette::Chirp(600.0, 300.0, 0.08, 0.14, Waveform::Triangle);
    out.MixIn(Palette::Mallet(900.0, 0.06), 0.0, 0.3f);
    return out;
}

Signal BubbleSounds::BounceHit() {
    Signal out = Palette::Thump(260.0, 140.0, 0.16);
    out.MixIn(Palette::Rumble(1500.0, 400.0, 0.05, 203), 0.0, 0.3f);
    return out;
}

Signal BubbleSounds::Pop() {
    // A real bubble pops with a quick upward sweep; the noise is the film tearing.
    Signal out = Palette::Chirp(350.0, 1400.0, 0.03, 0.1);
    NoiseParams film;
    film.center = 2500.0;
    film.q = 1.2;
    // The three times add up to 0.002 + 0.012 + 0.006 = 0.02 s, the length set below; change them
    // together.
    film.env = Adsr::Percussive(0.002, 0.012, 0.006);
    film.seconds = 0.02;
    film.seed = 204;
    out.MixIn(NoiseVoice::Render(film), 0.0, 0.4f);
    return out;
}

Signal BubbleSounds::MetalPop() {
    Signal out = Palette::Bell(1760.0, 0.38, 1.41, 3.0);
    out.MixIn(Palette::Bell(2661.0, 0.3, 2.76, 2.0), 0.005, 0.5f);
    out.MixIn(Pop(), 0.0, 0.5f);
    return out;
}

Signal BubbleSounds::SpikePop() {
    Signal out = Pop();
    out.MixIn(Palette::Chirp(1200.0, 500.0, 0.12, 0.16, Waveform::Triangle), 0.02, 0.6f);
    CrackleParams crackle;
    crackle.seconds = 0.2;
    crackle.startRate = 120.0;
    crackle.endRate = 10.0;
    // Tone and spread keep the CrackleParams defaults here, so editing those defaults changes this
    // sound.
    crackle.seed = 205;
    // The crackle ends last, at about 0.21 s against 0.18 s for the chirp.
    out.MixIn(CrackleVoice::Render(crackle), 0.01, 0.35f);
    return out;
}

Signal BubbleSounds::SpikeHit() {
    Signal out = Palette::Bell(2400.0, 0.28, 3.17, 3.5);
    out.MixIn(Palette::Tick(0.08, 206), 0.0, 0.3f);
    out.MixIn(Palette::Thump(400.0, 250.0, 0.06), 0.0, 0.3f);
    return out;
}

Signal BubbleSounds::BubbleLand() {
    Signal out = Palette::Chirp(180.0, 320.0, 0.04, 0.14);
    out.MixIn(Palette::Rumble(800.0, 500.0, 0.03, 207), 0.0, 0.25f);
    return out;
}

Signal BubbleSounds::MorphChange() {
    ToneParams warble;
    warble.pitch = Sweep(500.0, 1500.0, 0.35);
    warble.vibratoHz = 12.0;
    warble.vibratoCents = 60.0;
    warble.env = Adsr(0.03, 0.3, 0.4, 0.08);
    warble.seconds = 0.42;
    Signal out = ToneVoice::Render(warble);
    // Scaled before the arpeggio goes in, so that only the warble gets quieter.
    out.Scale(0.6f);
    // The notes start at 0.08, 0.15 and 0.22 s; the last rings to 0.47 s, past the end of the 0.42
    // s warble.
    out.MixIn(Palette::Arpeggio({84, 88, 91}, 0.07, 0.25), 0.08, 0.5f);
    return out;
}

Signal BubbleSounds::Drop() {
    ToneParams fall;
    fall.pitch = Sweep(900.0, 350.0, 0.25);
    fall.vibratoHz = 9.0;
    fall.vibratoCents = 20.0;
    fall.env = Adsr(0.01, 0.25, 0.3, 0.06);
    fall.seconds = 0.32;
    Signal out = ToneVoice::Render(fall);
    // The whoosh is as long as the pitch glide, 0.25 s, so both finish falling together.
    out.MixIn(Palette::Whoosh(2500.0, 900.0, 0.25, 208), 0.0, 0.15f);
    return out;
}

}  // namespace sfx
