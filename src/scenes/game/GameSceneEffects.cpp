#include "scenes/game/GameSceneEffects.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "powerups/BirdFly.h"
#include "powerups/DisableAnimator.h"
#include "powerups/Effect.h"
#include "scenes/game/GameSceneLayout.h"

namespace {
constexpr float kEagleScale = 0.8f;
// Where the wing's root sits on the body, from the body's middle.
constexpr Vector3 kShoulder{0.02f, 0.05f, 0};

GameObject* SpriteChild(GameObject& parent, const char* name, const char* sprite, int order) {
    GameObject* obj = GameObject::Create(name, &parent.transform());
    auto* renderer = obj->AddComponent<SpriteRenderer>();
    renderer->SetSpriteName(sprite);
    renderer->sortingOrder = order;
    return obj;
}

// Where the eagles wait, past the screen's right edge (a wide screen's shaded side included),
// staggered so they cross as a flock.
struct EagleSpot {
    float dx, dy;
};
constexpr EagleSpot kEagleSpots[] = {{1.0f, 0.5f}, {1.5f, -0.3f}, {1.3f, 1.3f}, {1.9f, -1.1f}};
}  // namespace

GameObject* GameSceneEffects::CellTemplate() {
    GameObject* cell = GameObject::CreateTemplate("EffectCell");
    cell->AddComponent<Animator>("effect_cell");
    // The clips pick the sprites and switch the parts on.
    SpriteChild(*cell, "Fx", "fire_cell", kCellOrder)->SetActive(false);
    SpriteChild(*cell, "Spark", "particle_ember", kCellOrder)->SetActive(false);
    return cell;
}

GameObject* GameSceneEffects::TreeTemplate(const char* sprite) {
    // The art's pivot is the tree's foot, so it grows up from where it is placed.
    GameObject* tree = GameObject::CreateTemplate(sprite);
    tree->AddComponent<Animator>("vine_tree");
    SpriteChild(*tree, "Tree", sprite, kTreeOrder);
    return tree;
}

GameObject* GameSceneEffects::OneShotTemplate(const char* name, const char* sprite, const char* controller) {
    GameObject* shot = GameObject::CreateTemplate(name);
    shot->AddComponent<Animator>(controller);
    shot->AddComponent<DisableAnimator>();  // its clip's last event removes it
    SpriteChild(*shot, "Fx", sprite, kBurstOrder);
    return shot;
}

GameObject* GameSceneEffects::EagleTemplate(const GameSceneLayout& l, float dx, float dy, bool lead) {
    GameObject* eagle = GameObject::CreateTemplate(lead ? "Bird2" : "Eagle");
    const float mid = (l.TopLimit + l.BotLimit) / 2;
    eagle->transform().localPosition = {l.fit.halfWidth + dx * l.artScale, mid + dy * l.artScale, -2};
    const float scale = kEagleScale * l.artScale;
    eagle->transform().localScale = {scale, scale, 1};
    eagle->AddComponent<Animator>("eagle");
    if (lead) eagle->AddComponent<BirdFly>();
    GameObject* bird = GameObject::Create("Bird", &eagle->transform());
    SpriteChild(*bird, "Body", "eagle_body", kEagleOrder);
    SpriteChild(*bird, "Wing", "eagle_wing_up", kEagleOrder + 1)->transform().localPosition = kShoulder;
    return eagle;
}

Effect* GameSceneEffects::Build(const GameSceneLayout& l) {
    GameObject* obj = GameObject::Create("Effect");
    auto* fx = obj->AddComponent<Effect>();
    fx->effect = CellTemplate();
    const char* const trees[] = {"vine_tree_1", "vine_tree_2", "vine_tree_3", "vine_tree_4"};
    for (size_t i = 0; i < 4; ++i) fx->LeafPrefabs[i] = TreeTemplate(trees[i]);
    fx->CombineFirstEffect = OneShotTemplate("CombineFirstEffect", "combine_flash", "combine_flash");
    fx->DragonBurst = OneShotTemplate("DragonBurst", "dragon_burst", "dragon_burst");
    // The first eagle leads the flight: it carries the one BirdFly.
    ObjectRef* eagles[] = {&fx->Bird2, &fx->bird3, &fx->birds[0], &fx->birds[1]};
    for (size_t i = 0; i < 4; ++i) *eagles[i] = EagleTemplate(l, kEagleSpots[i].dx, kEagleSpots[i].dy, i == 0);
    return fx;
}
