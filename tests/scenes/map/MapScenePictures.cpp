#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>

#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "scenes/map/MapSceneFixture.h"

namespace {

/// One view of the map: the progress it stands on and what a test does before the picture.
struct MapShot {
    const char* name;
    int highest;
    std::function<void(MapSceneFixture&, LevelSelectController&)> act;
};

void Nothing(MapSceneFixture&, LevelSelectController&) {}

const MapShot kShots[] = {
    {"map_level_1", 1, Nothing},
    {"map_level_150", 150, Nothing},
    {"map_level_300", 300, Nothing},
    {"play_dialog", 12,
     [](MapSceneFixture&, LevelSelectController&) { LevelSelectController::ShowPlayDialog(12); }},
    {"free_coins", 12, [](MapSceneFixture&, LevelSelectController& m) { m.shop->ShowFreeCoinPopup(3); }},
    {"store", 12, [](MapSceneFixture&, LevelSelectController& m) { m.shop->OpenStorePopup(); }},
    {"cloud_cover", 30,
     [](MapSceneFixture&, LevelSelectController& m) {
         // Straight to a far segment, as a long drag does: the blocks are re-laid under the clouds.
         Camera::main()->transform()->localPosition.y = 20 * BranchPairSetup::kSegmentHeight * m.MapCanvas->transform().localScale.x;
         m.LoadMap(false);
     }},
};

using ShotParam = std::tuple<int, std::pair<int, int>>;

/// The map on a phone and a tall phone, drawn with no missing sprite (KR_SHOT_DIR keeps the
/// pictures for a look).
class MapScenePictures : public MapSceneFixture, public ::testing::WithParamInterface<ShotParam> {};

TEST_P(MapScenePictures, EachViewIsDrawnWhole) {
    const MapShot& shot = kShots[std::get<0>(GetParam())];
    const auto [width, height] = std::get<1>(GetParam());
    Settings::SetInt(CoinManager::KEY_COIN, 135);
    std::vector<int> stars;
    for (int n = 1; n < shot.highest; ++n) stars.push_back(n % 4);
    Progress(shot.highest, stars);
    Load(width, height);
    shot.act(*this, *map);
    engine.RunFrames(std::string(shot.name) == "cloud_cover" ? 30 : 90);
    ASSERT_TRUE(render->Render());
    EXPECT_EQ(render->placeholdersDrawn(), 0);
    const std::string name = std::string(shot.name) + "_" + std::to_string(width) + "x" + std::to_string(height);
    EXPECT_TRUE(render->SaveScreenshot(dir / (name + ".png")));
    if (const char* keep = std::getenv("KR_SHOT_DIR")) render->SaveScreenshot(std::string(keep) + "/" + name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Views, MapScenePictures,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kShots))),
                                            ::testing::Values(std::pair{540, 960}, std::pair{1080, 2340})),
                         [](const auto& info) {
                             const auto size = std::get<1>(info.param);
                             return std::string(kShots[std::get<0>(info.param)].name) + "_" +
                                    std::to_string(size.first) + "x" + std::to_string(size.second);
                         });

}  // namespace
