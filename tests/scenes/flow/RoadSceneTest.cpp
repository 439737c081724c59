#include <cmath>

#include "bot/BotDirector.h"
#include "bot/BotSettings.h"
#include "gameplay/ProgressStore.h"
#include "level/GlobalData.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "scenes/audio/AudioClipManager.h"
#include "scenes/audio/GameAudioSetting.h"
#include "scenes/flow/LoadingSceneController.h"
#include "scenes/flow/RoadFixture.h"
#include "scenes/game/GameSceneController.h"
#include "scenes/home/HomeScene.h"
#include "scenes/map/LevelSelectController.h"
#include "scenes/map/SelectLevel.h"

namespace {

/// The player's road through injected touches only: the splash, the home, level 1 won by the bot
/// (which aims with its planner and throws by touches), the map with level 2 unlocked, the game
/// scene's pause and settings menus, and a new run of the program over the same data folder.
class RoadSceneTest : public RoadFixture {
protected:
    /// Taps the object at `path` under `parent` where it is drawn.
    void TapIn(const ObjectRef& parent, const std::string& path) {
        ASSERT_TRUE(parent) << path;
        Transform* t = parent->transform().Find(path);
        ASSERT_NE(t, nullptr) << path;
        Tap(t->gameObject());
    }
    /// Taps a level's button on the map, a world-space canvas seen by the map's camera.
    void TapLevel(int level) {
        LevelSelectController* map = LevelSelectController::instance;
        ASSERT_NE(map, nullptr);
        std::vector<SelectLevel*> buttons;
        map->MapCanvas->GetComponentsInChildren(buttons, true);
        for (SelectLevel* b : buttons)
            if (b->ID == level && b->gameObject()->activeInHierarchy()) {
                render->Render();
                const Vector2 at = Camera::main()->WorldToScreenPoint(b->transform()->position()).xy();
                Input::InjectPress(at);
                engine->Frame();
                Input::InjectRelease(at);
                engine->Frame();
                return;
            }
        FAIL() << "no button of level " << level;
    }
    bool UntilOn(const ObjectRef& obj, float seconds = 3) {
        const bool on = engine->RunUntil([&] { return obj && obj->activeInHierarchy(); }, static_cast<int>(seconds * 60));
        engine->RunFrames(40);  // its opening is over
        return on;
    }
    /// From the splash to the home with its buttons shown.
    void SplashToHome() {
        engine->scenes().LoadScene(0);
        ASSERT_TRUE(RunUntilScene(HomeScene::kSceneName, 5));
        ASSERT_TRUE(UntilOn(HomeScene::home->UIs));
    }
};

TEST_F(RoadSceneTest, FromTheSplashToAWonLevelAndTheMapAndAllOfItKeptForTheNextRun) {
    SplashToHome();
    // A new player's Play starts level 1 through the loading screen.
    TapNamed("PlayBTN");
    ASSERT_TRUE(RunUntilScene(LoadingSceneController::kSceneName, 1));
    BotDirector* bot = BotDirector::Install(BotSettings::For("expert"), 1, 1, true);
    bot->quitWhenDone = false;
    bot->printResult = false;
    ASSERT_TRUE(RunUntilScene("GameScene", 2));
    ASSERT_TRUE(engine->RunUntil([&] { return bot->done(); }, 60 * 120));
    ASSERT_TRUE(bot->result().won);
    GameSceneController* game = GameSceneController::instance;
    ASSERT_TRUE(UntilOn(game->WinMenu, 10));
    EXPECT_TRUE(ProgressStore::Shared().GetBool(HomeScene::kSecondLevelKey));

    // Home on the win menu goes to the map, where the squirrel walks to level 2.
    TapIn(game->WinMenu, "Home");
    ASSERT_TRUE(RunUntilScene("LevelSelect", 2));
    LevelSelectController* map = LevelSelectController::instance;
    ASSERT_TRUE(engine->RunUntil([&] { return !map->FinishedMoveSquirrelIcon; }, 300)) << "the walk starts";
    ASSERT_TRUE(engine->RunUntil([&] { return map->FinishedMoveSquirrelIcon; }, 600));
    const Vector3 marker = map->SquirrelIcon->transform().position();
    const Vector3 two = LevelSelectController::newButtonPos + map->ICON_OFFSET;
    EXPECT_NEAR(marker.x, two.x, 0.01f);
    EXPECT_NEAR(marker.y, two.y, 0.01f);
    EXPECT_EQ(LevelSelectController::CurrentID, 2);

    // Level 2 from the map, then pause, settings, the sound switched off, and home.
    TapLevel(2);
    ASSERT_TRUE(UntilOn(map->ConfirmPlayMenu));
    Tap(map->PlayButton->gameObject());
    ASSERT_TRUE(RunUntilScene("GameScene", 3));
    ASSERT_TRUE(engine->RunUntil([] { return GlobalData::GetCurrentLevel() == 2 && GameSceneController::instance; }, 60));
    game = GameSceneController::instance;
    engine->RunFrames(240);  // the camera intro and the ready-go
    TapNamed("PauseButton");
    ASSERT_TRUE(UntilOn(game->PauseMenu));
    TapIn(game->PauseMenu, "Settings");
    ASSERT_TRUE(UntilOn(game->OptionMenu));
    TapIn(game->OptionMenu, "SoundToggle");
    EXPECT_FALSE(AudioClipManager::isSound);
    TapIn(game->OptionMenu, "Close");
    ASSERT_TRUE(UntilOn(game->PauseMenu));
    TapIn(game->PauseMenu, "Home");
    ASSERT_TRUE(RunUntilScene("LevelSelect", 3));
    engine->RunFrames(30);

    // A new run over the same data folder finds the progress and the switch kept.
    NewEngine(true);
    EXPECT_FALSE(GameAudioSetting::StoredSound());
    SplashToHome();
    EXPECT_FALSE(AudioClipManager::isSound);
    TapNamed("PlayBTN");
    ASSERT_TRUE(RunUntilScene("LevelSelect", 1)) << "a player who won level 1 gets the map";
    EXPECT_TRUE(ProgressStore::Shared().GetBool("LevelUnlocked-2"));
    EXPECT_GE(ProgressStore::Shared().GetInt("LevelStar-1", 0), 1);
}

}  // namespace
