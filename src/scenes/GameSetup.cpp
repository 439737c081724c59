#include "scenes/GameSetup.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "economy/StorePhase.h"
#include "gameplay/PlayStatics.h"
#include "level/GlobalData.h"
#include "level/LevelSource.h"
#include "level/MapData.h"
#include "platform/app/AppOptions.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "scenes/SampleScene.h"
#include "scenes/audio/AudioClipManager.h"
#include "scenes/ShippedLevels.h"
#include "scenes/flow/FlowScenes.h"
#include "scenes/flow/LoadingController.h"
#include "scenes/flow/LoadingSceneController.h"
#include "scenes/flow/SceneLoadAhead.h"
#include "scenes/flow/ScenePages.h"
#include "scenes/gallery/GalleryScenes.h"
#include "scenes/game/GameSceneBuilder.h"
#include "scenes/game/GameSceneController.h"
#include "scenes/home/HomeScene.h"
#include "scenes/home/HomeSceneBuilder.h"
#include "scenes/map/LevelSelectController.h"
#include "scenes/map/LevelSelectScene.h"

namespace {
// Only the level played is read at start: the game has no scene yet that needs all of them.
void LoadLevel(int level) {
    MapData map;
    if (map.LoadData(level)) GlobalData::PreloadedMapData[level] = map;
    else Log::Error("kitrescue: level " + std::to_string(level) + " could not be loaded");
}
}  // namespace

void GameSetup::Prepare(Engine& engine, int level) {
    FlowScenes::Register(engine.scenes());
    HomeSceneBuilder::Register(engine.scenes());
    SampleScene::Register(engine.scenes());
    GalleryScenes::Register(engine.scenes());
    GameSceneBuilder::Register(engine.scenes());
    LevelSelectScene::Register(engine.scenes());
    SceneLoadAhead::Register(engine.scenes());
    ScenePages::Register(engine.scenes());
    // A missing resource is the level data's to report (the preload sums up the levels not made yet).
    LevelSource::Set([](const std::string& path) {
        return Resources::Has(path) ? Resources::LoadText(path) : std::optional<std::string>();
    });
    GlobalData::gameMode = GlobalData::GameMode::PUZZLE_MODE;
    GlobalData::SetCurrentLevel(level);
    LoadLevel(level);
    GlobalData::LoadTutorial();
}

void GameSetup::ResetStatics() {
    PlayStatics::Reset();
    GameSceneController::needShowFade = false;
    LoadingSceneController::ResetStatics();
    HomeScene::ResetStatics();
    LevelSelectController::ResetStatics();
    AudioClipManager::ResetStatics();
    StorePhase::Reset();
}

void GameSetup::PrepareForPlay(Engine& engine, const AppOptions& options) {
    ResetStatics();
    Prepare(engine, options.level);
    if (options.endless) {
        // As the home scene's endless entry does: the endless mode on level 1.
        GlobalData::gameMode = GlobalData::GameMode::ENDLESS_MODE;
        GlobalData::SetCurrentLevel(1);
    }
}

void GameSetup::StartScene(Engine& engine, const AppOptions& options) {
    if (options.endless && options.scene.empty()) {
        engine.scenes().LoadScene(GameSceneBuilder::kName);
        return;
    }
    if (options.scene.empty()) {
        // A level on the command line (or a bot, which plays one) starts in its play; a plain
        // start is the player's road, from the splash.
        const bool play = options.levelGiven || !options.bot.empty();
        if (play) engine.scenes().LoadScene(GameSceneBuilder::kName);
        else engine.scenes().LoadScene(LoadingController::kSceneName);
        return;
    }
    if (!engine.scenes().HasScene(options.scene)) {
        std::fprintf(stderr, "kitrescue: no scene named '%s'\n", options.scene.c_str());
        std::exit(2);  // a bad command line, as for any other unknown value
    }
    engine.scenes().LoadScene(options.scene);
}

std::string GameSetup::CheckOptions(const AppOptions& options) {
    const std::string missing = ShippedLevels::Refusal(options.level, options.level);
    // A level that is there but refused would start a board that cannot be played.
    return missing.empty() ? ShippedLevels::LevelRefusal(options.level) : missing;
}

std::string GameSetup::HelpNote() {
    return "levels: " + ShippedLevels::Range() + " (one file each: assets/levels/json/Level_W_S.json)\n";
}
