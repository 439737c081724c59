/*
 * Builds each lantern as two halves from one LanternKind: a canvas button under its place and a
 * set of world effects under a shared "LanternEffects" object. One Bottle on the places' object
 * ties them together, as both halves are stored in its per-kind fields through FieldsOf. Taps come
 * back to that Bottle by type, and the controller receives it once everything is built. The
 * controller's booster and LoadedPosition are read during the build, so they have to be filled in
 * first.
 */
#include "scenes/game/GameSceneLanterns.h"

#include <cctype>

#include "gameplay/GameplayController.h"
#include "gameplay/LanternKinds.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "powerups/Bottle.h"
#include "powerups/LanternParticle.h"
#include "scenes/game/GameSceneLayout.h"
#include "scenes/game/SceneArt.h"

namespace {

// The water's box inside the lantern art, from the art's centre (canvas pixels at scale 1).
constexpr Vector2 kWaterOffset{0, -4.5f};
// The use's spark reaches the loaded bubble before its element shows there.
constexpr float kUseSparkFlight = 1.1f;
// Authored sizes of the art, in pixels.
constexpr float kLanternArtHeight = 100, kGlowArtHeight = 160, kSparkArt = 44, kBurstArt = 90;

std::string Lower(const char* name) {
    std::string s(name);
    // The cast to unsigned char matters: tolower is undefined for a negative char other than EOF.
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// Appended piece by piece: g++ 12 warns of overlapping copies (-Wrestrict) in "literal" + string.
std::string Joined(const char* head, const std::string& tail) {
    std::string s(head);
    s += tail;
    return s;
}

Image* AddImage(GameObject* obj, const std::string& sprite) {
    auto* image = obj->AddComponent<Image>();
    image->SetSpriteName(sprite);
    image->SetNativeSize();
    // Parts take no taps by default, so water, glow and spark cannot catch a press meant for the
    // glass; the glass turns this back on.
    image->raycastTarget = false;
    return image;
}

}  // namespace

Color GameSceneLanterns::Tint(const LanternKind& kind) {
    switch (kind.type) {
    case 1: return {1, 0.42f, 0.32f, 1};
    case 2: return {0.38f, 0.66f, 1, 1};
    case 3: return {0.42f, 1, 0.5f, 1};
    default: return {1, 0.9f, 0.35f, 1};
    }
}

Bottle* GameSceneLanterns::Build(const GameSceneLayout& layout, Transform& places, GameplayController& c) {
    // The effects are drawn in the world, over the bubbles: the spark flies into the loaded one.
    GameObject* fx = GameObject::Create("LanternEffects");
    auto* bottle = places.gameObject()->AddComponent<Bottle>();
    bottle->gamePlayController = &c;
    bottle->booster = c.booster;
    // World units of a lantern's height on the screen.
    const float lantern = kLanternArtHeight * GameSceneLayout::kLanternScale * layout.pixelsToWorld;
    for (const LanternKind& kind : LanternKinds::All()) {
        // Types start at 1, the array at 0: type 2 reads index 1 and gets place 3, the upper
        // right. A type outside 1 to 4 would read beyond the array.
        const int place = kPlaceOfType[kind.type - 1];
        Transform* at = places.Find(Joined("LanternPlace", std::to_string(place)));
        // A missing place costs only the button; the effects of that kind are still built.
        if (at) AddLantern(*bottle, kind, *at);
        AddEffects(*bottle, kind, fx->transform(), c, lantern);
    }
    // Shared by all kinds, so it is made once, outside the loop, and left untinted.
    bottle->lastEffect = Effect("lastEffect", fx->transform(), "lantern_full_spark", "lantern_glow", Color::White(),
                                Fit(kSparkArt, lantern * 0.9f));
    c.bottles = bottle;
    return bottle;
}

// Art at scale 1 shows 100 pixels per world unit, so 44 px art is 0.44 units wide and needs scale
// 2 to cover 0.88.
float GameSceneLanterns::Fit(float artPixels, float worldSize) { return worldSize / (artPixels / 100); }

void GameSceneLanterns::AddLantern(Bottle& bottle, const LanternKind& kind, Transform& place) {
    const std::string colour = Lower(kind.name);
    GameObject* lantern = GameObject::Create(Joined("bottle", kind.name), &place);
    RectTransform::Of(lantern)->SetSize({72, 100});
    lantern->transform().localScale = {GameSceneLayout::kLanternScale, GameSceneLayout::kLanternScale, 1};
    // The drawn parts hang under Body, apart from the root that carries the lantern's size, button
    // and animator.
    GameObject* body = GameObject::Create("Body", &lantern->transform());
    Image* glass = AddImage(body, Joined("lantern_", colour));
    glass->raycastTarget = true;  // the whole lantern takes the tap
    GameObject* waterObj = GameObject::Create("Water", &body->transform());
    RectTransform::Of(waterObj)->SetAnchoredPosition(kWaterOffset);
    Image* water = AddImage(waterObj, Joined("lantern_water_", colour));
    // A filled image shows only its fillAmount share: 0 is an empty lantern, 0.5 shows the lower
    // half of the water.
    water->type = ImageType::Filled;
    water->fillMethod = FillMethod::Vertical;
    water->fillOrigin = 0;  // from the bottom up
    water->fillAmount = 0;
    AddImage(GameObject::Create("Glow", &body->transform()), "lantern_glow")->gameObject()->SetActive(false);
    AddImage(GameObject::Create("Spark", &body->transform()), "lantern_full_spark")->gameObject()->SetActive(false);
    auto* button = lantern->AddComponent<Button>();
    button->targetGraphic = glass;
    const int type = kind.type;
    // The type is copied and the Bottle held through a Ref, so a tap after the Bottle is gone does
    // nothing and no reference to the kind is kept.
    button->onClick.AddListener([ref = Ref<Bottle>(&bottle), type] {
        if (Bottle* b = ref.get()) b->UseBottle(type);
    });
    const Bottle::LanternFields& f = Bottle::FieldsOf(kind);
    // FieldsOf gives pointers to members, so this one function fills the right fields for every
    // kind; f.anim is resolved before .* applies it to the bottle.
    bottle.*f.anim = lantern->AddComponent<Animator>("lantern");
    bottle.*f.water = water;
    bottle.*f.bottle = lantern;
    lantern->SetActive(false);
}

void GameSceneLanterns::AddEffects(Bottle& bottle, const LanternKind& kind, Transform& parent, GameplayController& c,
                                   float lantern) {
    const std::string colour = Lower(kind.name);
    const Bottle::LanternFields& f = Bottle::FieldsOf(kind);
    // The glow and the burst use one sprite for all kinds and get their colour from the tint. For
    // a lantern 1 unit high the glow is fitted to 1.2 units, a scale of 1.2 / 1.6 = 0.75.
    bottle.*f.effect = Effect(colour + "Effect", parent, "lantern_glow", "lantern_glow", Tint(kind),
                              Fit(kGlowArtHeight, lantern * 1.2f));
    bottle.*f.drain = Effect(Joined(kind.name, "DrainExplosion"), parent, "pop_burst", "lantern_burst", Tint(kind),
                             Fit(kBurstArt, lantern));
    // The spark's sprite is already chosen by colour, so its tint stays white.
    GameObject* spark = Effect(Joined("Particle", kind.name), parent, Joined("lantern_particle_", colour), "lantern_glow",
                               Color::White(), Fit(kSparkArt, lantern * 0.7f));
    auto* flight = spark->AddComponent<LanternParticle>();
    // Taken once, here: a LoadedPosition assigned to the controller later would not reach the
    // spark.
    flight->target = c.LoadedPosition;
    flight->flightTime = kUseSparkFlight;
    bottle.*f.particle = spark;
}

GameObject* GameSceneLanterns::Effect(const std::string& name, Transform& parent, const std::string& sprite,
                                      const std::string& controller, Color tint, float scale) {
    // The fitted scale sits on the root and Fx stays at 1, so any scaling of Fx multiplies the
    // fitted size instead of replacing it.
    GameObject* root = SceneArt::Anchor(name, &parent, {}, scale);
    SceneArt::Sprite("Fx", sprite, &root->transform(), {}, 1, kEffectsOrder)->GetComponent<SpriteRenderer>()->color = tint;
    root->AddComponent<Animator>(controller);
    // Built switched off, so an effect stays unseen until something activates its root.
    root->SetActive(false);
    return root;
}
