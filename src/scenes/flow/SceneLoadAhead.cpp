#include "scenes/flow/SceneLoadAhead.h"

#include <memory>

#include "level/GlobalData.h"
#include "level/MapData.h"
#include "platform/scene/SceneManager.h"
#include "scenes/game/GameSceneBuilder.h"

namespace {

SceneManager::Work LevelFileWork() {
    // Read on the main thread, when the load is asked for: the worker touches no static.
    const int level = GlobalData::GetCurrentLevel();
    if (GlobalData::gameMode != GlobalData::GameMode::PUZZLE_MODE || GlobalData::PreloadedMapData.count(level) != 0)
        return {};
    return [level]() -> SceneManager::Commit {
        auto map = std::make_shared<MapData>();
        if (!map->LoadData(level)) return {};  // logged; the scene reports the missing level itself
        return [level, map] { GlobalData::PreloadedMapData[level] = std::move(*map); };
    };
}

}  // namespace

void SceneLoadAhead::Register(SceneManager& scenes) { scenes.SetPreparer(GameSceneBuilder::kName, LevelFileWork); }
