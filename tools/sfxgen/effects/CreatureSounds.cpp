/*
 * Gives most of the characters a sung voice by setting a pitch glide and two formants, the
 * resonances that make a vowel, and handing them to VocalVoice; the two death sounds use filtered
 * tones instead. Two-part calls copy the first parameter block and override some fields, so an
 * edit to the first part can also change the second.
 */
#include "CreatureSounds.h"

#include "../dsp/ToneVoice.h"
#include "../dsp/VocalVoice.h"
#include "Palette.h"

namespace sfx {

namespace {

// One syllable of the badboon's laugh; "hee" is a closed vowel, "haa" an open one.
Signal Syllable(double pitch, bool open, double seconds) {
    // The pitch falls from 8% above the given note to 8% below it: 520 Hz glides from 561.6 to
    // 478.4 Hz. Decay and release are shares of the length, so short and long syllables fade
    // alike.
    VocalParams params;
    params.pitch = Sweep(pitch * 1.08, pitch * 0.92, seconds);
    params.formant1 = open ? 750.0 : 330.0;
    params.formant2 = open ? 1200.0 : 2300.0;
    params.vibratoCents = 0.0;
    params.breath = 0.2;
    params.env = Adsr(0.012, seconds * 0.6, 0.3, seconds * 0.3);
    params.seconds = seconds;
    return VocalVoice::Render(params);
}

}  // namespace

Signal CreatureSounds::BadboonLaugh() {
    Signal out;
    const double pitches[4] = {520.0, 490.0, 460.0, 400.0};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        // Syllables start at 0, 0.14, 0.28 and 0.42 s. The first three last 0.11 s, which leaves a
        // 0.03 s gap after each; the last is open, twice as long and ends at 0.64 s.
        out.MixIn(Syllable(pitches[i], last, last ? 0.22 : 0.11), 0.14 * i);
    }
    return out;
}

Signal CreatureSounds::BadboonHit() {
    // The thump only marks the blow; the voice carries the loudness, so the peak stays tame.
    Signal out = Palette::Thump(500.0, 180.0, 0.12);
    // Must come before the mixing below, or the mallet and the voice would be halved too.
    out.Scale(0.5f);
    out.MixIn(Palette::Mallet(300.0, 0.15), 0.0, 0.3f);
    VocalParams oof;
    oof.pitch = Sweep(260.0, 170.0, 0.2);
    oof.formant1 = 500.0;
    oof.formant2 = 900.0;
    oof.env = Adsr(0.01, 0.15, 0.4, 0.06);
    oof.seconds = 0.22;
    out.MixIn(VocalVoice::Render(oof), 0.08, 1.0f);
    return out;
}

Signal CreatureSounds::MamaHappy() {
    VocalParams woo;
    woo.pitch = Sweep(350.0, 520.0, 0.16);
    woo.formant1 = Sweep(350.0, 650.0, 0.16);
    woo.formant2 = Sweep(800.0, 1150.0, 0.16);
    woo.vibratoHz = 6.0;
    woo.vibratoCents = 30.0;
    woo.env = Adsr(0.02, 0.1, 0.8, 0.05);
    woo.seconds = 0.2;
    // The copy keeps both formant glides and the vibrato. Those glides still take 0.16 s, although
    // the pitch glide set below takes 0.2 s.
    VocalParams hoo = woo;
    hoo.pitch = Sweep(450.0, 720.0, 0.2);
    hoo.seconds = 0.3;
    hoo.env = Adsr(0.02, 0.15, 0.7, 0.1);
    Signal out = VocalVoice::Render(woo);
    // Starting at 0.22 s leaves a 0.02 s breath after the 0.2 s first call.
    out.MixIn(VocalVoice::Render(hoo), 0.22);
    out.MixIn(Palette::Bell(Palette::Hz(96), 0.3), 0.3, 0.12f);
    return out;
}

Signal CreatureSounds::MamaSad() {
    VocalParams aww;
    aww.pitch = Sweep(500.0, 330.0, 0.6);
    aww.formant1 = Sweep(720.0, 500.0, 0.6);
    aww.formant2 = Sweep(1100.0, 800.0, 0.6);
    aww.vibratoHz = 5.0;
    aww.vibratoCents = 40.0;
    aww.env = Adsr(0.04, 0.3, 0.7, 0.2);
    aww.seconds = 0.75;
    return VocalVoice::Render(aww);
}

Signal CreatureSounds::KitCry() {
    VocalParams mew;
    mew.pitch = Sweep(700.0, 900.0, 0.2);
    mew.formant1 = 420.0;
    mew.formant2 = Sweep(2200.0, 1600.0, 0.2);
    mew.vibratoHz = 7.0;
    mew.vibratoCents = 40.0;
    mew.env = Adsr(0.02, 0.1, 0.7, 0.05);
    mew.seconds = 0.2;
    // Only pitch, second formant, envelope and length change below; the first formant and the
    // vibrato carry over from the mew.
    VocalParams whimper = mew;
    whimper.pitch = Sweep(900.0, 600.0, 0.3);
    whimper.formant2 = Sweep(2000.0, 1000.0, 0.3);
    whimper.env = Adsr(0.02, 0.2, 0.5, 0.1);
    whimper.seconds = 0.32;
    Signal out = VocalVoice::Render(mew);
    out.MixIn(VocalVoice::Render(whimper), 0.25);
    return out;
}

Signal CreatureSounds::DeathActive() {
    ToneParams moan;
    moan.wave = Waveform::Triangle;
    moan.pitch = Sweep(240.0, 110.0, 0.5);
    moan.detuneCents = 25.0;
    moan.vibratoHz = 7.0;
    moan.vibratoCents = 50.0;
    moan.lowpassHz = 1200.0;
    moan.env = Adsr(0.03, 0.3, 0.5, 0.15);
    moan.seconds = 0.6;
    Signal out = ToneVoice::Render(moan);
    // At 330 Hz the bell is below the 1200 Hz point where Palette::Bell starts to soften its
    // strike, so the index of 1.5 is used in full.
    out.MixIn(Palette::Bell(330.0, 0.5, 1.41, 1.5), 0.0, 0.35f);
    out.MixIn(Palette::Whoosh(600.0, 200.0, 0.5, 301), 0.0, 0.3f);
    return out;
}

Signal CreatureSounds::DeathHit() {
    Signal out = Palette::Thump(180.0, 60.0, 0.25);
    out.MixIn(Palette::Rumble(600.0, 200.0, 0.15, 302), 0.0, 0.4f);
    ToneParams buzz;
    buzz.wave = Waveform::Square;
    buzz.pitch = Sweep(150.0, 80.0, 0.25);
    // A square wave has strong odd overtones. At 150 Hz the third one, 450 Hz, is already above
    // this cut-off, which keeps the buzz dull.
    buzz.lowpassHz = 400.0;
    buzz.env = Adsr::Percussive(0.005, 0.25, 0.05);
    buzz.seconds = 0.32;
    out.MixIn(ToneVoice::Render(buzz), 0.02, 0.4f);
    return out;
}

}  // namespace sfx
