#include "scenes/flow/ScenePages.h"

#include <set>
#include <string>

#include "platform/render/Atlas.h"
#include "scenes/flow/LoadingController.h"
#include "scenes/flow/LoadingSceneController.h"
#include "scenes/flow/RoadFixture.h"
#include "scenes/game/GameSceneBuilder.h"
#include "scenes/home/HomeScene.h"
#include "scenes/map/LevelSelectScene.h"

namespace {

class ScenePagesTest : public RoadFixture, public ::testing::WithParamInterface<const char*> {};

// Each scene of the road, drawn frame by frame, draws from its own pages only (a page it does
// not keep would be logged as made at once), and no page it does not need stays made.
TEST_P(ScenePagesTest, AScenesFramesDrawOnlyFromThePagesItKeeps) {
    const std::string scene = GetParam();
    ASSERT_NE(ScenePages::NeedsOf(scene), nullptr);
    engine->scenes().LoadScene(scene);
    Atlas& atlas = render->atlas();
    const PageChoice choice = atlas.PagesFor(ScenePages::NeedsOf(scene));
    std::set<int> allowed(choice.kept.begin(), choice.kept.end());
    allowed.insert(choice.onFirstDraw.begin(), choice.onFirstDraw.end());
    for (int frame = 0; frame < 180 && engine->scenes().activeSceneName() == scene; ++frame) {
        engine->Frame();
        render->Render();
    }
    for (const Log::Line& line : Log::Lines())
        EXPECT_EQ(line.text.find("which the scene does not keep"), std::string::npos) << line.text;
    if (engine->scenes().activeSceneName() != scene) return;  // a splash or loading screen moved on
    for (int page = 0; page < atlas.pageCount(); ++page) {
        if (!atlas.pageMade(page)) continue;
        EXPECT_EQ(allowed.count(page), 1u) << scene << " keeps page " << page;
    }
    for (int page : choice.kept) EXPECT_TRUE(atlas.pageMade(page)) << scene << " lacks page " << page;
}

INSTANTIATE_TEST_SUITE_P(Road, ScenePagesTest,
                         ::testing::Values(LoadingController::kSceneName, HomeScene::kSceneName, LevelSelectScene::kName,
                                           GameSceneBuilder::kName, LoadingSceneController::kSceneName),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
