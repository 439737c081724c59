/*
 * Stacks a few rendered layers into each boom or firework: a falling thump or a rising tone gives
 * the body, and noise or crackle is mixed over it at a start time in seconds and a gain. The
 * recipes are static and share no state. Every noise layer here has its own fixed seed.
 */
#include "BlastSounds.h"

#include "../dsp/CrackleVoice.h"
#include "../dsp/NoiseVoice.h"
#include "../dsp/ToneVoice.h"
#include "Palette.h"

namespace sfx {

Signal BlastSounds::Bomb() {
    Signal out = Palette::Thump(140.0, 45.0, 0.45);
    out.MixIn(Palette::Rumble(2500.0, 200.0, 0.5, 601), 0.0, 0.7f);
    out.MixIn(Palette::Tick(0.02, 602), 0.0, 0.08f);
    return out;
}

Signal BlastSounds::Explosion() {
    Signal out = Palette::Thump(110.0, 35.0, 0.75);
    out.MixIn(Palette::Rumble(1800.0, 150.0, 0.9, 603), 0.0, 0.8f);
    CrackleParams debris;
    debris.seconds = 0.7;
    debris.startRate = 40.0;
    debris.endRate = 5.0;
    debris.toneHz = 1500.0;
    debris.spreadHz = 800.0;
    debris.seed = 604;
    // The debris runs from 0.1 s to about 0.8 s, inside the 0.9 s rumble.
    out.MixIn(CrackleVoice::Render(debris), 0.1, 0.3f);
    return out;
}

Signal BlastSounds::FireworkShoot() {
    ToneParams whistle;
    whistle.pitch = Sweep(700.0, 2000.0, 0.45);
    whistle.vibratoHz = 14.0;
    whistle.vibratoCents = 12.0;
    // No decay and a full sustain hold the whistle level while its pitch climbs.
    whistle.env = Adsr(0.02, 0.0, 1.0, 0.1);
    whistle.seconds = 0.5;
    Signal out = ToneVoice::Render(whistle);
    out.Scale(0.5f);
    NoiseParams hiss;
    hiss.center = Sweep(3000.0, 6000.0, 0.45);
    hiss.q = 0.7;
    hiss.env = Adsr(0.03, 0.4, 0.2, 0.08);
    hiss.seconds = 0.5;
    hiss.seed = 605;
    out.MixIn(NoiseVoice::Render(hiss), 0.0, 0.1f);
    return out;
}

Signal BlastSounds::FireworkBurst() {
    Signal out = Palette::Thump(300.0, 80.0, 0.15);
    out.MixIn(Palette::Rumble(3000.0, 500.0, 0.3, 606), 0.0, 0.6f);
    CrackleParams sparkle;
    sparkle.seconds = 0.6;
    sparkle.startRate = 120.0;
    sparkle.endRate = 0.0;
    sparkle.toneHz = 3500.0;
    sparkle.spreadHz = 2000.0;
    sparkle.seed = 607;
    // At 0.05 + 0.6 s the sparkle outlasts the 0.3 s rumble, thinning from 120 to 0.
    out.MixIn(CrackleVoice::Render(sparkle), 0.05, 0.45f);
    return out;
}

}  // namespace sfx
