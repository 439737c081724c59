/*
 * Turns the end of a play into a scene change, leaving what the next scene must know in static
 * fields beforehand, since those outlast the load.
 */
#include "scenes/game/GameSceneExits.h"

#include <string>

#include "gameplay/PlayServices.h"
#include "level/GlobalData.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "powerups/Bottle.h"
#include "scenes/flow/LoadingSceneController.h"
#include "scenes/game/GameSceneBuilder.h"
#include "scenes/home/HomeScene.h"
#include "scenes/map/BranchPairSetup.h"
#include "scenes/map/LevelSelectController.h"
#include "scenes/map/LevelSelectScene.h"

void GameSceneExits::Leave() {
    BranchPairSetup::ResetAllValue();
    // Endless mode returns before the map's flags are touched, so only a puzzle exit raises Count.
    if (GlobalData::gameMode == GlobalData::GameMode::ENDLESS_MODE) {
        Load(HomeScene::kSceneName);
        PlayServices::Call(PlayServices::HideBanner);
        return;
    }
    LevelSelectController::NeedUpdateTouchInput = true;
    LevelSelectController::Count += 1;
    Load(LevelSelectScene::kName);
}

void GameSceneExits::QueueNextLevel() {
    const int current = GlobalData::GetCurrentLevel();
    LevelSelectController::NeedUpdateTouchInput = true;
    // On level 12 the dialog is asked for 13 while lastLevel keeps 12; nothing is loaded here.
    LevelSelectController::ShowPlayDialog(current + 1);
    Bottle::isShowed = false;
    Bottle::lastLevel = current;
}

void GameSceneExits::Restart() {
    // A scene set without the transition scene still restarts, by loading the play directly.
    if (Engine::Current().scenes().HasScene(LoadingSceneController::kSceneName))
        LoadingSceneController::AsyncLoadScene(GameSceneBuilder::kName, true);
    else Load(GameSceneBuilder::kName);
}

void GameSceneExits::Load(const char* name) {
    SceneManager& scenes = Engine::Current().scenes();
    if (scenes.HasScene(name)) {
        scenes.LoadScene(name);
        return;
    }
    // The fallback is loaded without a check, so a scene set needs at least the play itself.
    Log::Error(std::string("GameScene: no scene named ") + name + "; the play starts again");
    scenes.LoadScene(GameSceneBuilder::kName);
}
