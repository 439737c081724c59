/*
 * Builds the longer sweeps from noise, crackle, plucked strings, tones and voice, mixed onto one
 * signal by start time and gain. Vine and Water scatter small sounds using draws from a
 * NoiseSource that each call creates with a fixed seed, so the number and order of draws shape the
 * result. The other recipes use fixed times.
 */
#include "ElementSounds.h"

#include "../dsp/CrackleVoice.h"
#include "../dsp/NoiseSource.h"
#include "../dsp/PluckString.h"
#include "../dsp/ToneVoice.h"
#include "../dsp/VocalVoice.h"
#include "Palette.h"

namespace sfx {

Signal ElementSounds::Vine() {
    Signal out;
    NoiseSource random(501);
    for (int i = 0; i < 6; ++i) {  // leaves rustling in little gusts
        // A draw of 0.5 starts a gust at 0.245 s. Seeds 510 to 515 give every gust its own noise,
        // and a q below the Whoosh default widens the band.
        out.MixIn(Palette::Whoosh(2200.0, 3200.0, 0.08, 510 + i, 0.6), 0.02 + 0.45 * random.Uniform(), 0.35f);
    }
    const int notes[4] = {67, 72, 76, 79};  // G4 C5 E5 G5, a growing woody climb
    for (int i = 0; i < 4; ++i) {
        PluckParams pluck;
        pluck.freqHz = Palette::Hz(notes[i]);
        pluck.seconds = 0.35;
        pluck.decaySeconds = 0.3;
        pluck.brightness = 0.3;
        pluck.seed = 520 + i;
        // Plucks start 0.07 s apart but last 0.35 s, so they ring over one another; the last ends
        // at 0.56 s.
        out.MixIn(PluckString::Render(pluck), 0.07 * i);
    }
    return out;
}

Signal ElementSounds::Fire() {
    Signal out = Palette::Whoosh(600.0, 2500.0, 0.65, 502, 0.6);
    out.MixIn(Palette::Rumble(400.0, 200.0, 0.6, 503), 0.0, 0.6f);
    CrackleParams crackle;
    crackle.seconds = 0.65;
    crackle.startRate = 80.0;
    crackle.endRate = 10.0;
    crackle.toneHz = 2200.0;
    crackle.seed = 504;
    out.MixIn(CrackleVoice::Render(crackle), 0.03, 0.5f);
    return out;
}

Signal ElementSounds::Sun() {
    Signal out;
    for (int midi : {72, 76, 79}) {  // a warm C major swell
        ToneParams tone;
        tone.wave = Waveform::Triangle;
        tone.pitch = Palette::Hz(midi);
        tone.detuneCents = 8.0;
        tone.lowpassHz = 3000.0;
        tone.env = Adsr(0.12, 0.3, 0.6, 0.25);
        tone.seconds = 0.75;
        // Three voices start together, so each is turned down: 3 x 0.35 keeps their sum near the
        // level of one.
        out.MixIn(ToneVoice::Render(tone), 0.0, 0.35f);
    }
    out.MixIn(Palette::Bell(Palette::Hz(91), 0.5), 0.1, 0.3f);
    out.MixIn(Palette::Bell(Palette::Hz(96), 0.45), 0.2, 0.25f);
    out.MixIn(Palette::Chirp(2500.0, 5000.0, 0.4, 0.45), 0.15, 0.06f);
    return out;
}

Signal ElementSounds::Water() {
    Signal out = Palette::Whoosh(3000.0, 600.0, 0.3, 505, 0.7);
    NoiseSource random(506);
    for (int i = 0; i < 7; ++i) {  // bubbles rising after the splash
        // Drawn into a variable because the chirp needs it twice, and because it fixes the order
        // of the draws: pitch first, then start time. Two draws inside one call's arguments could
        // run in either order. A draw of 0.5 gives 650 Hz, rising to 1430 Hz.
        const double from = 400.0 + 500.0 * random.Uniform();
        out.MixIn(Palette::Chirp(from, from * 2.2, 0.03, 0.06), 0.12 + 0.4 * random.Uniform(), 0.35f);
    }
    return out;
}

Signal ElementSounds::Dragon1() {
    VocalParams roar;
    roar.pitch = Sweep(160.0, 110.0, 0.55);
    roar.formant1 = Sweep(600.0, 400.0, 0.55);
    roar.formant2 = Sweep(1000.0, 800.0, 0.55);
    roar.vibratoHz = 28.0;  // a fast wobble reads as a growl
    roar.vibratoCents = 80.0;
    roar.breath = 0.3;
    roar.env = Adsr(0.05, 0.3, 0.6, 0.15);
    roar.seconds = 0.65;
    Signal out = VocalVoice::Render(roar);
    out.MixIn(Palette::Rumble(900.0, 300.0, 0.6, 507), 0.0, 0.3f);
    return out;
}

Signal ElementSounds::Dragon2() {
    Signal out = Palette::Whoosh(400.0, 1600.0, 0.75, 508, 0.5);
    out.MixIn(Palette::Rumble(500.0, 150.0, 0.7, 509), 0.0, 0.5f);
    CrackleParams crackle;
    crackle.seconds = 0.7;
    crackle.startRate = 50.0;
    crackle.endRate = 20.0;
    crackle.toneHz = 1800.0;
    crackle.seed = 511;
    // The crackle thins only from 50 to 20 and runs to about 0.8 s, so it is still going when the
    // 0.75 s whoosh has faded.
    out.MixIn(CrackleVoice::Render(crackle), 0.1, 0.4f);
    return out;
}

}  // namespace sfx
