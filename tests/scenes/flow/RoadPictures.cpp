/*
 * Draws the splash, the loading screen and the home scene with its menus at two screen sizes and
 * saves a picture of each. For every size the renderer is replaced once, and every view then gets
 * a cold engine, brings its scene up and hands over to Keep.
 */
#include <cstdlib>
#include <functional>
#include <string>

#include "scenes/flow/LoadingSceneController.h"
#include "scenes/flow/RoadFixture.h"
#include "scenes/home/HomeScene.h"

namespace {

/// The splash, the loading screen and the home with each of its menus, drawn on two phones:
/// nothing drawn as a placeholder, and the pictures kept under KR_SHOT_DIR when it is set.
class RoadPictures : public RoadFixture {
protected:
    // The picture always goes to the test's own folder, so saving is checked even when KR_SHOT_DIR
    // is unset. The second copy is an extra whose result is not checked.
    void Keep(const std::string& name) {
        render->Render();
        EXPECT_EQ(render->placeholdersDrawn(), 0) << name;
        EXPECT_TRUE(render->SaveScreenshot(dir.path() + "/" + name + ".png")) << name;
        if (const char* keep = std::getenv("KR_SHOT_DIR")) render->SaveScreenshot(std::string(keep) + "/" + name + ".png");
    }
};

TEST_F(RoadPictures, TheSplashTheLoadingScreenAndTheHomeWithItsMenus) {
    struct View {
        const char* name;
        // The functions capture the fixture and not the engine, so they reach the engine that
        // NewEngine has just made.
        std::function<void()> show;
    };
    const View views[] = {
        {"splash", [this] { engine->scenes().LoadScene(0); engine->RunFrames(30); }},
        {"loading", [this] {
             LoadingSceneController::NextSceneName = "NoSuchSceneYet";  // the screen stands while we look
             engine->scenes().LoadScene(LoadingSceneController::kSceneName);
             engine->Frame();
         }},
        {"home", [this] { engine->scenes().LoadScene(HomeScene::kSceneName); engine->RunFrames(30); }},
        {"home_settings", [this] {
             engine->scenes().LoadScene(HomeScene::kSceneName);
             engine->Frame();
             TapNamed("SettingsBTN");
             engine->RunFrames(40);
         }},
        {"home_store", [this] {
             engine->scenes().LoadScene(HomeScene::kSceneName);
             engine->Frame();
             TapNamed("ShopBTN");
             engine->RunFrames(80);
         }},
        {"home_free_coins", [this] {
             engine->scenes().LoadScene(HomeScene::kSceneName);
             engine->Frame();
             HomeScene::home->OpenFreeCoins();
             engine->RunFrames(80);
         }},
    };
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 2340}}) {
        UseScreen(w, h);
        for (const View& v : views) {
            // Also undoes the target name that the loading view leaves in the statics.
            NewEngine(true);
            v.show();
            // Gives names such as "home_540x960", so the two sizes do not overwrite each other.
            Keep(std::string(v.name) + "_" + std::to_string(w) + "x" + std::to_string(h));
        }
    }
}

}  // namespace
