/*
 * Follows the game from scene to scene: the start chosen by the command line, the splash, the
 * transition scene with its loading screen, and entry into the home and game scenes. A request to
 * LoadingSceneController leaves the target's name and the loading screen flag in statics, and the
 * transition scene then loads that target. Tests that look at the loading screen first wait until
 * the transition has started, since the screen exists only while that scene stands. The statics
 * outlast scenes and engines, so a clean start depends on the fixture's reset or on
 * NewEngine(true).
 */
#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "level/GlobalData.h"
#include "platform/app/AppOptions.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/flow/LoadingController.h"
#include "scenes/flow/LoadingSceneController.h"
#include "scenes/home/HomeScene.h"
#include "scenes/flow/RoadFixture.h"

namespace {

class FlowTest : public RoadFixture {
protected:
    /// The transition scene's loading screen, while the transition scene stands.
    static GameObject* LoadingScreen() {
        // Each step may find nothing, so the result is null outside the transition scene, and
        // callers check it before they use it.
        GameObject* controller = GameObject::Find("LoadingSceneController");
        auto* loading = controller ? controller->GetComponent<LoadingSceneController>() : nullptr;
        return loading ? loading->loadingCanvas.get() : nullptr;
    }
    /// Runs until the transition scene has started; false when it never does.
    bool UntilTransitionStarts() {
        // Finding the controller is not enough: its operation is set only once the load has begun.
        // The limit is 10 frames, not seconds.
        return engine->RunUntil(
            [] {
                GameObject* c = GameObject::Find("LoadingSceneController");
                return c && c->GetComponent<LoadingSceneController>()->operation() != nullptr;
            },
            10);
    }
};

TEST_F(FlowTest, APlainStartOpensTheSplashAndTheCommandLineStartsWhereItSays) {
    struct Case {
        std::vector<const char*> args;
        const char* scene;
    };
    const Case cases[] = {
        {{}, LoadingController::kSceneName},
        {{"--headless"}, LoadingController::kSceneName},
        {{"--level", "1"}, "GameScene"},
        {{"--level", "3", "--headless"}, "GameScene"},
        {{"--scene", "HomeScene"}, HomeScene::kSceneName},
        {{"--scene", "GameScene"}, "GameScene"},
    };
    for (const Case& c : cases) {
        // The parser gets the program's name as its first argument, as main would, so the first
        // case passes one argument and not an empty list.
        std::vector<const char*> argv{"kitrescue"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string error;
        const std::optional<AppOptions> options = AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), error);
        ASSERT_TRUE(options) << error;
        // A cold start for each case keeps the scene and statics of the case before from deciding
        // the result.
        NewEngine(true);
        GameSetup::StartScene(*engine, *options);
        EXPECT_EQ(Scene(), c.scene) << c.args.size();
    }
}

TEST_F(FlowTest, AColdStartTransitionLoadsTheHomeSceneWithTheLoadingScreen) {
    // Nothing has requested a scene yet, so these are the values that the statics hold after a
    // reset.
    EXPECT_EQ(LoadingSceneController::NextSceneName, "HomeScene");
    EXPECT_TRUE(LoadingSceneController::NeedGraphic);
    engine->scenes().LoadScene(LoadingSceneController::kSceneName);
    ASSERT_TRUE(UntilTransitionStarts());
    ASSERT_NE(LoadingScreen(), nullptr);
    EXPECT_TRUE(LoadingScreen()->activeSelf());
    ASSERT_TRUE(RunUntilScene(HomeScene::kSceneName, 1));
    EXPECT_EQ(engine->scenes().activeSceneIndex(), HomeScene::kBuildIndex);
}

TEST_F(FlowTest, TheLoadingScreenShowsOnlyWhenTheRequestAsksForIt) {
    // Asking for the screen first and then not shows that the flag of an earlier request does not
    // stick.
    for (const bool needGraph : {true, false}) {
        LoadingSceneController::AsyncLoadScene(HomeScene::kSceneName, needGraph);
        ASSERT_TRUE(UntilTransitionStarts()) << needGraph;
        ASSERT_NE(LoadingScreen(), nullptr);
        EXPECT_EQ(LoadingScreen()->activeSelf(), needGraph);
        EXPECT_TRUE(RunUntilScene(HomeScene::kSceneName, 1)) << needGraph;
    }
}

TEST_F(FlowTest, OfTwoRequestsInARowOnlyTheLastIsLoaded) {
    engine->scenes().LoadScene(LoadingController::kSceneName);
    // No frame runs between the two requests, so the second replaces the first before the
    // transition scene can act on it.
    LoadingSceneController::AsyncLoadScene("GameScene", true);
    LoadingSceneController::AsyncLoadScene(HomeScene::kSceneName, false);
    ASSERT_TRUE(UntilTransitionStarts());
    EXPECT_FALSE(LoadingScreen()->activeSelf());
    std::set<std::string> seen;
    engine->RunUntil(
        [&] {
            // Records the scene of each frame: ending in the home scene would not by itself rule
            // out a short visit to the game scene. If the limit of 120 frames runs out, the check
            // after the loop fails.
            seen.insert(Scene());
            return Scene() == HomeScene::kSceneName;
        },
        120);
    EXPECT_EQ(Scene(), HomeScene::kSceneName);
    EXPECT_EQ(seen.count("GameScene"), 0u);
    // The statics keep the last request for the rest of the run.
    EXPECT_EQ(LoadingSceneController::NextSceneName, HomeScene::kSceneName);
    EXPECT_FALSE(LoadingSceneController::NeedGraphic);
}

TEST_F(FlowTest, AnUnknownTargetLoadsTheHomeSceneRatherThanWaitingForever) {
    LoadingSceneController::AsyncLoadScene("NoSuchScene", true);
    EXPECT_TRUE(RunUntilScene(HomeScene::kSceneName, 1));
    // The log was cleared in SetUp, so the line stems from this test's request.
    EXPECT_TRUE(Log::Contains("no scene named 'NoSuchScene'"));
}

TEST_F(FlowTest, TheGameSceneReadsALevelNoPreloadHoldsWhileTheLoadingScreenShows) {
    // Emptied so that the level has to be read from its file during the transition.
    GlobalData::PreloadedMapData.clear();
    GlobalData::gameMode = GlobalData::GameMode::PUZZLE_MODE;
    GlobalData::SetCurrentLevel(2);
    LoadingSceneController::AsyncLoadScene("GameScene", true);
    ASSERT_TRUE(UntilTransitionStarts());
    // The file is read on a worker, which takes real time that headless frames do not.
    for (int tries = 0; tries < 2000 && Scene() != "GameScene"; ++tries) {
        // Up to 2000 rounds with a sleep of at least a millisecond give the worker two seconds or
        // more of real time, however fast the frames run.
        engine->Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(Scene(), "GameScene");
    // Must come before the subscript below, which would insert an empty entry for a missing level.
    ASSERT_EQ(GlobalData::PreloadedMapData.count(2), 1u);
    EXPECT_GT(GlobalData::PreloadedMapData[2].moves, 0);
    EXPECT_EQ(GlobalData::PreloadedMapData.count(1), 0u) << "only the level played";
}

TEST_F(FlowTest, TheSplashStandsFourSecondsAndThenLoadsTheHomeScene) {
    engine->scenes().LoadScene(0);
    EXPECT_EQ(Scene(), LoadingController::kSceneName);
    // Stops five frames short of the end: a splash of 4 seconds gives 4 * 60 - 5 = 235 frames. The
    // 0.2 seconds allowed afterwards are 12 more, so the change must fall within frames 236 to
    // 247.
    engine->RunFrames(static_cast<int>(LoadingController::SPLASH_TIME * 60) - 5);
    EXPECT_EQ(Scene(), LoadingController::kSceneName);
    EXPECT_TRUE(RunUntilScene(HomeScene::kSceneName, 0.2f));
}

TEST_F(FlowTest, EveryEntryIntoTheGameSceneDrawsItsBackgroundAnew) {
    std::set<std::string> backgrounds;
    int transitions = 0;
    for (int load = 0; load < 12; ++load) {
        // From the second round on, this is asked for from within the game scene, as a restart of
        // the level.
        LoadingSceneController::AsyncLoadScene("GameScene", true);
        ASSERT_TRUE(UntilTransitionStarts());
        transitions += LoadingScreen()->activeSelf() ? 1 : 0;
        ASSERT_TRUE(RunUntilScene("GameScene", 1));
        engine->Frame();  // the randomiser picks in its Start
        GameObject* bg = GameObject::Find("Background");
        ASSERT_NE(bg, nullptr);
        backgrounds.insert(bg->GetComponent<SpriteRenderer>()->spriteName());
    }
    EXPECT_EQ(transitions, 12);  // each restart shows the loading screen again
    // Twelve fair picks out of three miss one with a chance under 3%; the seed is fixed.
    const std::set<std::string> all{"bg_game_1", "bg_game_2", "bg_game_3"};
    // Comparing whole sets also catches a background that is none of the three.
    EXPECT_EQ(backgrounds, all);
}

}  // namespace
