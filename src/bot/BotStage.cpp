/*
 * Builds by hand the objects a level needs to be played without its game scene, then starts the
 * play. The order matters: the level's data is loaded and made current first, then come the
 * camera, the catalogue and the game manager, and last the controller with its slots, areas and
 * labels filled in. The objects are created in the current world, and the caller gets only a plain
 * pointer to the controller.
 */
#include "bot/BotStage.h"

#include "board/BubbleBoard.h"
#include "board/catalogue/BubblePrefabManager.h"
#include "board/catalogue/BubbleTemplateFactory.h"
#include "board/catalogue/SpriteManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayController.h"
#include "level/GlobalData.h"
#include "level/LevelSource.h"
#include "level/MapData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"
#include "platform/storage/Resources.h"

namespace {
// The launcher band of a portrait screen: loaded slot low in the middle, waiting slot to its
// left, the aiming area over the whole field above the launcher.
constexpr Vector3 kLoaded{0, -3.8f, 0};
constexpr Vector3 kWaiting{-1.2f, -4.2f, 0};
constexpr Vector3 kPostWaiting{-2, -4.2f, 0};

GameObject* At(const char* name, Vector3 p, bool label = false) {
    GameObject* obj = GameObject::Create(name);
    obj->transform().SetPosition(p);
    if (label) obj->AddComponent<TextMesh>();
    return obj;
}

// The two areas do not overlap, so a touch falls in one at most. The aiming box, 8 high around y
// 0.5, reaches down to -3.5, while the swap circle, radius 0.5 around the waiting slot at y -4.2,
// reaches up to -3.7.
void AddAreas(GameplayController& c) {
    auto* aim = At("touchableArea", {0, 0.5f, 0})->AddComponent<BoxCollider2D>();
    aim->SetSize({5.6f, 8});
    auto* swap = At("swapBubbleArea", kWaiting)->AddComponent<CircleCollider2D>();
    swap->SetRadius(0.5f);
    c.touchableArea = aim;
    c.swapBubbleArea = swap;
}

GameplayController* BuildController() {
    GameObject* obj = GameObject::Create("GameSceneController");
    auto* c = obj->AddComponent<GameplayController>();
    AddAreas(*c);
    c->LoadedPosition = At("LoadedPosition", kLoaded);
    c->WaitingPosition = At("WaitingPosition", kWaiting);
    c->PosWaitingPosition = At("PosWaitingPosition", kPostWaiting);
    c->BoardAttachPoint = At("BoardAttachPoint", {});
    c->BubblePrefab = BubbleTemplateFactory::BoardBubble();
    // The board is handed over as a template carrying the component, not as a board placed in the
    // play.
    GameObject* boardTemplate = GameObject::CreateTemplate("PuzzleBoard");
    boardTemplate->AddComponent<BubbleBoard>();
    c->ModePuzzlePrefab = boardTemplate;
    c->txtScore = At("txtScore", {}, true);
    c->txtRemain = At("txtRemain", {2, -4, 0}, true);
    c->txtTarget = At("txtTarget", {}, true);
    // The reference makes the loop fill the controller's own slots; each gets a separate object at
    // the same spot.
    for (ObjectRef& flag : c->StarTargetFlags) flag = At("flag", {0, 7, 0});
    return c;
}
}  // namespace

GameplayController* BotStage::Build(int level) {
    // A level source set earlier is kept; the resource loader is only the fallback.
    if (!LevelSource::IsSet()) LevelSource::Set([](const std::string& path) { return Resources::LoadText(path); });
    MapData map;
    // Loading comes before the first object is created, so a failure returns null without leaving
    // a half-built stage behind.
    if (!map.LoadData(level)) {
        Log::Error("BotStage: level " + std::to_string(level) + " cannot be loaded");
        return nullptr;
    }
    GlobalData::PreloadedMapData[level] = map;
    GlobalData::SetCurrentLevel(level);
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    GameObject* catalogue = GameObject::Create("BubblePrefabManager");
    catalogue->AddComponent<BubblePrefabManager>();
    catalogue->AddComponent<SpriteManager>();
    GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameplayController* c = BuildController();
    c->StartGame();
    return c;
}
