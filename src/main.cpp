#include <cstdio>
#include <cstdlib>

#include "bot/BotBatch.h"
#include "bot/BotDirector.h"
#include "bot/PlayStatics.h"
#include "level/GlobalData.h"
#include "level/LevelSource.h"
#include "level/MapData.h"
#include "platform/app/AppMain.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "scenes/SampleScene.h"
#include "scenes/gallery/GalleryScenes.h"
#include "scenes/game/GameSceneBuilder.h"

namespace {

// Only the level played is read at start: the game has no scene yet that needs all of them.
void LoadLevel(int level) {
    MapData map;
    if (map.LoadData(level)) GlobalData::PreloadedMapData[level] = map;
    else Log::Error("kitrescue: level " + std::to_string(level) + " could not be loaded");
}

void SetUpGame(Engine& engine, const AppOptions& options) {
    PlayStatics::Reset();  // --plays sets up again for each seed
    SampleScene::Register(engine.scenes());
    GalleryScenes::Register(engine.scenes());
    GameSceneBuilder::Register(engine.scenes());
    LevelSource::Set([](const std::string& path) { return Resources::LoadText(path); });
    GlobalData::gameMode = GlobalData::GameMode::PUZZLE_MODE;
    GlobalData::SetCurrentLevel(options.level);
    LoadLevel(options.level);
    GlobalData::LoadTutorial();
    BotDirector::Install(options.bot, options.level, options.seedGiven ? options.seed : 1, options.headless);
    if (options.scene.empty()) {
        engine.scenes().LoadScene(GameSceneBuilder::kName);
        return;
    }
    if (!engine.scenes().HasScene(options.scene)) {
        std::fprintf(stderr, "kitrescue: no scene named '%s'\n", options.scene.c_str());
        std::exit(2);  // a bad command line, as for any other unknown value
    }
    engine.scenes().LoadScene(options.scene);
}

}  // namespace

int main(int argc, char** argv) {
    const int batch = BotBatch::RunFromCommandLine(argc, argv);
    if (batch >= 0) return batch;
    return AppMain(argc, argv, SetUpGame);
}
