/*
 * Assembles the bubble templates in code and stores them in the catalogue's fields. Build is the
 * entry point: it makes the colours, the one-sprite bubbles and the special lists, then hands over
 * to the smoke, cannon and overlay steps. Pieces grow in layers, from a bare sprite object to a
 * body with an animator and hidden burst children. List positions matter as much as the fields,
 * because BubblePrefabManager looks templates up by slot. BoardBubble stands apart: it makes the
 * plain object that carries the Bubble component and is not stored in the catalogue.
 */
#include "board/catalogue/BubbleTemplateFactory.h"

#include <utility>

#include "board/Bubble.h"
#include "board/CannonBubbleManager.h"
#include "board/catalogue/BubblePrefabManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// The children that the bubble clips ("Burst", "Break", ...) animate; drawn only while a clip
// switches them on.
const char* const kBurstParts[] = {"Pop", "Flash", "Bit1", "Bit2", "Bit3"};
// Entry i belongs to entry i of kBurstParts. AddBurstParts loops over the length of kBurstParts,
// so a part added there needs a sprite here too.
const char* const kBurstSprites[] = {"pop_burst", "particle_sparkle", "particle_star", "particle_star",
                                     "particle_star"};

// Children with a higher order draw over those with a lower one: burst parts use 3, puffs and
// muzzle 4, smoke 5.
GameObject* Child(GameObject& parent, const std::string& name, const std::string& sprite, int order,
                  bool active = true) {
    GameObject* obj = GameObject::Create(name, &parent.transform());
    auto* renderer = obj->AddComponent<SpriteRenderer>();
    renderer->SetSpriteName(sprite);
    renderer->sortingOrder = order;
    obj->SetActive(active);
    return obj;
}
}  // namespace

// The barest template: one sprite, no animator and no children. Callers add what else the piece
// needs.
GameObject* BubbleTemplateFactory::Piece(const std::string& name, const std::string& sprite) {
    GameObject* obj = GameObject::CreateTemplate(name);
    obj->AddComponent<SpriteRenderer>()->SetSpriteName(sprite);
    return obj;
}

void BubbleTemplateFactory::AddBurstParts(GameObject& body) {
    // Created inactive, so a resting bubble shows just its own sprite.
    for (size_t i = 0; i < std::size(kBurstParts); ++i) Child(body, kBurstParts[i], kBurstSprites[i], 3, false);
}

GameObject* BubbleTemplateFactory::BubbleBody(const std::string& name, const std::string& sprite,
                                              const std::string& controller) {
    GameObject* obj = Piece(name, sprite);
    obj->AddComponent<Animator>(controller);
    AddBurstParts(*obj);
    return obj;
}

void BubbleTemplateFactory::Build(BubblePrefabManager& c) {
    // The order is a contract with GetBubbleWithID: positions 0 to 4 are looked up by identifier,
    // and Purple and Pink ask for 4 and 5. Swapping two names would draw the wrong colour.
    const char* const colours[] = {"bubble_blue", "bubble_red", "bubble_yellow", "bubble_green", "bubble_purple",
                                   "bubble_pink"};
    // Without this a second Build would append to the list, leaving twelve entries with the old
    // six still in front.
    c.NormalBubblePrefabs.clear();
    for (const char* sprite : colours) c.NormalBubblePrefabs.emplace_back(BubbleBody(sprite, sprite, "bubble"));
    // Bubbles drawn by one sprite of the same name, with the bubble clips.
    const std::pair<ObjectRef BubblePrefabManager::*, const char*> bodies[] = {
        {&BubblePrefabManager::firePrefab, "bubble_fire"},       {&BubblePrefabManager::waterPrefab, "bubble_water"},
        {&BubblePrefabManager::leafPrefab, "bubble_vine"},       {&BubblePrefabManager::sunPrefab, "bubble_sun"},
        {&BubblePrefabManager::rainbowPrefab, "bubble_rainbow"}, {&BubblePrefabManager::metalPrefab, "bubble_metal"},
        {&BubblePrefabManager::spikePrefab, "bubble_spike"},     {&BubblePrefabManager::icePrefab, "bubble_frozen"},
        {&BubblePrefabManager::dragonEgg, "bubble_dragon_egg"},  {&BubblePrefabManager::chain16Prefab, "chain_16"},
        {&BubblePrefabManager::chain35Prefab, "chain_35"},       {&BubblePrefabManager::chain38Prefab, "chain_38"},
        {&BubblePrefabManager::lock19Prefab, "lock_19"},         {&BubblePrefabManager::lock44Prefab, "lock_44"},
        {&BubblePrefabManager::lock47Prefab, "lock_47"},         {&BubblePrefabManager::LanternDrain, "bubble_lantern_drain"},
        {&BubblePrefabManager::giftPrefab, "bubble_gift"},
    };
    // Each row pairs a catalogue field, as a pointer to member, with the name used for both object
    // and sprite, so another bubble of this sort needs just one more row.
    for (const auto& [field, sprite] : bodies) c.*field = BubbleBody(sprite, sprite, "bubble");
    GameObject* cloud = Piece("bubble_cloud", "bubble_cloud");
    cloud->AddComponent<Animator>("bubble");
    // The burst is a group with its own animator beside the cloud's. Its puffs are active
    // themselves and the group is switched off, so switching on CloudBurst alone brings up all
    // three.
    GameObject* burst = GameObject::Create("CloudBurst", &cloud->transform());
    burst->AddComponent<Animator>("cloud_burst");
    Child(*burst, "Puff1", "cloud_puff_1", 4);
    Child(*burst, "Puff2", "cloud_puff_2", 4);
    Child(*burst, "Puff3", "cloud_puff_3", 4);
    burst->SetActive(false);
    AddBurstParts(*cloud);
    // The slots are fixed: GetBubbleWithID takes death from slot 2 and the cloud from slot 3, so a
    // new special bubble belongs at the end.
    c.SpecialPrefabs = {BubbleBody("bubble_neutral", "bubble_neutral", "bubble"),
                        BubbleBody("bubble_dragon_egg", "bubble_dragon_egg", "bubble"),
                        BubbleBody("bubble_death", "bubble_death", "bubble"), cloud};
    // Slots 0, 1 and 2 serve the Bumper, Bumper2 and Bumper3 identifiers. One upright template per
    // kind is enough, since the lookup turns it.
    c.BumperPrefabs = {BubbleBody("bumper_1", "bumper_1", "bubble"), BubbleBody("bumper_2", "bumper_2", "bubble"),
                       BubbleBody("bumper_3", "bumper_3", "bubble")};
    // Uses its own controller and gets no burst parts, so BubbleBody does not fit here.
    c.Question = Piece("morph_question", "morph_question");
    c.Question->AddComponent<Animator>("morph");
    BuildSmokeAndCannon(c);
    BuildOverlays(c);
}

void BubbleTemplateFactory::BuildSmokeAndCannon(BubblePrefabManager& c) {
    GameObject* smoke = Piece("bubble_smoke", "bubble_smoke");
    smoke->AddComponent<Animator>("bubble");
    // The smoke cloud must be the first child: the play toggles it between shots.
    GameObject* cloud = GameObject::Create("Smoke", &smoke->transform());
    cloud->AddComponent<Animator>("smoke");
    Child(*cloud, "Cloud", "smoke_cloud", 5);
    Child(*cloud, "PuffL", "smoke_small", 5);
    Child(*cloud, "PuffR", "smoke_small", 5);
    // Added after the smoke cloud, because adding the burst parts earlier would take the first
    // child's place.
    AddBurstParts(*smoke);
    c.smokePrefab = smoke;

    GameObject* cannon = Piece("bubble_cannon", "bubble_cannon");
    auto* animator = cannon->AddComponent<Animator>("cannon");
    AddBurstParts(*cannon);
    // Both start inactive and sit at order 4, above the burst parts at 3.
    Child(*cannon, "Muzzle", "combine_flash", 4, false);
    Child(*cannon, "Puff", "cloud_puff_1", 4, false);
    auto* gun = cannon->AddComponent<CannonBubbleManager>();
    // The gun component shares the animator that plays the cannon's clips, so the animator has to
    // be added first.
    gun->anim = animator;
    c.cannonPrefab = cannon;
}

void BubbleTemplateFactory::BuildOverlays(BubblePrefabManager& c) {
    // The kit is drawn by a skeleton, so it starts from an empty template and not from Piece.
    GameObject* kid = GameObject::CreateTemplate("kit");
    kid->AddComponent<SkeletonAnimation>("kit");
    c.KidPrefab = kid;
    const std::pair<ObjectRef BubblePrefabManager::*, const char*> pieces[] = {
        {&BubblePrefabManager::DogPrefab, "badboon"},
        {&BubblePrefabManager::PlusPrefab, "plus_sign"},
        {&BubblePrefabManager::LanternFill, "lantern_fill_red"},
        {&BubblePrefabManager::dragonEffect, "dragon_burst"},
        {&BubblePrefabManager::scoredTextPrefab, "score_star"},
        {&BubblePrefabManager::giftExplosion, "gift_burst"},
        {&BubblePrefabManager::face, "kit_face"},
        {&BubblePrefabManager::Particle, "kit_arrival_glow"},
        {&BubblePrefabManager::RedParticle, "lantern_particle_red"},
        {&BubblePrefabManager::BlueParticle, "lantern_particle_blue"},
        {&BubblePrefabManager::GreenParticle, "lantern_particle_green"},
        {&BubblePrefabManager::YellowParticle, "lantern_particle_yellow"},
    };
    // These overlays stay bare sprites, without animator or burst parts.
    for (const auto& [field, sprite] : pieces) c.*field = Piece(sprite, sprite);
}

std::vector<std::string> BubbleTemplateFactory::SpriteNames(const GameObject& templ) {
    std::vector<SpriteRenderer*> renderers;
    // The true includes inactive children; without it the burst parts would be left out. Repeats
    // are kept: a normal bubble lists its own sprite, pop_burst, particle_sparkle and
    // particle_star three times.
    templ.GetComponentsInChildren(renderers, true);
    std::vector<std::string> names;
    for (const SpriteRenderer* r : renderers) names.push_back(r->spriteName());
    return names;
}

GameObject* BubbleTemplateFactory::BoardBubble() {
    // Every call creates another template and keeps no reference to it, so the caller should ask
    // once and hold on to the result.
    GameObject* obj = GameObject::CreateTemplate("Bubble");
    obj->AddComponent<Bubble>();
    auto* body = obj->AddComponent<Rigidbody2D>();
    // A kinematic body ignores gravity and forces, so the bubble moves only as code moves it.
    body->SetBodyType(RigidbodyType2D::Kinematic);
    // Bubbles never push each other; the colliders serve the point and overlap tests.
    auto* collider = obj->AddComponent<CircleCollider2D>();
    collider->SetRadius(0.3f);
    collider->SetIsTrigger(true);
    return obj;
}
