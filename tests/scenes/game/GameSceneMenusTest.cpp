/*
 * Drives the game scene's menus and exits: a test loads the scene, opens a menu through the
 * controller or by injected input, runs enough frames for the change to take effect, then reads
 * which menus are active, whether the play is paused and which scene is current. What an exit
 * hands to the next scene lies in statics that outlive the scene, so the fixture resets or presets
 * them, and tests that load the scene in a loop set up their own state again for each round. Two
 * parameterized suites cover the back key, one with settled menus and one with menus still moving.
 */
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "gameplay/EndlessProgress.h"
#include "gameplay/GameManager.h"
#include "gameplay/ITutorialController.h"
#include "gameplay/PlayServices.h"
#include "level/FixtureSource.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioBackend.h"
#include "powerups/Bottle.h"
#include "scenes/audio/AudioClipManager.h"
#include "scenes/audio/GameAudioSetting.h"
#include "scenes/flow/LoadingSceneController.h"
#include "scenes/game/GameScenePlayFixture.h"
#include "scenes/home/HomeScene.h"
#include "scenes/map/LevelSelectController.h"
#include "scenes/map/LevelSelectScene.h"

namespace {

/// A tutorial step that waits for a tap.
class WaitingTutorial : public Behaviour<WaitingTutorial, ITutorialController> {};

/// The game scene's menus and its ways out. The scenes it leads to stand as empty scenes under
/// their names, so a test sees which one was loaded and what the game scene left for it.
class GameSceneMenusTest : public GameScenePlayFixture {
protected:
    // Raised by the hooks that SetUp installs. Each test gets a new fixture object and so starts
    // at 0, but a loop inside one test has to zero them itself.
    int banners = 0, interstitials = 0;

    void SetUp() override {
        GameScenePlayFixture::SetUp();
        LevelSelectController::ResetStatics();
        LoadingSceneController::ResetStatics();
        // Both start at values that NextLevel changes in puzzle mode, so a test can tell whether
        // that call got as far as the bottle.
        Bottle::isShowed = true;
        Bottle::lastLevel = 0;
        PlayServices::HideBanner = [this] { ++banners; };
        PlayServices::ShowInterstitial = [this] { ++interstitials; };
        // The builders are empty, so nothing in the target scene consumes the statics before the
        // test reads them.
        for (const auto& [name, index] : {std::pair{LevelSelectScene::kName, 2}, std::pair{HomeScene::kSceneName, 1},
                                          std::pair{LoadingSceneController::kSceneName, 4}})
            engine.scenes().Register(name, index, [] {});
    }
    void TearDown() override {
        LevelSelectController::ResetStatics();
        LoadingSceneController::ResetStatics();
        GameScenePlayFixture::TearDown();
    }

    // Asks for the instance on every call, so a test that loads the scene several times does not
    // keep a pointer from an earlier load.
    GameSceneController* Scene() const { return GameSceneController::instance; }
    // The default is one second of play at 60 frames a second. A smaller count returns while a
    // menu is still moving.
    void Back(int frames = 60) {
        Input::InjectBack();
        engine.RunFrames(frames);
    }
    // Reads the menu's own flag and not its parents'. An empty reference counts as not shown.
    static bool Shown(const ObjectRef& menu) { return menu && menu->activeSelf(); }
    std::string Active() { return engine.scenes().activeSceneName(); }
};

// The cases take the fixture by reference and the fixture is parameterized by the case type, so
// one of the two must be declared ahead. A reference parameter needs no complete type.
class GameSceneBackKeyTest;

/// One case of the back key: what is open, and what the key must leave.
struct BackCase {
    const char* name;
    // Runs on the freshly loaded scene. The test then gives whatever it opened 60 frames to settle
    // before the key comes.
    std::function<void(GameSceneBackKeyTest&, GameSceneController&)> open;
    std::function<void(GameSceneBackKeyTest&, GameSceneController&)> check;
};
// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BackCase. Without it a failure would print the parameter's raw bytes.
void PrintTo(const BackCase& k, std::ostream* os) { *os << k.name; }

// The case functions are free lambdas and not members, so the protected helpers they use are made
// public here.
class GameSceneBackKeyTest : public GameSceneMenusTest, public ::testing::WithParamInterface<BackCase> {
public:
    using GameSceneMenusTest::banners;
    using GameSceneMenusTest::engine;
    using GameSceneMenusTest::Shown;
    using GameSceneMenusTest::Active;
    using GameSceneMenusTest::c;
    // Counts runs of the callback handed to ShowRateMenu. Exactly 1 means that it ran and was not
    // repeated.
    int rateClosed = 0;
};

TEST_P(GameSceneBackKeyTest, ClosesTheFirstOpenThingOrLeaves) {
    Load(540, 960);
    // Taken before the key is pressed. The cases that end in another scene leave this parameter
    // unnamed in their check and read only statics and counters, since the game scene has been
    // left by then.
    GameSceneController& scene = *Scene();
    GetParam().open(*this, scene);
    engine.RunFrames(60);
    Back();
    GetParam().check(*this, scene);
}

using T = GameSceneBackKeyTest;
using S = GameSceneController;
// The 40 frames let the pause take hold before a case puts something on top of it or the test goes
// on.
void OpenPause(T& t, S& s) {
    s.PauseGame();
    t.engine.RunFrames(40);
}

// The last argument turns each case's name into the test's name, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameSceneBackKeyTest,
    ::testing::Values(
        BackCase{"InviteMenuBackToTheLoseMenu",
                 [](T&, S& s) {
                     // Two menus are stacked here, and one press may take away only the upper one.
                     s.ShowLoseMenu();
                     s.ShowInviteMenu();
                 },
                 [](T& t, S& s) {
                     EXPECT_FALSE(t.Shown(s.InviteMenu));
                     EXPECT_TRUE(t.Shown(s.LoseMenu));
                 }},
        BackCase{"RateMenuClosesAndRunsWhatWaited",
                 [](T& t, S& s) { s.ShowRateMenu([&t] { ++t.rateClosed; }); },
                 [](T& t, S& s) {
                     EXPECT_FALSE(t.Shown(s.RateMenu));
                     EXPECT_EQ(t.rateClosed, 1);
                     EXPECT_EQ(t.Active(), "GameScene");
                 }},
        BackCase{"SettingsBackToThePause",
                 [](T& t, S& s) {
                     OpenPause(t, s);
                     s.OpenSetting();
                 },
                 [](T& t, S& s) {
                     EXPECT_FALSE(t.Shown(s.OptionMenu));
                     EXPECT_TRUE(t.Shown(s.PauseMenu));
                     EXPECT_TRUE(t.c->IsPaused());
                 }},
        BackCase{"PauseCloses",
                 [](T& t, S& s) { OpenPause(t, s); },
                 [](T& t, S& s) {
                     EXPECT_FALSE(t.Shown(s.PauseMenu));
                     EXPECT_FALSE(t.Shown(s.PopupBackground));
                     EXPECT_FALSE(t.c->IsPaused());
                 }},
        BackCase{"WinMenuInPuzzleModeToTheMap",
                 [](T&, S& s) { s.ShowWinMenu(); },
                 [](T& t, S&) {
                     EXPECT_EQ(t.Active(), LevelSelectScene::kName);
                     // SetUp reset these statics, so the values read here were left by this exit.
                     EXPECT_EQ(LevelSelectController::Count, 1);
                     EXPECT_TRUE(LevelSelectController::NeedUpdateTouchInput);
                     EXPECT_EQ(t.banners, 0);
                 }},
        BackCase{"LoseMenuInEndlessModeToHome",
                 [](T&, S& s) {
                     // Switched after the load and before the menu opens, so the scene is built as
                     // in the other cases and the mode counts only from here on.
                     GlobalData::gameMode = GlobalData::GameMode::ENDLESS_MODE;
                     s.ShowLoseMenu();
                 },
                 [](T& t, S&) {
                     EXPECT_EQ(t.Active(), HomeScene::kSceneName);
                     EXPECT_EQ(LevelSelectController::Count, 0);
                     EXPECT_EQ(t.banners, 1);
                 }},
        BackCase{"NothingOpenPauses",
                 [](T&, S&) {},
                 [](T& t, S& s) {
                     // With nothing to close, the same key opens the pause instead.
                     EXPECT_TRUE(t.Shown(s.PauseMenu));
                     EXPECT_TRUE(t.c->IsPaused());
                 }},
        BackCase{"NothingWhileTheTutorialWaitsForATap",
                 [](T& t, S&) {
                     // A bare component with its waiting flag set is enough: the key must be
                     // swallowed without any real tutorial running.
                     auto* tutorial = t.c->gameObject()->AddComponent<WaitingTutorial>();
                     tutorial->isWaitingClick = true;
                     t.c->tutorial = tutorial;
                 },
                 [](T& t, S& s) {
                     EXPECT_FALSE(t.Shown(s.PauseMenu));
                     EXPECT_FALSE(t.c->IsPaused());
                 }}),
    [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

TEST_F(GameSceneMenusTest, NextLevelQueuesTheMapsPlayDialogUpToTheLastLevel) {
    // Level 300 is the end: winning 7 queues 8, winning 299 queues 300, and winning 300 queues 300
    // again instead of 301.
    const struct {
        int won, queued;
    } cases[] = {{7, 8}, {299, 300}, {300, 300}};
    for (const auto& k : cases) {
        SCOPED_TRACE("won level " + std::to_string(k.won));
        // The previous round left a queued level and a count behind. Without this reset the count
        // would not be 1 in the later rounds.
        LevelSelectController::ResetStatics();
        // The small level is stored under the won number and selected before Load, so that high
        // numbers can be played here too.
        GlobalData::PreloadedMapData[k.won] = SmallLevel();
        GlobalData::SetCurrentLevel(k.won);
        Load(540, 960);
        Scene()->NextLevel();
        engine.RunFrames(2);
        EXPECT_EQ(Active(), LevelSelectScene::kName);
        EXPECT_TRUE(LevelSelectController::needShowPlayDialog);
        EXPECT_EQ(LevelSelectController::QueuedLevel, k.queued);
        EXPECT_EQ(LevelSelectController::Count, 1);
        EXPECT_FALSE(Bottle::isShowed);
        EXPECT_EQ(Bottle::lastLevel, k.won);
        EXPECT_TRUE(GameSceneController::needShowFade) << "the next game scene fades in";
    }
}

TEST_F(GameSceneMenusTest, NextLevelInEndlessModeDoesNothing) {
    Load(540, 960);
    GlobalData::gameMode = GlobalData::GameMode::ENDLESS_MODE;
    Scene()->NextLevel();
    engine.RunFrames(2);
    EXPECT_EQ(Active(), "GameScene");
    EXPECT_FALSE(LevelSelectController::needShowPlayDialog);
    // Still true from SetUp. In puzzle mode NextLevel clears it, so this shows that the call
    // changed nothing on its way.
    EXPECT_TRUE(Bottle::isShowed);
}

TEST_F(GameSceneMenusTest, RestartGoesThroughTheLoadingScreen) {
    // Both statics start with the opposite of what is expected below, so the test passes only if
    // the restart overwrites them.
    LoadingSceneController::NextSceneName = HomeScene::kSceneName;  // an older request
    LoadingSceneController::NeedGraphic = false;
    Load(540, 960);
    Scene()->RestartLevel();
    engine.RunFrames(2);
    EXPECT_EQ(Active(), LoadingSceneController::kSceneName);
    EXPECT_EQ(LoadingSceneController::NextSceneName, "GameScene");
    EXPECT_TRUE(LoadingSceneController::NeedGraphic);
}

TEST_F(GameSceneMenusTest, LeavingAnEndlessPlayKeepsTheBestItReached) {
    // The member pointer lets both exits share one body. Against a stored best of 100, a score of
    // 500 must replace it and a score of 40 must leave it at 100.
    const struct {
        const char* exit;
        void (GameSceneController::*leave)();
        int score;
    } cases[] = {{"home", &GameSceneController::GoToHomeScene, 500},
                 {"restart", &GameSceneController::RestartLevel, 500},
                 {"home", &GameSceneController::GoToHomeScene, 40}};
    constexpr int kStoredBest = 100;
    for (const auto& t : cases) {
        SCOPED_TRACE(std::string(t.exit) + " at " + std::to_string(t.score));
        GlobalData::gameMode = GlobalData::GameMode::ENDLESS_MODE;
        ProgressStore::Shared().SetInt(EndlessProgress::kBestKey, kStoredBest);
        // Written out before the play starts, so the file itself holds 100 when the exit comes.
        ProgressStore::Shared().Flush();
        Load(540, 960);
        Scene()->PauseGame();
        engine.RunFrames(40);
        ASSERT_NE(GameManager::currentInstance, nullptr);
        // The score is set directly, so no bubbles have to be thrown to reach it.
        GameManager::currentInstance->CurrentScore = t.score;
        (Scene()->*t.leave)();
        engine.RunFrames(2);
        // Dropping the shared store makes the next Shared() read from disk, so a best kept only in
        // memory would fail the check.
        ProgressStore::ResetShared();  // what the file holds
        EXPECT_EQ(EndlessProgress::Best(ProgressStore::Shared()), std::max(kStoredBest, t.score));
    }
    // The mode is a static and would otherwise carry over into later tests.
    GlobalData::gameMode = GlobalData::GameMode::PUZZLE_MODE;
}

TEST_F(GameSceneMenusTest, ResumeTwiceResumesOnce) {
    Load(540, 960);
    Scene()->PauseButtonAction();
    engine.RunFrames(60);
    ASSERT_TRUE(c->IsPaused());
    Scene()->ResumeButtonAction();
    // No frame runs between the two presses, so the second arrives before the first has played
    // out. The two waits below would catch a late second toggle as well as an early one.
    Scene()->ResumeButtonAction();
    engine.RunFrames(60);
    EXPECT_FALSE(c->IsPaused());
    engine.RunFrames(60);
    EXPECT_FALSE(c->IsPaused()) << "the second press paused again";
    EXPECT_FALSE(Shown(Scene()->PauseMenu));
}

TEST_F(GameSceneMenusTest, APressOutsideThePausePanelClosesThePauseOnce) {
    Load(540, 960);
    Scene()->PauseButtonAction();
    engine.RunFrames(60);
    ASSERT_TRUE(Shown(Scene()->PauseMenu));
    const Vector2 corner{8, 8};
    // The press is held for 20 frames, so a handler that acted on every held frame instead of once
    // per press would toggle the pause again and again.
    Input::InjectPress(corner);
    engine.RunFrames(20);  // held outside for a while
    Input::InjectRelease(corner);
    engine.RunFrames(60);
    EXPECT_FALSE(c->IsPaused());
    EXPECT_FALSE(Shown(Scene()->PauseMenu));
    engine.RunFrames(60);
    EXPECT_FALSE(c->IsPaused()) << "a press held outside toggled the pause more than once";
}

TEST_F(GameSceneMenusTest, AWinInARowOfWinsAsksForARatingAndTheWinMenuFollows) {
    PlayServices::RateCondition = [] { return std::string("1"); };
    PlayServices::RateURL = [] { return std::string("https://example.org/rate"); };
    UseLevel(2, FixtureSource::Fixture("TinyWin.json"));
    Load(540, 960);
    ThrowAt(KitBubble()->transform()->position());
    // Returns on the first frame the menu is active, so the next check sees the win menu's state
    // at that very moment.
    ASSERT_TRUE(PlayUntilShown(Scene()->RateMenu, 40)) << "no rate menu after the win";
    EXPECT_FALSE(Shown(Scene()->WinMenu)) << "the win menu waits for the rating";
    // Lets the menu finish opening before its button is tapped.
    engine.RunFrames(40);
    TapChild(Scene()->RateMenu, "Rate");
    EXPECT_FALSE(Shown(Scene()->RateMenu));
    EXPECT_TRUE(ProgressStore::Shared().GetBool("Rated", false));
    // Rating skips the ad, while "Later" shows one.
    EXPECT_EQ(interstitials, 0);
    EXPECT_TRUE(PlayUntilShown(Scene()->WinMenu, 5));
    ProgressStore::ResetShared();  // what the file holds
    EXPECT_TRUE(ProgressStore::Shared().GetBool("Rated", false)) << "the rating was not written out";
}

TEST_F(GameSceneMenusTest, LaterOnTheRateMenuShowsAnInterstitialBeforeTheWinMenu) {
    Load(540, 960);
    int ran = 0;
    Scene()->ShowRateMenu([&ran] { ++ran; });
    engine.RunFrames(40);
    TapChild(Scene()->RateMenu, "Later");
    EXPECT_EQ(interstitials, 1);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(ProgressStore::Shared().GetBool("Rated", false));
    // Hides a menu that is already closed. The callback must have been given up after its first
    // run, or the count would reach 2.
    Scene()->HideRateMenu(false);
    EXPECT_EQ(ran, 1) << "what waited ran twice";
}

/// Back pressed while a menu is still changing: the play ends paused under the pause menu, and
/// the next Back resumes it with nothing left on screen.
class GameSceneBackInTransitionTest;
struct BackInTransitionCase {
    const char* name;
    // Unlike BackCase::open, no settling frames follow: Back comes straight after this returns, so
    // the frames run in here decide how far the transition has got.
    std::function<void(GameSceneController&, GameSceneBackInTransitionTest&)> start;
};

class GameSceneBackInTransitionTest : public GameSceneMenusTest,
                                      public ::testing::WithParamInterface<BackInTransitionCase> {
public:
    using GameSceneMenusTest::Back;
    using GameSceneMenusTest::engine;
};
void PrintTo(const BackInTransitionCase& k, std::ostream* os) { *os << k.name; }

TEST_P(GameSceneBackInTransitionTest, EndsPausedUnderThePauseMenuThenResumes) {
    Load(540, 960);
    GameSceneController* s = Scene();
    // Every case starts from a settled pause, so the only thing moving is what the case itself
    // sets off.
    s->PauseGame();
    engine.RunFrames(40);
    ASSERT_TRUE(c->IsPaused());
    GetParam().start(*s, *this);
    Back(90);
    EXPECT_TRUE(c->IsPaused());
    EXPECT_TRUE(Shown(s->PauseMenu));
    EXPECT_FALSE(Shown(s->OptionMenu));
    EXPECT_TRUE(Shown(s->PopupBackground));
    // The first Back has to leave a consistent pause for this one to work: a menu or background
    // left over from the broken transition would still be active in the last check.
    Back(90);
    EXPECT_FALSE(c->IsPaused());
    EXPECT_FALSE(Shown(s->PauseMenu) || Shown(s->OptionMenu) || Shown(s->PopupBackground));
}

INSTANTIATE_TEST_SUITE_P(
    Menus, GameSceneBackInTransitionTest,
    ::testing::Values(
        // the settings menu is still on its way in when Back comes
        BackInTransitionCase{"JustAfterSettings",
                             [](GameSceneController& s, GameSceneBackInTransitionTest& t) {
                                 s.OpenSetting();
                                 // Five frames are far fewer than the 40 given elsewhere for a
                                 // menu to open.
                                 t.engine.RunFrames(5);
                             }},
        // the resume fired at 18 frames and the pause menu still plays its hide
        BackInTransitionCase{"WhileThePauseMenuCloses",
                             [](GameSceneController&, GameSceneBackInTransitionTest& t) { t.Back(22); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSceneMenusTest, TheRateMenuAndTheWinMenuShowOneAdBetweenThem) {
    // "Later" shows its interstitial at once, so the win menu adds nothing. "Close" shows none, so
    // the full-screen ad comes with the win menu. Either way the sum is 1.
    const struct {
        const char* button;
        int interstitials, fullScreen;
    } cases[] = {{"Later", 1, 0}, {"Close", 0, 1}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.button);
        Load(540, 960);
        // The counter belongs to the fixture and still holds the first round's ad.
        interstitials = 0;
        int fullScreen = 0;
        PlayServices::ShowFullScreenAd = [&fullScreen] { ++fullScreen; };
        ASSERT_TRUE(Scene()->ShowRateMenu(2, 2));
        engine.RunFrames(40);
        TapChild(Scene()->RateMenu, t.button);
        ASSERT_TRUE(PlayUntilShown(Scene()->WinMenu, 2)) << "no win menu after the rate menu";
        EXPECT_EQ(interstitials, t.interstitials);
        EXPECT_EQ(fullScreen, t.fullScreen);
        // The hook refers to this round's local counter, which ends with the round.
        PlayServices::ShowFullScreenAd = nullptr;
    }
}

TEST_F(GameSceneMenusTest, TheGameSceneSwitchesTheRunsMusicToTheGameTrackWhileTheMusicIsOn) {
    for (const bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        // The manager, the stored setting and the backend are all renewed before Load, so that the
        // scene starts its music under this round's conditions.
        AudioClipManager::ResetStatics();
        ProgressStore::Shared().SetBool(GameAudioSetting::kMusicKey, musicOn);
        NullAudioBackend& null = Audio::UseNullBackend();
        Load(540, 960);
        AudioClipManager* manager = AudioClipManager::instance;
        ASSERT_NE(manager, nullptr);
        // The clip is switched in both rounds. The setting decides only whether it is heard.
        EXPECT_EQ(manager->MusicClip(), Scene()->gamebackgroundMusic);
        EXPECT_EQ(Audio::musicPlaying(), musicOn);
        int musicStarts = 0;
        // The comparison adds 1 for a music entry and 0 for any other sound.
        for (const auto& played : null.played) musicStarts += played.kind == NullAudioBackend::Played::Kind::Music;
        EXPECT_EQ(musicStarts, musicOn ? 1 : 0);
        Scene()->RestartLevel();
        engine.RunFrames(2);
        EXPECT_EQ(AudioClipManager::instance, manager) << "the manager lives for the whole run";
        // A scene change does not remove the manager, so it is destroyed by hand, with one frame
        // for that to take effect before the next round makes its own.
        GameObject::Destroy(manager->gameObject());
        engine.RunFrames(1);
    }
    AudioClipManager::ResetStatics();
}

}  // namespace
