/*
 * Takes a lantern from tap to use and back to empty. UseBottle turns away a refused tap, then
 * splits on the water level: a part-filled lantern goes to the store popup, a full one through
 * CheckValid to StartUse. StartUse marks the lantern in EffectID, puts the controller in
 * USINGLANTERN and starts UseBottleInside, which hands the use id to the loaded bubble. The level
 * read by Fill is the water image's fillAmount, so Reset empties a lantern just by lowering that.
 * Filling and draining are timed routines too, holding their objects as references that are tested
 * again after waits.
 */
#include "powerups/Bottle.h"

#include <algorithm>

#include "board/SoundCues.h"
#include "board/catalogue/BubblePrefabManager.h"
#include "board/catalogue/SpriteManager.h"
#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/IBoosterManager.h"
#include "gameplay/ITutorialController.h"
#include "gameplay/LanternKinds.h"
#include "level/GlobalData.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "powerups/BoosterManager.h"
#include "powerups/LanternParticle.h"
#include "powerups/ScreenSpace.h"

namespace {

void Show(GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

void PlaceOn(GameObject* obj, GameObject* at) {
    if (obj && at) ScreenSpace::PlaceAt(*obj, ScreenSpace::WorldPoint(*at));
}

// A missing target leaves the object where it last stood, and it is still shown.
void ShowAt(GameObject* obj, GameObject* at) {
    PlaceOn(obj, at);
    Show(obj, true);
}

}  // namespace

// Member pointers let one piece of code serve all four lanterns. A new row must keep the order of
// the tap types, because the type alone picks the row: type 3 reads row 2, the green one.
const Bottle::LanternFields& Bottle::FieldsOf(const LanternKind& kind) {
    static constexpr LanternFields kFields[LanternKinds::kCount] = {
        {&Bottle::bottleRed, &Bottle::redAnim, &Bottle::redWater, &Bottle::redEffect, &Bottle::ParticleRed,
         &Bottle::RedDrainExplosion},
        {&Bottle::bottleBlue, &Bottle::blueAnim, &Bottle::blueWater, &Bottle::blueEffect, &Bottle::ParticleBlue,
         &Bottle::BlueDrainExplosion},
        {&Bottle::bottleGreen, &Bottle::greenAnim, &Bottle::greenWater, &Bottle::greenEffect, &Bottle::ParticleGreen,
         &Bottle::GreenDrainExplosion},
        {&Bottle::bottleYellow, &Bottle::yellowAnim, &Bottle::yellowWater, &Bottle::yellowEffect,
         &Bottle::ParticleYellow, &Bottle::YellowDrainExplosion},
    };
    return kFields[kind.type - 1];  // tap types 1 to 4, in that order
}

// The pointers are bare and meant for use at once. Code that waits takes them as Ref or ObjectRef
// parameters instead.
Bottle::Parts Bottle::PartsOf(const LanternKind& kind) const {
    const LanternFields& f = FieldsOf(kind);
    return {(this->*f.bottle).get(),   (this->*f.anim).get(),     (this->*f.water).get(),
            (this->*f.effect).get(),   (this->*f.particle).get(), (this->*f.drain).get()};
}

void Bottle::ShowBottles() {
    for (const LanternKind& kind : LanternKinds::All()) {
        // A level fill of 0 means the level does not use this lantern, so it is left untouched.
        GameObject* lantern = kind.LevelFill() > 0 ? PartsOf(kind).bottle : nullptr;
        if (!lantern) continue;
        lantern->SetActive(true);
        ScreenSpace::LayOut(*lantern);  // a player that taps it finds it where it is shown
    }
}

void Bottle::AppearBottles() {
    for (const LanternKind& kind : LanternKinds::All())
        if (Animator* anim = kind.LevelFill() > 0 ? PartsOf(kind).anim : nullptr) anim->Play(kind.AppearAnim());
}

void Bottle::UpdateBottleStatus(int id, bool forced) {
    if (GameplayController* c = gamePlayController.get()) c->UpdateBottleStatus(id, forced);
}

bool Bottle::IsInPlay(int type) const {
    const LanternKind* kind = LanternKinds::ByType(type);
    return kind && kind->LevelFill() > 0;
}

// A lantern without a water image reads as empty, so a tap on it leads to the store offer and
// never to a use.
float Bottle::Fill(int type) const {
    const Image* water = Water(type);
    return water ? water->fillAmount : 0;
}

// The empty Parts for an unknown type lets Button, Water and Player return null without a check of
// their own.
Bottle::Parts Bottle::PartsOfType(int type) const {
    const LanternKind* kind = LanternKinds::ByType(type);
    return kind ? PartsOf(*kind) : Parts{};
}

GameObject* Bottle::Button(int type) const { return PartsOfType(type).bottle; }
Image* Bottle::Water(int type) const { return PartsOfType(type).water; }
Animator* Bottle::Player(int type) const { return PartsOfType(type).anim; }

// A missing controller counts as a refusal.
bool Bottle::Refuses() const {
    const GameplayController* c = gamePlayController.get();
    if (!c) return true;
    const int state = c->State();
    return state == GameplayController::LOSING || state == GameplayController::WINNING || c->isShooting;
}

// Tells whether a full lantern may load the bubble now: there must be a loaded bubble, no booster
// in use, and no earlier use of this lantern marked in EffectID.
bool Bottle::CheckValid(int type) {
    const LanternKind* kind = LanternKinds::ByType(type);
    const GameplayController* c = gamePlayController.get();
    if (!kind || !c || !c->_loadedBubble || c->State() == GameplayController::USINGBOOSTER) return false;
    if (Fill(type) < LanternKinds::FULL) return false;
    return (EffectID & kind->bit) == 0;  // each lantern once per shot, in any order
}

void Bottle::UseBottle(int type) {
    const LanternKind* kind = LanternKinds::ByType(type);
    if (!kind || Refuses()) return;
    SoundCues::Play(SoundCue::LanternTap);
    // The level is tested before CheckValid, so the offer to buy a fill also appears while no
    // bubble is loaded or a booster is in use.
    if (Fill(type) < LanternKinds::FULL) {
        OfferFill(*kind);
        return;
    }
    if (!CheckValid(type)) return;
    StartUse(*kind);
}

void Bottle::OfferFill(const LanternKind& kind) {
    const SpriteManager* sprites = SpriteManager::_instance;
    // A negative item would become a huge size_t here and fail the bounds tests below, as an item
    // past the end does; both give empty texts, and the icon then keeps its picture.
    const auto item = static_cast<size_t>(kind.storeItem);
    const std::string help = sprites && item < sprites->helps.size() ? sprites->helps[item] : std::string();
    const std::string desc = sprites && item < sprites->descs.size() ? sprites->descs[item] : std::string();
    if (Image* icon = BoosterIcon.get(); icon && !help.empty()) icon->SetSpriteName(help);
    // The lanterns know the play's boosters by their interface; the store is the bar's (a tap,
    // not a frame, pays for the cast).
    auto* manager = dynamic_cast<BoosterManager*>(booster.get());
    if (CartController* shop = manager ? manager->shop.get() : nullptr)
        shop->ShowBuyBoosterPopup(static_cast<Configurations::BoosterItem>(kind.storeItem),
                                  CoinManager::PriceOf(kind.storeItem), help, desc);
}

// Call only after CheckValid has passed: the controller and its loaded bubble are used here
// without a test.
void Bottle::StartUse(const LanternKind& kind) {
    const Parts parts = PartsOf(kind);
    PlaceOn(parts.effect, parts.bottle);
    StartRoutine(UseBottleInside(parts.effect, kind.useId, parts.anim, {}, parts.water, parts.particle,
                                 kind.DeactiveAnim()),
                 "UseBottleInside");
    GameplayController* c = gamePlayController.get();
    const Bubble* loaded = c->_loadedBubble.get();
    if (IBoosterManager* b = booster.get()) {
        const GameObject* showing = loaded->ShowingPart.get();
        b->UpdateColor(loaded->ID, showing ? showing->name : std::string(), kind.type);
    }
    c->SetState(GameplayController::USINGLANTERN);
    // Adding works as setting the bit only because CheckValid found it clear. A bit of 2 added
    // twice would give 4, a different bit.
    EffectID += kind.bit;
}

// Counted from the start, the glow shows at 0 s, the particle and the emptying begin at 0.45 s,
// the bubble takes the use id at 1.75 s, and at 2.8 s the effects are hidden and swapping is
// released.
Routine Bottle::UseBottleInside(ObjectRef obj, int ID, Ref<Animator> anim, ObjectRef /*light*/, Ref<Image> water,
                                ObjectRef particle, std::string deactive) {
    GameplayController* c = gamePlayController.get();
    // This stays set across all the waits until the matching call with false, so an early return
    // added between them would leave it on.
    if (c) c->SetBubbleSwapping(true);
    ShowAt(obj.get(), water ? water->gameObject() : nullptr);
    co_await Wait(USE_GLOW_TIME);
    ShowAt(particle.get(), water ? water->gameObject() : nullptr);
    if (anim) anim->Play(deactive);
    if (water) StartRoutine(Reset(water), "Reset");
    co_await Wait(USE_FLIGHT_TIME);
    // The controller is fetched again after the wait, since the bare pointer from before may no
    // longer be valid.
    c = gamePlayController.get();
    if (GameObject* loaded = c && c->_loadedBubble ? c->_loadedBubble->gameObject() : nullptr)
        ShowAt(lastEffect.get(), loaded);
    if (c) c->UpdateLoadedBubble(ID);
    co_await Wait(USE_LOAD_TIME);
    for (GameObject* shown : {obj.get(), particle.get(), lastEffect.get()}) Show(shown, false);
    c = gamePlayController.get();
    if (c) c->SetBubbleSwapping(false);
    ITutorialController* tutorial = c ? c->tutorial.get() : nullptr;
    if (!tutorial) co_return;
    // Each use counts down by one, and the tutorial step waits for 0: with 2 to go, the first use
    // leaves 1 and asks nothing, the second leaves 0 and goes on.
    tutorial->FillLantern -= 1;
    if (lastLevel != GlobalData::GetCurrentLevel() && !isShowed && tutorial->FillLantern <= 0)
        co_await AskForFullLanternTutorial();
}

Routine Bottle::AskForFullLanternTutorial() {
    co_await Wait(TUTORIAL_DELAY);
    const GameplayController* c = gamePlayController.get();
    if (ITutorialController* tutorial = c ? c->tutorial.get() : nullptr)
        tutorial->ShowTutorial(GlobalData::GetCurrentLevel(), TutorialAppear::laternIsFull);
}

// From a level of 1 this takes 50 steps, about one second, which fits within both the flight of a
// use and a drain. The clamp makes a last step from 0.01 end at 0, and the loop stops if the image
// goes away.
Routine Bottle::Reset(Ref<Image> water) {
    while (water && water->fillAmount > 0) {
        water->fillAmount = std::max(0.0f, water->fillAmount - RESET_STEP);
        co_await Wait(RESET_WAIT);
    }
}

// Bubbles name a lantern by colour id, not by tap type, so the lookup differs from that of the
// taps. A colour without a lantern does nothing.
void Bottle::PopLanternFill(int colourId, Vector3 position) {
    const LanternKind* kind = LanternKinds::ByColour(colourId);
    if (!kind) return;
    StartRoutine(PopLanternFill(colourId, position, PartsOf(*kind).effect), "PopLanternFill");
}

Routine Bottle::PopLanternFill(int ID, Vector3 Pos, ObjectRef effect) {
    if (GameObject* shown = effect.get()) {
        ScreenSpace::PlaceAt(*shown, Pos);
        shown->SetActive(true);
    }
    co_await Wait(FILL_BURST_TIME);
    const ObjectRef particle = GetParticle(ID, Pos);
    co_await Wait(FILL_FLIGHT_TIME);
    UpdateBottleStatus(ID, true);
    Show(effect.get(), false);
    if (particle) GameObject::Destroy(particle.get(), PARTICLE_LINGER);
}

GameObject* Bottle::GetParticle(int ID, Vector3 Pos) {
    const BubblePrefabManager* catalogue = BubblePrefabManager::_instance;
    const LanternKind* kind = LanternKinds::ByColour(ID);
    if (!catalogue || !kind) return nullptr;
    // These follow the tap types, red, blue, green, yellow, as the rows in FieldsOf do; both must
    // change together.
    const ObjectRef* templates[] = {&catalogue->RedParticle, &catalogue->BlueParticle, &catalogue->GreenParticle,
                                    &catalogue->YellowParticle};
    const GameObject* original = templates[kind->type - 1]->get();
    if (!original) return nullptr;
    GameObject* particle = GameObject::Instantiate(original, Pos);
    auto* flight = particle->GetComponent<LanternParticle>();
    if (!flight) flight = particle->AddComponent<LanternParticle>();
    // The target is set before the copy is activated, so it has its lantern by the time it is
    // shown.
    flight->target = PartsOf(*kind).bottle;
    particle->SetActive(true);
    return particle;
}

// The drains run side by side; the order only decides which one is started first.
void Bottle::DrainLanterns() {
    static constexpr int kDrainOrder[] = {1, 4, 3, 2};  // red, yellow, green, blue
    for (const int type : kDrainOrder) {
        const LanternKind& kind = *LanternKinds::ByType(type);
        if (kind.LevelFill() <= 0) continue;
        const Parts parts = PartsOf(kind);
        StartRoutine(DrainLantern(parts.drain, parts.anim, parts.water, kind.DeactiveAnim()), "DrainLantern");
    }
}

Routine Bottle::DrainLantern(ObjectRef explosion, Ref<Animator> anim, Ref<Image> water, std::string deactive) {
    ShowAt(explosion.get(), water ? water->gameObject() : nullptr);
    if (anim) anim->Play(deactive);
    if (water) StartRoutine(Reset(water), "Reset");
    co_await Wait(DRAIN_TIME);
    Show(explosion.get(), false);
}
