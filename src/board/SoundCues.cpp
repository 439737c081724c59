/*
 * Sends each cue to the installed player, or straight to the engine's audio when there is none.
 */
#include "board/SoundCues.h"

#include "platform/audio/Audio.h"

namespace {
// In the order of SoundCue; the names are the files in assets/audio (see clips.json).
constexpr const char* kDefaultClips[SoundCues::kCount] = {
    "button_tap", "button_release", "popup_appear", "victory", "failed", "tally_star", "ready_go",
    "swap", "throw", "bounce", "bounce_hit", "pop", "metal_pop", "spike_pop", "spike_hit",
    "bubble_land", "morph_change", "bomb", "badboon_laugh", "badboon_hit", "death_active",
    "death_hit", "lantern_tap", "lantern_fill", "lantern_full", "mama_happy", "mama_sad",
    "kit_cry", "kit_unlock", "effect_vine", "effect_fire", "effect_sun", "effect_water",
    "effect_dragon1", "effect_dragon2", "combo_1", "combo_2", "combo_3", "combo_4",
    "firework_burst", "firework_shoot",
};
}  // namespace

void SoundCues::Play(SoundCue cue) {
    if (player) player(cue);
    else Audio::PlayOneShot(DefaultClip(cue));
}

// The cue's number is the index into the table, so a cue added in the middle of SoundCue needs its
// clip at the same place, or later cues play the wrong one. Numbers outside the table get an empty
// name.
const char* SoundCues::DefaultClip(SoundCue cue) {
    const int i = static_cast<int>(cue);
    return i >= 0 && i < kCount ? kDefaultClips[i] : "";
}
