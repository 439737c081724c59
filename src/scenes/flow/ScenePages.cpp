#include "scenes/flow/ScenePages.h"

#include <map>

#include "platform/render/Atlas.h"
#include "platform/scene/SceneManager.h"
#include "scenes/flow/LoadingController.h"
#include "scenes/flow/LoadingSceneController.h"
#include "scenes/game/GameSceneBuilder.h"
#include "scenes/home/HomeScene.h"
#include "scenes/map/LevelSelectScene.h"

namespace {

// Each scene's popups draw from "ui" (the store's booster icons are on its pages too); a picture
// that only a popup or an effect shows is made when first drawn, so a level without it keeps
// none of its pixels.
const std::map<std::string, PageNeeds>& Table() {
    static const std::map<std::string, PageNeeds> table = {
        {LoadingController::kSceneName, {{}, {"loading_bg", "splash_logo"}, {}}},
        {HomeScene::kSceneName, {{"home", "ui"}, {"home_bg", "title_logo"}, {"glow_rays"}}},
        {LevelSelectScene::kName,
         {{"map", "ui"},
          {"map_segment_1", "map_segment_2", "map_segment_3", "map_segment_4", "map_cloud_top"},
          {"map_cloud_cover", "glow_rays"}}},
        // The level's background is one of three, picked as the level starts.
        {GameSceneBuilder::kName,
         {{"game", "ui"}, {"text_go"}, {"bg_game_1", "bg_game_2", "bg_game_3", "glow_rays", "vine_tree_3"}}},
        {LoadingSceneController::kSceneName, {{"flow"}, {"loading_bg", "map_cloud_top"}, {}}},
    };
    return table;
}

SceneManager::Work PagesWork(const std::string& scene, bool ahead) {
    Atlas* atlas = Atlas::Current();
    if (!atlas || !atlas->hasPixels()) return {};
    const PageChoice choice = atlas->PagesFor(ScenePages::NeedsOf(scene));
    // A switch at once decodes only what it keeps: of the pictures the scene may show, the one
    // it draws is decoded when drawn, rather than all of them while the first frame waits.
    PageChoice decoded = choice;
    if (!ahead) decoded.onFirstDraw.clear();
    atlas->DecodeAhead(decoded);
    return [atlas, choice, scene, decoding = atlas->Decoding(decoded)]() mutable -> SceneManager::Commit {
        for (const PageFuture& page : decoding) page.wait();
        // Let go of these copies: each page's pixels are then freed as soon as it is uploaded.
        decoding.clear();
        return [atlas, choice, scene] {
            if (Atlas::Current() == atlas) atlas->KeepFor(choice, scene);
        };
    };
}

}  // namespace

void ScenePages::Register(SceneManager& scenes) { scenes.SetAssetWork(PagesWork); }

const PageNeeds* ScenePages::NeedsOf(const std::string& scene) {
    const auto it = Table().find(scene);
    return it == Table().end() ? nullptr : &it->second;
}
