/*
 * Holds the table that ties each clip's file name to the code that renders it and to the audio
 * manager's field and operation for it. Build makes the table through two helpers, Fx and Music,
 * which fill the unused members so that an entry carries one renderer, matching its role. All
 * builds the table on its first call and then hands out the same one, and Find searches it by
 * name. Nothing is rendered here: entries hold functions, so the work is done only when a caller
 * invokes one.
 */
#include "ClipCatalogue.h"

#include "effects/BlastSounds.h"
#include "effects/BubbleSounds.h"
#include "effects/CreatureSounds.h"
#include "effects/ElementSounds.h"
#include "effects/JingleSounds.h"
#include "effects/RewardSounds.h"
#include "effects/UiSounds.h"
#include "music/GameTheme.h"
#include "music/MenuTheme.h"

namespace sfx {

namespace {

// Makes an effect entry. Its music function stays empty and must not be called, because an empty
// std::function throws. trimDb shifts the loudness target: with ClipMastering's -15 dB, a trim of
// -3 aims at -18 dB. The initialiser is positional, so its order must follow the members of
// ClipEntry.
ClipEntry Fx(std::string name, std::string field, std::string operation, std::function<Signal()> render,
             double trimDb = 0.0) {
    return {std::move(name), std::move(field), std::move(operation), "", ClipRole::Effect, trimDb, std::move(render), {}};
}

// Makes a music entry, with a stereo renderer and an empty effect function. There is no trim
// parameter because ClipMastering::FinishMusic takes none. The Music role also makes ClipManifest
// mark the clip as a loop.
ClipEntry Music(std::string name, std::string field, std::string sceneField, std::function<StereoSignal()> render) {
    return {std::move(name), std::move(field), "", std::move(sceneField), ClipRole::Music, 0.0, {}, std::move(render)};
}

// Names must be unique: Find returns the first match and the manifest uses the name as its key.
// Name and field need not agree, as victory sits in sfxVictory3 and is played by Win. The Combo
// entries use lambdas because their renderer needs a number from 1 to 4, while the indexes in
// their fields start at 0.
std::vector<ClipEntry> Build() {
    // Taps and ticks repeat constantly, so they sit a little under the rest. Clips with no
    // operation are held by the manager but never played; sfxBomb, not sfxExplosion, is what
    // the Explosion operation plays.
    return {
        Fx("explosion", "sfxExplosion", "", BlastSounds::Explosion),
        Fx("button_tap", "sfxButtonTap", "TapButton", UiSounds::ButtonTap, -3.0),
        Fx("button_release", "sfxButtonRelease", "ReleaseButton", UiSounds::ButtonRelease, -3.0),
        Fx("bomb", "sfxBomb", "Explosion", BlastSounds::Bomb),
        Fx("coin", "sfxCoin", "", UiSounds::Coin, -2.0),
        Fx("swap", "sfxSwap", "Swap", BubbleSounds::Swap, -2.0),
        Fx("touched", "sfxTouched", "", UiSounds::Touched, -3.0),
        Fx("drop", "sfxDrop", "", BubbleSounds::Drop, -2.0),
        Fx("ready_go", "sfxReadyGo", "ReadyGo", JingleSounds::ReadyGo),
        Fx("throw", "sfxThrow", "Throw", BubbleSounds::Throw, -2.0),
        Fx("pop", "sfxPop", "Pop", BubbleSounds::Pop, -2.0),
        Fx("metal_pop", "sfxMetalPop", "MetaPop", BubbleSounds::MetalPop, -2.0),
        Fx("spike_pop", "sfxSpikePop", "SpikePop", BubbleSounds::SpikePop, -2.0),
        Fx("spike_hit", "sfxSpikeHit", "SpikeHit", BubbleSounds::SpikeHit, -2.0),
        Fx("arrow", "sfxArrow", "", UiSounds::Arrow, -6.0),
        Fx("bounce", "sfxBounce", "Bounce", BubbleSounds::Bounce, -3.0),
        Fx("bounce_hit", "sfxBounceHit", "BounceHit", BubbleSounds::BounceHit, -3.0),
        Fx("bubble_land", "sfxBubbleLand", "Land", BubbleSounds::BubbleLand, -3.0),
        Fx("morph_change", "sfxMorphChange", "MorphChange", BubbleSounds::MorphChange),
        Fx("tally_star", "sfxTallyStar", "TallyStar", UiSounds::TallyStar),
        Fx("popup_appear", "sfxPopupApprear", "PopupApprear", UiSounds::PopupAppear, -2.0),
        Fx("victory1", "sfxVictory1", "", JingleSounds::Victory1),
        Fx("victory2", "sfxVictory2", "", JingleSounds::Victory2),
        Fx("victory", "sfxVictory3", "Win", JingleSounds::Victory3),
        Fx("failed", "sfxFailed1", "Fail", JingleSounds::Failed1),
        Fx("failed2", "sfxFailed2", "", JingleSounds::Failed2),
        Fx("badboon_laugh", "sfxBadBoonLaugh", "BadBoonLaugh", CreatureSounds::BadboonLaugh),
        Fx("badboon_hit", "sfxBadBoonHit", "BadBoonHit", CreatureSounds::BadboonHit),
        Fx("death_active", "sfxDeathActive", "DeathActive", CreatureSounds::DeathActive),
        Fx("death_hit", "sfxDeathHit", "DeathHit", CreatureSounds::DeathHit),
        Fx("mama_happy", "sfxMama[0]", "MamaHappy", CreatureSounds::MamaHappy),
        Fx("mama_sad", "sfxMama[1]", "MamaSad", CreatureSounds::MamaSad),
        Fx("lantern_tap", "sfxLantern[0]", "LanternTap", RewardSounds::LanternTap, -2.0),
        Fx("lantern_fill", "sfxLantern[1]", "LanternFill", RewardSounds::LanternFill),
        Fx("lantern_full", "sfxLantern[2]", "LanternFull", RewardSounds::LanternFull),
        Fx("kit_cry", "sfxKits[0]", "Cry", CreatureSounds::KitCry),
        Fx("kit_unlock", "sfxKits[1]", "UnLockEnd", RewardSounds::KitUnlock),
        Fx("effect_vine", "sfxEffect[0]", "Vine", ElementSounds::Vine),
        Fx("effect_fire", "sfxEffect[1]", "Fire", ElementSounds::Fire),
        Fx("effect_sun", "sfxEffect[2]", "Sun", ElementSounds::Sun),
        Fx("effect_water", "sfxEffect[3]", "Water", ElementSounds::Water),
        Fx("effect_dragon1", "sfxEffect[4]", "Dragon1", ElementSounds::Dragon1),
        Fx("effect_dragon2", "sfxEffect[5]", "Dragon2", ElementSounds::Dragon2),
        Fx("combo_1", "sfxCombo[0]", "Combo1", [] { return RewardSounds::Combo(1); }),
        Fx("combo_2", "sfxCombo[1]", "Combo2", [] { return RewardSounds::Combo(2); }),
        Fx("combo_3", "sfxCombo[2]", "Combo3", [] { return RewardSounds::Combo(3); }),
        Fx("combo_4", "sfxCombo[3]", "Combo4", [] { return RewardSounds::Combo(4); }),
        Fx("firework_burst", "sfxFirework[0]", "Burst", BlastSounds::FireworkBurst),
        Fx("firework_shoot", "sfxFirework[1]", "Shoot", BlastSounds::FireworkShoot),
        Music("music_menu", "menuMusic", "", MenuTheme::Render),
        Music("music_game", "gameMusic", "gamebackgroundMusic", GameTheme::Render),
    };
}

}  // namespace

const std::vector<ClipEntry>& ClipCatalogue::All() {
    // Built once; later calls return the same vector, so pointers from Find stay valid while the
    // program runs.
    static const std::vector<ClipEntry> entries = Build();
    return entries;
}

// Compares whole names, case included, and returns null when none matches; the caller does not own
// the result.
const ClipEntry* ClipCatalogue::Find(const std::string& name) {
    for (const ClipEntry& e : All()) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

const char* ClipCatalogue::RoleName(ClipRole role) { return role == ClipRole::Music ? "music" : "effect"; }

}  // namespace sfx
