/*
 * Builds brief interface sounds, mostly from Palette mallets and bells, with quiet ticks, chirps
 * or noise on top. Coin sets up its own tones because it needs two square-wave notes that share a
 * timbre.
 */
#include "UiSounds.h"

#include "../dsp/ToneVoice.h"
#include "Palette.h"

namespace sfx {

Signal UiSounds::ButtonTap() {
    Signal out = Palette::Mallet(1400.0, 0.09);
    out.MixIn(Palette::Tick(0.02, 101), 0.0, 0.12f);
    return out;
}

Signal UiSounds::ButtonRelease() {
    Signal out = Palette::Chirp(520.0, 880.0, 0.06, 0.12);
    out.MixIn(Palette::Mallet(880.0, 0.1), 0.0, 0.4f);
    return out;
}

Signal UiSounds::PopupAppear() {
    Signal out = Palette::Whoosh(500.0, 3000.0, 0.3, 102);
    // Halves the whoosh before the bells join, so they stand out over it.
    out.Scale(0.5f);
    out.MixIn(Palette::Bell(Palette::Hz(88), 0.3), 0.08, 0.6f);  // E6
    out.MixIn(Palette::Bell(Palette::Hz(95), 0.3), 0.14, 0.5f);  // B6
    return out;
}

Signal UiSounds::Touched() {
    Signal out = Palette::Mallet(780.0, 0.1);
    out.MixIn(Palette::Mallet(1170.0, 0.06), 0.0, 0.3f);
    return out;
}

Signal UiSounds::Arrow() {
    Signal out = Palette::Mallet(2000.0, 0.05);
    out.MixIn(Palette::Tick(0.012, 103), 0.0, 0.08f);
    return out;
}

Signal UiSounds::Coin() {
    ToneParams first;
    first.wave = Waveform::Square;
    first.pitch = Palette::Hz(83);  // B5
    first.env = Adsr(0.002, 0.0, 1.0, 0.01);
    first.seconds = 0.08;
    first.lowpassHz = 3000.0;
    // Copying keeps the square wave and the 3000 Hz cut-off, so both notes sound like one
    // instrument; only pitch, envelope and length differ.
    ToneParams second = first;
    second.pitch = Palette::Hz(88);  // E6
    second.env = Adsr::Percussive(0.002, 0.32, 0.04);
    second.seconds = 0.36;
    Signal out = ToneVoice::Render(first);
    // The second note starts at 0.07 s, overlapping the last 0.01 s of the first, which is the
    // length of its release.
    out.MixIn(ToneVoice::Render(second), 0.07);
    out.MixIn(Palette::Bell(Palette::Hz(100), 0.25), 0.07, 0.15f);  // E7 glint
    return out;
}

Signal UiSounds::TallyStar() {
    Signal out = Palette::Bell(Palette::Hz(91), 0.5);             // G6
    out.MixIn(Palette::Bell(Palette::Hz(96), 0.45), 0.03, 0.8f);  // C7
    Signal shimmer = Palette::Chirp(2000.0, 4000.0, 0.2, 0.25);
    // At a gain of 0.12 the rising chirp only adds sparkle behind the bells.
    out.MixIn(shimmer, 0.02, 0.12f);
    return out;
}

}  // namespace sfx
