/*
 * Leaves the map for home or for a level; StartLevel checks nothing itself, so LevelPlayable has
 * to be asked first.
 */
#include "scenes/map/MapScenes.h"

#include <string>

#include "level/GlobalData.h"
#include "level/MapData.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneManager.h"
#include "scenes/flow/LoadingSceneController.h"

void MapScenes::LoadHome() { SceneManager::Current().LoadScene(kHome); }

bool MapScenes::LevelPlayable(int level) {
    if (GlobalData::PreloadedMapData.count(level)) return true;
    MapData map;
    if (map.LoadData(level)) {
        // Stored only after a good load, so a level that failed is read again on the next call.
        GlobalData::PreloadedMapData[level] = map;
        return true;
    }
    Log::Error("LevelSelect: level " + std::to_string(level) + " has no level file yet; it cannot be played");
    return false;
}

void MapScenes::StartLevel(int level) {
    GlobalData::gameMode = GlobalData::GameMode::PUZZLE_MODE;
    GlobalData::SetCurrentLevel(level);
    LoadingSceneController::AsyncLoadScene(kGame, true);
}
