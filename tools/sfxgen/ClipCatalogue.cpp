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

ClipEntry Fx(std::string name, std::string field, std::function<Signal()> render, double trimDb = 0.0) {
    return {std::move(name), std::move(field), ClipRole::Effect, trimDb, std::move(render), {}};
}

ClipEntry Music(std::string name, std::string field, std::function<StereoSignal()> render) {
    return {std::move(name), std::move(field), ClipRole::Music, 0.0, {}, std::move(render)};
}

std::vector<ClipEntry> Build() {
    // Taps and ticks repeat constantly, so they sit a little under the rest.
    return {
        Fx("explosion", "sfxExplosion", BlastSounds::Explosion),
        Fx("button_tap", "sfxButtonTap", UiSounds::ButtonTap, -3.0),
        Fx("button_release", "sfxButtonRelease", UiSounds::ButtonRelease, -3.0),
        Fx("bomb", "sfxBomb", BlastSounds::Bomb),
        Fx("coin", "sfxCoin", UiSounds::Coin, -2.0),
        Fx("swap", "sfxSwap", BubbleSounds::Swap, -2.0),
        Fx("touched", "sfxTouched", UiSounds::Touched, -3.0),
        Fx("drop", "sfxDrop", BubbleSounds::Drop, -2.0),
        Fx("ready_go", "sfxReadyGo", JingleSounds::ReadyGo),
        Fx("throw", "sfxThrow", BubbleSounds::Throw, -2.0),
        Fx("pop", "sfxPop", BubbleSounds::Pop, -2.0),
        Fx("metal_pop", "sfxMetalPop", BubbleSounds::MetalPop, -2.0),
        Fx("spike_pop", "sfxSpikePop", BubbleSounds::SpikePop, -2.0),
        Fx("spike_hit", "sfxSpikeHit", BubbleSounds::SpikeHit, -2.0),
        Fx("arrow", "sfxArrow", UiSounds::Arrow, -6.0),
        Fx("bounce", "sfxBounce", BubbleSounds::Bounce, -3.0),
        Fx("bounce_hit", "sfxBounceHit", BubbleSounds::BounceHit, -3.0),
        Fx("bubble_land", "sfxBubbleLand", BubbleSounds::BubbleLand, -3.0),
        Fx("morph_change", "sfxMorphChange", BubbleSounds::MorphChange),
        Fx("tally_star", "sfxTallyStar", UiSounds::TallyStar),
        Fx("popup_appear", "sfxPopupApprear", UiSounds::PopupAppear, -2.0),
        Fx("victory1", "sfxVictory1", JingleSounds::Victory1),
        Fx("victory2", "sfxVictory2", JingleSounds::Victory2),
        Fx("victory", "sfxVictory3", JingleSounds::Victory3),
        Fx("failed", "sfxFailed1", JingleSounds::Failed1),
        Fx("failed2", "sfxFailed2", JingleSounds::Failed2),
        Fx("badboon_laugh", "sfxBadBoonLaugh", CreatureSounds::BadboonLaugh),
        Fx("badboon_hit", "sfxBadBoonHit", CreatureSounds::BadboonHit),
        Fx("death_active", "sfxDeathActive", CreatureSounds::DeathActive),
        Fx("death_hit", "sfxDeathHit", CreatureSounds::DeathHit),
        Fx("mama_happy", "sfxMama[0]", CreatureSounds::MamaHappy),
        Fx("mama_sad", "sfxMama[1]", CreatureSounds::MamaSad),
        Fx("lantern_tap", "sfxLantern[0]", RewardSounds::LanternTap, -2.0),
        Fx("lantern_fill", "sfxLantern[1]", RewardSounds::LanternFill),
        Fx("lantern_full", "sfxLantern[2]", RewardSounds::LanternFull),
        Fx("kit_cry", "sfxKits[0]", CreatureSounds::KitCry),
        Fx("kit_unlock", "sfxKits[1]", RewardSounds::KitUnlock),
        Fx("effect_vine", "sfxEffect[0]", ElementSounds::Vine),
        Fx("effect_fire", "sfxEffect[1]", ElementSounds::Fire),
        Fx("effect_sun", "sfxEffect[2]", ElementSounds::Sun),
        Fx("effect_water", "sfxEffect[3]", ElementSounds::Water),
        Fx("effect_dragon1", "sfxEffect[4]", ElementSounds::Dragon1),
        Fx("effect_dragon2", "sfxEffect[5]", ElementSounds::Dragon2),
        Fx("combo_1", "sfxCombo[0]", [] { return RewardSounds::Combo(1); }),
        Fx("combo_2", "sfxCombo[1]", [] { return RewardSounds::Combo(2); }),
        Fx("combo_3", "sfxCombo[2]", [] { return RewardSounds::Combo(3); }),
        Fx("combo_4", "sfxCombo[3]", [] { return RewardSounds::Combo(4); }),
        Fx("firework_burst", "sfxFirework[0]", BlastSounds::FireworkBurst),
        Fx("firework_shoot", "sfxFirework[1]", BlastSounds::FireworkShoot),
        Music("music_menu", "menuMusic", MenuTheme::Render),
        Music("music_game", "gameMusic", GameTheme::Render),
    };
}

}  // namespace

const std::vector<ClipEntry>& ClipCatalogue::All() {
    static const std::vector<ClipEntry> entries = Build();
    return entries;
}

const ClipEntry* ClipCatalogue::Find(const std::string& name) {
    for (const ClipEntry& e : All()) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

const char* ClipCatalogue::RoleName(ClipRole role) { return role == ClipRole::Music ? "music" : "effect"; }

}  // namespace sfx
