/*
 * Makes the reward sounds mainly from Palette bells, struck singly, in pairs or as arpeggios, with
 * a quieter tone, whoosh or chirp behind some of them. Only Combo takes input, and it picks its
 * notes from a fixed table.
 */
#include "RewardSounds.h"

#include <algorithm>

#include "../dsp/ToneVoice.h"
#include "Palette.h"

namespace sfx {

Signal RewardSounds::LanternTap() {
    Signal out = Palette::Bell(1320.0, 0.18, 2.0, 1.5);
    out.MixIn(Palette::Mallet(1320.0, 0.08), 0.0, 0.4f);
    return out;
}

Signal RewardSounds::LanternFill() {
    Signal out = Palette::Arpeggio({84, 88, 91, 96}, 0.06, 0.28);
    out.MixIn(Palette::Whoosh(800.0, 4000.0, 0.35, 401), 0.0, 0.2f);
    return out;
}

Signal RewardSounds::LanternFull() {
    // Steps of 0.015 s are so short that the three bells blend into one strummed chord.
    Signal out = Palette::Arpeggio({84, 88, 91}, 0.015, 0.6, 3.5);
    ToneParams shimmer;
    shimmer.pitch = Palette::Hz(96);
    shimmer.vibratoHz = 9.0;
    shimmer.vibratoCents = 15.0;
    shimmer.env = Adsr(0.08, 0.3, 0.3, 0.2);
    shimmer.seconds = 0.65;
    out.MixIn(ToneVoice::Render(shimmer), 0.05, 0.2f);
    return out;
}

Signal RewardSounds::KitUnlock() {
    Signal out = Palette::Mallet(2500.0, 0.04);
    // Softens the click alone, before the arpeggio is mixed in.
    out.Scale(0.6f);
    out.MixIn(Palette::Arpeggio({79, 84, 88, 91}, 0.05, 0.3), 0.04);
    out.MixIn(Palette::Chirp(700.0, 1200.0, 0.1, 0.2), 0.22, 0.25f);
    return out;
}

Signal RewardSounds::Combo(int level) {
    // Pentatonic pairs, each a step up the scale from the last.
    static const int kPairs[4][2] = {{84, 88}, {86, 91}, {88, 93}, {91, 96}};
    // Levels outside 1 to 4 use the nearest end, so 0 reads row 0 and 9 reads row 3, and the index
    // stays within the table.
    const int i = std::clamp(level, 1, 4) - 1;
    Signal out = Palette::Bell(Palette::Hz(kPairs[i][0]), 0.35);
    out.MixIn(Palette::Bell(Palette::Hz(kPairs[i][1]), 0.35), 0.06, 0.9f);
    if (i == 3) out.MixIn(Palette::Arpeggio({96, 100, 103, 108}, 0.04, 0.2), 0.12, 0.35f);
    return out;
}

}  // namespace sfx
