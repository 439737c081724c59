#include "scenes/game/GameSceneBuilder.h"

#include <algorithm>

#include "board/BoardGeometry.h"
#include "board/BubbleBoard.h"
#include "board/EndlessBoard.h"
#include "board/catalogue/BubblePrefabManager.h"
#include "board/catalogue/BubbleTemplateFactory.h"
#include "gameplay/ColourBlindSymbols.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/Kid.h"
#include "gameplay/KitRestSlots.h"
#include "gameplay/MovingQueue.h"
#include "powerups/BoosterManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneManager.h"
#include "scenes/BackgroundFit.h"
#include "level/GlobalData.h"
#include "scenes/game/EndlessHud.h"
#include "scenes/audio/AudioClipManager.h"
#include "scenes/game/GameSceneCanvas.h"
#include "scenes/game/GameSceneEffects.h"
#include "scenes/game/GameSceneController.h"
#include "scenes/game/GameSceneHud.h"
#include "scenes/game/GameSceneLauncher.h"
#include "scenes/game/GameSceneLayout.h"
#include "scenes/game/GameSceneMenus.h"
#include "scenes/game/GameScenePromotion.h"
#include "scenes/game/GameSceneRandomizeControl.h"
#include "scenes/game/GameSceneStore.h"
#include "scenes/game/GameSceneTutorial.h"
#include "scenes/game/SceneArt.h"
#include "scenes/game/ScorePopups.h"

namespace {
constexpr int kBackgroundOrder = -100;
constexpr int kComboOrder = 30;
constexpr int kFieldEdgeOrder = -90;  // over the background, under everything that moves
constexpr Vector2 kOverlayArtSize{16, 16};
constexpr float kFieldEdgeShade = 0.16f;
}  // namespace

void GameSceneBuilder::Register(SceneManager& scenes) {
    scenes.Register(kName, kBuildIndex, [] { Build(); });
}

GameplayController* GameSceneBuilder::Build() {
    AudioClipManager::Ensure();
    const GameSceneLayout layout = GameSceneLayout::For(Screen::width(), Screen::height(), Screen::safeAreaTop());
    ApplyLimits(layout);
    PlaceKitRests(layout);
    Transform& camera = AddCamera();
    AddBackground(camera);
    AddFieldEdges(layout, camera);
    AddKitTemplate(*GameObject::Create("BubblePrefabManager")->AddComponent<BubblePrefabManager>());
    GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameObject::Create("ColourBlindSymbols")->AddComponent<ColourBlindSymbols>();

    GameObject* controllerObject = GameObject::Create("GameSceneController");
    auto* c = controllerObject->AddComponent<GameplayController>();
    c->maxBubbleRadius = layout.maxBubbleRadius;
    auto* scene = controllerObject->AddComponent<GameSceneController>();
    scene->gamePlayController = c;
    c->gameSceneController = scene;

    c->BoardAttachPoint = GameObject::Create("BoardAttachPoint");
    AddPlayTemplates(layout, *c);
    GameSceneEffects::Build(layout);
    ScorePopups::Build(layout.artScale, layout.fit.halfWidth);
    SpriteRenderer* launcher = GameSceneLauncher::Build(layout, *c);
    GameSceneHud::Build(layout, camera, *c);
    BoosterManager* bar = GameSceneCanvas::Build(layout, *c, *scene, launcher);
    GameSceneMenus::Build(*c, *scene);
    GameSceneStore::Build(bar, *scene);
    GameSceneTutorial::Build(layout, *c, *scene, bar);
    AddComboPopup(layout, *c);
    GameScenePromotion::Build();
    if (GlobalData::gameMode == GlobalData::GameMode::ENDLESS_MODE) EndlessHud::Build(layout, camera, *c, *scene);
    return c;
}

void GameSceneBuilder::PlaceKitRests(const GameSceneLayout& l) {
    // One row over the thrower's head and the launcher band, under the lowest the board comes
    // down to: kits resting there cover no bubble, no thrower and no other kit.
    const float floor = std::max(l.thrower.yMax(), GameSceneLayout::kLauncherBandTop);
    KitRestSlots::Row row;
    row.step = kKitRestStep * l.artScale;
    row.y = l.ToWorld({0, floor}).y + row.step;
    row.middle = l.ToWorld(l.field.center()).x;
    row.inner = row.step / 2;
    KitRestSlots::Configure(row);
}

void GameSceneBuilder::ApplyLimits(const GameSceneLayout& l) {
    // The walls and the bubble size are fitted by the controller when the game starts; the
    // heights of the board's band and of the top and bottom walls belong to this scene.
    BoardGeometry::TopLimit = l.TopLimit;
    BoardGeometry::TopWall = l.TopWall;
    BoardGeometry::BotLimit = l.BotLimit;
    BoardGeometry::BotWall = l.BotWall;
}

Transform& GameSceneBuilder::AddCamera() {
    GameObject* obj = GameObject::Create("Main Camera");
    auto* camera = obj->AddComponent<Camera>();
    camera->orthographicSize = GameSceneLayout::kOrthographicSize;
    obj->transform().localPosition = {0, 0, -10};
    obj->AddComponent<MovingQueue>();  // the intro pans the camera down the board
    return obj->transform();
}

void GameSceneBuilder::AddBackground(Transform& camera) {
    // Under the camera, so it stays behind the board as the camera pans.
    GameObject* bg = SceneArt::Sprite("Background", "bg_game_1", &camera, {0, 0, 10}, 1, kBackgroundOrder);
    bg->AddComponent<BackgroundFit>();
    auto* randomize = bg->AddComponent<GameSceneRandomizeControl>();
    randomize->Bgs = {"bg_game_1", "bg_game_2", "bg_game_3"};
    randomize->Bg = bg->GetComponent<SpriteRenderer>();
}

void GameSceneBuilder::AddFieldEdges(const GameSceneLayout& l, Transform& camera) {
    // A field narrower than the screen (a tablet's) shades the sides it leaves, top to bottom, so
    // a shot is seen to bounce where a wall stands rather than in the open sky.
    const float edge = l.fit.fieldHalfWidth, side = l.fit.halfWidth - edge;
    if (side <= 0.01f) return;
    const Vector2 overlay = kOverlayArtSize / 100;  // world size of the overlay sprite at scale 1
    for (const float sign : {-1.0f, 1.0f}) {
        GameObject* shade = SceneArt::Sprite(sign < 0 ? "FieldEdgeLeft" : "FieldEdgeRight", "dim_overlay", &camera,
                                             {sign * (edge + side / 2), 0, 10}, 1, kFieldEdgeOrder);
        shade->transform().localScale = {side / overlay.x, 2 * GameSceneLayout::kOrthographicSize / overlay.y, 1};
        shade->GetComponent<SpriteRenderer>()->color = Color(1, 1, 1, kFieldEdgeShade);
    }
}

void GameSceneBuilder::AddKitTemplate(BubblePrefabManager& catalogue) {
    // The catalogue's kit is only its rig; the play needs it to fly out of its bubble once freed.
    GameObject* kit = catalogue.KidPrefab.get();
    auto* rig = kit ? kit->GetComponent<SkeletonAnimation>() : nullptr;
    if (!rig) {
        Log::Error("game scene: the catalogue's kit has no rig; freed kits will not fly");
        return;
    }
    Kid* kid = kit->GetComponent<Kid>();
    if (!kid) kid = kit->AddComponent<Kid>();
    kid->Children[0] = rig;  // the rig holds both looks
    kid->Children[1] = rig;
}

void GameSceneBuilder::AddPlayTemplates(const GameSceneLayout& l, GameplayController& c) {
    c.BubblePrefab = BubbleTemplateFactory::BoardBubble();
    GameObject* board = GameObject::CreateTemplate("PuzzleBoard");
    board->AddComponent<BubbleBoard>();
    c.ModePuzzlePrefab = board;
    GameObject* endless = GameObject::CreateTemplate("EndlessBoard");
    endless->AddComponent<EndlessBoard>();
    c.ModeEndlessPrefab = endless;
    // The "-2" and "+2" that fly from a badboon or a plus bubble to the supply counter.
    const float textScale = l.artScale * 0.8f;
    for (const auto& [field, sprite] : {std::pair{&GameplayController::subBubbleTextPrefab, "text_minus2"},
                                        std::pair{&GameplayController::addBubbleTextPrefab, "text_plus2"}}) {
        GameObject* text = GameObject::CreateTemplate(sprite);
        auto* renderer = text->AddComponent<SpriteRenderer>();
        renderer->SetSpriteName(sprite);
        renderer->sortingOrder = kComboOrder;
        text->transform().localScale = {textScale, textScale, 1};
        c.*field = text;
    }
}

void GameSceneBuilder::AddComboPopup(const GameSceneLayout& l, GameplayController& c) {
    // The popup pops in at the centre and is carried off a side by its mover.
    GameObject* popup = SceneArt::Anchor("ComboDisplayer", nullptr, {});
    c.MoveControl = popup->AddComponent<MovingQueue>();
    const float scale = l.artScale * 0.9f;
    GameObject* holder = SceneArt::Anchor("ComboHolder", &popup->transform(), {}, scale);
    GameObject* badge = SceneArt::Sprite("Fairy", "combo_popup", &holder->transform(), {}, 1, kComboOrder);
    badge->AddComponent<Animator>("fairy");
    SceneArt::Sprite("Sparkle", "particle_sparkle", &badge->transform(), {}, 1, kComboOrder + 1)->SetActive(false);
    c.ComboNumText =
        SceneArt::Label("ComboNumText", "", &badge->transform(), {0, -0.3f, 0}, 0.5f, kComboOrder + 2)->gameObject();
    c.FairyAnimator = badge;
    c.ComboDisplayer = popup;
    popup->SetActive(false);
}
