#include "scenes/game/GameSceneHud.h"

#include "gameplay/GameplayController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "powerups/ParticleSystemItem.h"
#include "scenes/game/GameSceneLayout.h"
#include "scenes/game/SceneArt.h"
#include "scenes/game/StarFlagSpacing.h"
#include "scenes/game/StreakBadge.h"

namespace {

// UI art is authored in canvas pixels; world art in hundredths of a world unit.
constexpr float kUiArt = 100;
constexpr int kPanelOrder = GameSceneHud::kSortingOrder;
constexpr int kPlateOrder = kPanelOrder + 1;
constexpr int kTextOrder = kPanelOrder + 4;
constexpr float kTextSize = 24;
constexpr float kLevelTextSize = 22;
constexpr float kLevelSplit = 4;  // canvas px right of the level plate's middle

Vector3 Local(const GameSceneLayout& l, Vector2 canvasPoint) {
    return {canvasPoint.x - l.canvas.x / 2, canvasPoint.y - l.canvas.y / 2, 0};
}

TextMesh* HudLabel(const char* name, const char* text, Transform& root, Vector3 at, float size) {
    TextMesh* label = SceneArt::Label(name, text, &root, at, size, kTextOrder);
    label->color = Color(1, 0.97f, 0.86f, 1);
    return label;
}

}  // namespace

void GameSceneHud::Build(const GameSceneLayout& layout, Transform& camera, GameplayController& c) {
    // The camera looks down +z from z = -10; the HUD sits on the world's plane.
    GameObject* root = SceneArt::Anchor("HUD", &camera, {0, 0, 10}, layout.pixelsToWorld);
    AddPanel(layout, root->transform());
    AddPlates(layout, root->transform(), c);
    AddStarBar(layout, root->transform(), c);
    AddKitCounter(layout, root->transform(), c);
}

void GameSceneHud::AddPanel(const GameSceneLayout& l, Transform& root) {
    // World sprites are not nine-sliced: the panel is stretched across, which widens its rounded
    // corners but keeps them whole.
    constexpr float kPanelArtWidth = 240, kPanelArtHeight = 100;
    GameObject* panel = SceneArt::Sprite("TopPanel", "hud_top_panel", &root, Local(l, l.hud.center()), 1, kPanelOrder);
    panel->transform().localScale = {l.hud.width / kPanelArtWidth * kUiArt, l.hud.height / kPanelArtHeight * kUiArt, 1};
}

void GameSceneHud::AddPlates(const GameSceneLayout& l, Transform& root, GameplayController& c) {
    SceneArt::Sprite("LevelPlate", "hud_level_plate", &root, Local(l, l.levelPlate.center()), kUiArt, kPlateOrder);
    const Vector2 level = l.levelPlate.center();
    // The caption ends and the number starts at one point right of the plate's middle, so a
    // three-digit level grows into the plate's free right end instead of into the caption.
    TextMesh* caption = HudLabel("LevelCaption", "Level", root, Local(l, {level.x + kLevelSplit, level.y}), 17);
    caption->anchor = TextAnchor::MiddleRight;
    TextMesh* number = HudLabel("txtLevel", "1", root, Local(l, {level.x + kLevelSplit + 5, level.y}), kLevelTextSize);
    number->anchor = TextAnchor::MiddleLeft;
    c.txtLevelLabels = {number->gameObject()};

    SceneArt::Sprite("ScorePlate", "hud_score_plate", &root, Local(l, l.scorePlate.center()), kUiArt, kPlateOrder);
    c.txtScore = HudLabel("txtScore", "0", root, Local(l, l.scorePlate.center()), kTextSize)->gameObject();
    AddStreak(l, root, c);
}

void GameSceneHud::AddStreak(const GameSceneLayout& l, Transform& root, GameplayController& c) {
    // In the gap between the score plate and the pause button.
    const Vector2 at{(l.scorePlate.xMax() + l.pauseButton.x) / 2, l.scorePlate.center().y};
    GameObject* shown = SceneArt::Anchor("Streak", &root, Local(l, at));
    TextMesh* count = HudLabel("StreakCount", "", shown->transform(), {0, 4, 0}, kTextSize);
    count->color = Color(1, 0.85f, 0.25f, 1);
    HudLabel("StreakCaption", "streak", shown->transform(), {0, -16, 0}, 12);
    shown->SetActive(false);
    auto* badge = root.gameObject()->AddComponent<StreakBadge>();
    badge->play = &c;
    badge->count = count;
    badge->shown = shown;
}

void GameSceneHud::AddStarBar(const GameSceneLayout& l, Transform& root, GameplayController& c) {
    SceneArt::Sprite("StarBarFrame", "hud_star_bar_frame", &root, Local(l, l.starBar.center()), kUiArt, kPlateOrder);
    // The controller grows the bar by its x scale from 0 to 1, so it pivots at the fill's left end.
    GameObject* bar = SceneArt::Anchor("Starbar", &root, Local(l, {l.starFill.x, l.starFill.center().y}));
    bar->transform().localScale = {0, 1, 1};
    SceneArt::Sprite("Fill", "hud_star_bar_fill", &bar->transform(), {l.starFill.width / 2, 0, 0}, kUiArt,
                     kPlateOrder + 1);
    c.Starbar = bar;

    // Flags are placed at -50..+50 along the fill: their parent stretches that span over it.
    const float stretch = l.starFill.width / 100;
    GameObject* rail = SceneArt::Anchor("StarFlags", &root, Local(l, l.starFill.center()));
    rail->transform().localScale = {stretch, 1, 1};
    const Vector3 flagScale{kUiArt * GameSceneLayout::kFlagScale / stretch, kUiArt * GameSceneLayout::kFlagScale, 1};
    const float offsets[3] = {-50, 0, 50};
    auto* spacing = rail->AddComponent<StarFlagSpacing>();
    for (int i = 0; i < 3; ++i) {
        GameObject* flag = SceneArt::Anchor("StarTargetFlag" + std::to_string(i + 1), &rail->transform(),
                                            {offsets[i], 0, 0});
        SceneArt::Sprite("Off", "hud_star_flag_off", &flag->transform(), {}, 1, kPlateOrder + 2)
            ->transform()
            .localScale = flagScale;
        GameObject* on = SceneArt::Sprite("On", "hud_star_flag_on", &flag->transform(), {}, 1, kPlateOrder + 3);
        on->transform().localScale = flagScale;
        on->SetActive(false);
        c.StarTargetFlags[i] = flag;
        c.StarDisplayGame[i] = on;
        spacing->flags[static_cast<size_t>(i)] = flag;
    }
    GameObject* sparkle = GameObject::CreateTemplate("StarParticle");
    auto* burst = sparkle->AddComponent<ParticleSystem>();
    burst->spriteName = "particle_star";
    burst->burstCount = 12;
    burst->lifetimeMin = 0.35f;
    burst->lifetimeMax = 0.7f;
    burst->speedMin = 0.6f;
    burst->speedMax = 1.4f;
    burst->endScale = 0.2f;
    burst->endColor = Color(1, 0.9f, 0.4f, 0);
    // Lit from the HUD, the stars spray over its texts.
    sparkle->AddComponent<ParticleSystemItem>()->sortingOrder = kTextOrder + 1;
    c.Particle = sparkle;
}

void GameSceneHud::AddKitCounter(const GameSceneLayout& l, Transform& root, GameplayController& c) {
    const Vector2 at = l.kitCounter.center();
    GameObject* counter = SceneArt::Sprite("CFP", "hud_kit_counter", &root, Local(l, at), kUiArt, kPlateOrder);
    c.CFP = counter;
    SceneArt::Sprite("KitFace", "kit_face", &root, Local(l, {at.x - 38, at.y}), kUiArt * 0.6f, kPlateOrder + 1);
    c.txtTarget = HudLabel("txtTarget", "0/0", root, Local(l, {at.x + 14, at.y}), kTextSize)->gameObject();
    // The pop over the counter as each freed kit arrives; its clip scales it from nothing, so
    // the art's size is on a holder above it.
    GameObject* holder = SceneArt::Anchor("BabySavedHolder", &root, Local(l, {at.x - 38, at.y}), kUiArt * 0.6f);
    GameObject* saved = SceneArt::Sprite("BabySaved", "kit_face", &holder->transform(), {}, 0, kTextOrder + 2);
    saved->AddComponent<Animator>("baby_saved");
    SceneArt::Sprite("Glow", "kit_arrival_glow", &saved->transform(), {}, 1, kTextOrder + 1)->SetActive(false);
    c.BabySaved = saved;
}
