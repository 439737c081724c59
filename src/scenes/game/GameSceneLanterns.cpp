#include "scenes/game/GameSceneLanterns.h"

#include <cctype>

#include "gameplay/GameplayController.h"
#include "gameplay/LanternKinds.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "powerups/Bottle.h"
#include "powerups/LanternParticle.h"
#include "scenes/game/GameSceneLayout.h"

namespace {

// The water's box inside the lantern art, from the art's centre (canvas pixels at scale 1).
constexpr Vector2 kWaterOffset{0, -4.5f};
// The use's spark reaches the loaded bubble before its element shows there.
constexpr float kUseSparkFlight = 1.1f;

std::string Lower(const char* name) {
    std::string s(name);
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

Image* AddImage(GameObject* obj, const std::string& sprite) {
    auto* image = obj->AddComponent<Image>();
    image->SetSpriteName(sprite);
    image->SetNativeSize();
    image->raycastTarget = false;
    return image;
}

// The lanterns' fields by tap type, so that one builder fills all four.
struct Fields {
    ObjectRef Bottle::*bottle;
    Ref<Animator> Bottle::*anim;
    Ref<Image> Bottle::*water;
    ObjectRef Bottle::*effect;
    ObjectRef Bottle::*particle;
    ObjectRef Bottle::*drain;
};

constexpr Fields kFields[4] = {
    {&Bottle::bottleRed, &Bottle::redAnim, &Bottle::redWater, &Bottle::redEffect, &Bottle::ParticleRed,
     &Bottle::RedDrainExplosion},
    {&Bottle::bottleBlue, &Bottle::blueAnim, &Bottle::blueWater, &Bottle::blueEffect, &Bottle::ParticleBlue,
     &Bottle::BlueDrainExplosion},
    {&Bottle::bottleGreen, &Bottle::greenAnim, &Bottle::greenWater, &Bottle::greenEffect, &Bottle::ParticleGreen,
     &Bottle::GreenDrainExplosion},
    {&Bottle::bottleYellow, &Bottle::yellowAnim, &Bottle::yellowWater, &Bottle::yellowEffect, &Bottle::ParticleYellow,
     &Bottle::YellowDrainExplosion},
};

const Fields& FieldsOf(const LanternKind& kind) { return kFields[kind.type - 1]; }

}  // namespace

Color GameSceneLanterns::Tint(const LanternKind& kind) {
    switch (kind.type) {
    case 1: return {1, 0.42f, 0.32f, 1};
    case 2: return {0.38f, 0.66f, 1, 1};
    case 3: return {0.42f, 1, 0.5f, 1};
    default: return {1, 0.9f, 0.35f, 1};
    }
}

Bottle* GameSceneLanterns::Build(const GameSceneLayout& /*layout*/, Transform& places, GameplayController& c) {
    GameObject* fx = GameObject::Create("LanternEffects");
    fx->AddComponent<Canvas>()->sortingOrder = kEffectsOrder;
    auto* bottle = places.gameObject()->AddComponent<Bottle>();
    bottle->gamePlayController = &c;
    bottle->booster = c.booster;
    for (const LanternKind& kind : LanternKinds::All()) {
        const int place = kPlaceOfType[kind.type - 1];
        Transform* at = places.Find("LanternPlace" + std::to_string(place));
        if (at) AddLantern(*bottle, kind, *at);
        AddEffects(*bottle, kind, fx->transform(), c);
    }
    GameObject* flash = Effect("lastEffect", fx->transform(), "lantern_full_spark", "lantern_glow", Color::White(), 1.6f);
    bottle->lastEffect = flash;
    c.bottles = bottle;
    return bottle;
}

void GameSceneLanterns::AddLantern(Bottle& bottle, const LanternKind& kind, Transform& place) {
    const std::string colour = Lower(kind.name);
    GameObject* lantern = GameObject::Create("bottle" + std::string(kind.name), &place);
    RectTransform::Of(lantern)->SetSize({72, 100});
    lantern->transform().localScale = {GameSceneLayout::kLanternScale, GameSceneLayout::kLanternScale, 1};
    GameObject* body = GameObject::Create("Body", &lantern->transform());
    Image* glass = AddImage(body, "lantern_" + colour);
    glass->raycastTarget = true;  // the whole lantern takes the tap
    GameObject* waterObj = GameObject::Create("Water", &body->transform());
    RectTransform::Of(waterObj)->SetAnchoredPosition(kWaterOffset);
    Image* water = AddImage(waterObj, "lantern_water_" + colour);
    water->type = ImageType::Filled;
    water->fillMethod = FillMethod::Vertical;
    water->fillOrigin = 0;  // from the bottom up
    water->fillAmount = 0;
    AddImage(GameObject::Create("Glow", &body->transform()), "lantern_glow")->gameObject()->SetActive(false);
    AddImage(GameObject::Create("Spark", &body->transform()), "lantern_full_spark")->gameObject()->SetActive(false);
    auto* button = lantern->AddComponent<Button>();
    button->targetGraphic = glass;
    const int type = kind.type;
    button->onClick.AddListener([ref = Ref<Bottle>(&bottle), type] {
        if (Bottle* b = ref.get()) b->UseBottle(type);
    });
    const Fields& f = FieldsOf(kind);
    bottle.*f.anim = lantern->AddComponent<Animator>("lantern");
    bottle.*f.water = water;
    bottle.*f.bottle = lantern;
    lantern->SetActive(false);
}

void GameSceneLanterns::AddEffects(Bottle& bottle, const LanternKind& kind, Transform& canvas, GameplayController& c) {
    const std::string colour = Lower(kind.name);
    const Fields& f = FieldsOf(kind);
    const float scale = GameSceneLayout::kLanternScale;
    bottle.*f.effect = Effect(colour + "Effect", canvas, "lantern_glow", "lantern_glow", Tint(kind), scale);
    bottle.*f.drain = Effect(kind.name + std::string("DrainExplosion"), canvas, "pop_burst", "lantern_burst", Tint(kind), scale);
    GameObject* spark = Effect("Particle" + std::string(kind.name), canvas, "lantern_particle_" + colour, "lantern_glow",
                               Color::White(), 1.3f);
    auto* flight = spark->AddComponent<LanternParticle>();
    flight->target = c.LoadedPosition;
    flight->flightTime = kUseSparkFlight;
    bottle.*f.particle = spark;
}

GameObject* GameSceneLanterns::Effect(const std::string& name, Transform& canvas, const std::string& sprite,
                                      const std::string& controller, Color tint, float scale) {
    GameObject* root = GameObject::Create(name, &canvas);
    RectTransform::Of(root)->SetSize({0, 0});
    root->transform().localScale = {scale, scale, 1};
    GameObject* fx = GameObject::Create("Fx", &root->transform());
    AddImage(fx, sprite)->color = tint;
    root->AddComponent<Animator>(controller);
    root->SetActive(false);
    return root;
}
