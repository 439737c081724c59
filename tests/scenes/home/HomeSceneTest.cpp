/*
 * Drives the home scene frame by frame, through its buttons, its methods and the back key, and
 * checks the controller's state, the popups' active flags and the scene that follows. A test loads
 * the scene with LoadHome, brings a popup up with Open and waits with UntilState, because the
 * state can be DELAY while a popup is still moving. Progress, game mode and the scene's hooks are
 * static and outlive a scene, so a test sets those it depends on before the step that reads them.
 */
#include <string>

#include "economy/CartController.h"
#include "gameplay/ProgressStore.h"
#include "level/GlobalData.h"
#include "level/FixtureSource.h"
#include "level/MapData.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/render/Picture.h"
#include "platform/ui/RectTransform.h"
#include "scenes/flow/LoadingSceneController.h"
#include "support/RecordCheck.h"
#include "scenes/flow/RoadFixture.h"
#include "scenes/home/HomeScene.h"

namespace {

class HomeSceneTest : public RoadFixture {
protected:
    /// Loads the home scene and lets its buttons show.
    HomeScene* LoadHome() {
        engine->scenes().LoadScene(HomeScene::kSceneName);
        // The static is read only after a frame of the new scene. A test that loads twice has to
        // take the returned pointer again, since the earlier one belongs to the scene before.
        engine->Frame();
        return HomeScene::home;
    }
    /// Runs until the controller's state has settled on that value (popups animate in steps).
    bool UntilState(HomeScene* home, Configurations::State state, float seconds = 3) {
        // Counted in frames at 60 a second, so the default of 3 allows 180; false means the state
        // did not come up in that time.
        return engine->RunUntil([&] { return home->state == state; }, static_cast<int>(seconds * 60));
    }
    // A null reference counts as off, so a false result does not prove that the object exists.
    static bool On(const ObjectRef& obj) { return obj && obj->activeSelf(); }
    /// Opens what `state` says is open, through the home's own buttons.
    void Open(HomeScene* home, Configurations::State state) {
        switch (state) {
            case Configurations::SETTING: TapNamed("SettingsBTN"); break;
            case Configurations::SHOPPING: TapNamed("ShopBTN"); break;
            case Configurations::GETFREECOIN: home->OpenFreeCoins(); break;
            case Configurations::FULLSCREEN: home->ShowFullScreen(); break;
            case Configurations::WARNING:
                TapNamed("ShopBTN");
                // The warning must be raised from a store that has settled, as the back key is
                // then expected to lead to SHOPPING. A failed ASSERT leaves only this helper, not
                // the calling test.
                ASSERT_TRUE(UntilState(home, Configurations::SHOPPING));
                home->shop->Warning();
                break;
            case Configurations::MOREAPP:
                home->moreAppList->SetActive(true);  // as the promotion panels open it
                home->state = Configurations::MOREAPP;
                break;
            default: break;
        }
        ASSERT_TRUE(UntilState(home, state)) << state;
    }
};

// The home drawn every frame, at rest and with its settings open, and each frame that reuses what
// graphics drew before also drawn afresh: both must agree.
TEST_F(HomeSceneTest, TheHomeDrawnFromRecordsMatchesItDrawnAfresh) {
    HomeScene* home = LoadHome();
    ASSERT_NE(home, nullptr);
    RecordCheck check(*render);
    check.Play(*engine, 240);
    Open(home, Configurations::SETTING);
    check.Play(*engine, 120);
    EXPECT_EQ(check.mismatches(), 0) << "the differing graphic is in the log";
    // Zero mismatches would also come out if nothing had been reused, hence the lower bound on
    // replays.
    EXPECT_GT(check.replayed(), check.frames()) << "records were reused, so the check ran";
}

TEST_F(HomeSceneTest, TheBackKeyClosesWhatIsOpenAndQuitsWhenNothingIs) {
    struct Case {
        Configurations::State open;
        /// What stands open after the first press: the warning goes back to the store.
        Configurations::State afterBack;
        const char* what;
    };
    const Case cases[] = {
        {Configurations::SETTING, Configurations::NOTHING, "settings"},
        {Configurations::SHOPPING, Configurations::NOTHING, "store"},
        {Configurations::GETFREECOIN, Configurations::NOTHING, "free coins"},
        {Configurations::WARNING, Configurations::SHOPPING, "not enough coins"},
        {Configurations::FULLSCREEN, Configurations::NOTHING, "full screen"},
        {Configurations::MOREAPP, Configurations::NOTHING, "more apps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case ends with a quit request, which has to be cleared or the first check
        // after Back would fail.
        Application::Reset();
        HomeScene::EnterFirstTime = true;
        HomeScene* home = LoadHome();
        ASSERT_NE(home, nullptr);
        Open(home, c.open);
        Back();
        EXPECT_FALSE(Application::quitRequested());
        ASSERT_TRUE(UntilState(home, c.afterBack));
        // Only the warning case comes here: its first press leads to SHOPPING, its second to
        // NOTHING.
        if (c.afterBack != Configurations::NOTHING) {
            engine->RunFrames(10);
            Back();
            ASSERT_TRUE(UntilState(home, Configurations::NOTHING));
        }
        // A second for the closing to finish, since the flags below are read once and not waited
        // for.
        engine->RunFrames(60);
        EXPECT_FALSE(On(home->OptionMenu));
        EXPECT_FALSE(On(home->fullScreen));
        EXPECT_FALSE(On(home->moreAppList));
        EXPECT_FALSE(home->shop->gameObject()->activeSelf());
        EXPECT_FALSE(Application::quitRequested());
        Back();
        EXPECT_TRUE(Application::quitRequested());
    }
}

TEST_F(HomeSceneTest, TheBackKeyWaitsWhileAPopupIsOnItsWay) {
    HomeScene* home = LoadHome();
    TapNamed("ShopBTN");
    // The tap leaves the state at DELAY until the store has arrived. A press in that time is
    // dropped: it neither quits nor stops the store from reaching SHOPPING.
    ASSERT_EQ(home->state, Configurations::DELAY);
    Back();
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_TRUE(UntilState(home, Configurations::SHOPPING));
}

TEST_F(HomeSceneTest, PlayStartsLevelOneForANewPlayerAndOpensTheMapOnceLevelOneIsWon) {
    engine->scenes().Register("LevelSelect", 2, [] { GameObject::Create("MapStandIn"); });
    struct Case {
        bool wonLevelOne;
        const char* scene;
        bool throughTransition;
    };
    for (const Case c : {Case{false, "GameScene", true}, Case{true, "LevelSelect", false}}) {
        SCOPED_TRACE(c.scene);
        ProgressStore::Shared().SetBool(HomeScene::kSecondLevelKey, c.wonLevelOne);
        // The player tried the endless game before: Play is never an endless game.
        GlobalData::gameMode = GlobalData::GameMode::ENDLESS_MODE;
        // Any level but 1 would do: the new player's round must find it replaced by 1.
        GlobalData::SetCurrentLevel(7);
        LoadHome();
        TapNamed("PlayBTN");
        bool transition = false;
        engine->RunUntil(
            [&] {
                // Sticky, because the transition scene is gone again by the time the target is
                // reached.
                transition |= Scene() == LoadingSceneController::kSceneName;
                return Scene() == c.scene;
            },
            60);
        EXPECT_EQ(Scene(), c.scene);
        EXPECT_EQ(transition, c.throughTransition);
        // With level one won, Play leads to the map, where the level is still to be chosen, so
        // mode and level are checked only for the new player.
        if (!c.wonLevelOne) {
            EXPECT_EQ(GlobalData::gameMode, GlobalData::GameMode::PUZZLE_MODE);
            EXPECT_EQ(GlobalData::GetCurrentLevel(), 1);
            EXPECT_TRUE(LoadingSceneController::NeedGraphic);
        }
    }
}

TEST_F(HomeSceneTest, EndlessLoadsTheGameSceneDirectlyInEndlessMode) {
    LoadHome();
    GlobalData::SetCurrentLevel(9);
    bool transition = false;
    TapNamed("EndlessBTN");
    engine->RunUntil(
        [&] {
            transition |= Scene() == LoadingSceneController::kSceneName;
            return Scene() == "GameScene";
        },
        30);
    EXPECT_EQ(Scene(), "GameScene");
    EXPECT_FALSE(transition);
    EXPECT_EQ(GlobalData::gameMode, GlobalData::GameMode::ENDLESS_MODE);
    EXPECT_EQ(GlobalData::GetCurrentLevel(), 1);
}

TEST_F(HomeSceneTest, TheFullScreenPictureIsOfferedOncePerRunAndKeepsLookingForItsTexture) {
    int asked = 0;
    std::shared_ptr<const Picture> texture;
    HomeScene::FullScreenTexture = [&] {
        ++asked;
        return texture;
    };
    HomeScene* home = LoadHome();
    home->ShowFullScreen();
    ASSERT_TRUE(On(home->fullScreen));
    auto* image = home->fullScreen->transform().GetChild(1)->gameObject()->GetComponent<RawImage>();
    ASSERT_NE(image, nullptr);
    // 186 frames are 3.1 seconds, so the looks fall at about 0.1, 1.1, 2.1 and 3.1 seconds, which
    // makes four.
    engine->RunFrames(6 + 3 * 60);  // the first look after 0.1 s, then one a second
    EXPECT_EQ(asked, 4);
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(home->fullscreenLoaded);
    texture = std::make_shared<Picture>(2, 2, std::vector<uint8_t>(2 * 2 * 4, 200));
    // One interval of 60 frames and one to spare, so the next look falls inside.
    engine->RunFrames(61);
    EXPECT_TRUE(home->fullscreenLoaded);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->picture, texture);
    home->CloseFullScreen();
    EXPECT_FALSE(On(home->fullScreen));
    EXPECT_EQ(image->picture, nullptr);
    EXPECT_EQ(home->sprite, nullptr);
    home->ShowFullScreen();  // a second time in the same run does nothing
    EXPECT_FALSE(On(home->fullScreen));
    // A new home scene in the same run does not offer it again.
    home = LoadHome();
    home->ShowFullScreen();
    EXPECT_FALSE(On(home->fullScreen));
    // The hook is static and refers to this test's locals, so it must not outlive them.
    HomeScene::FullScreenTexture = nullptr;
}

TEST_F(HomeSceneTest, TheFirstHomeOfARunPreloadsEveryLevelAndTheTutorialSkippingBadFiles) {
    FixtureSource source;
    const std::string good = Resources::LoadText(MapData::ResourceName(1)).value_or("");
    // Level 3 is the broken one between good ones, so finding level 4 shows that loading goes past
    // a bad file instead of stopping at it.
    for (const int level : {1, 2, 4}) source.Add(MapData::ResourceName(level), good);
    source.Add(MapData::ResourceName(3), "{ not json");
    source.Add("TutorialList", Resources::LoadText("TutorialList").value_or(""));
    // Forgets data loaded earlier, without which the home would find it loaded and read no file.
    GlobalData::Reset();
    HomeScene* home = LoadHome();
    // Loaded in the scene's first frame; the finished flag follows a second later.
    EXPECT_TRUE(GlobalData::DataLoaded);
    EXPECT_FALSE(home->LoadDataFinished);
    for (const int level : {1, 2, 4}) EXPECT_EQ(GlobalData::PreloadedMapData.count(level), 1u) << level;
    EXPECT_EQ(GlobalData::PreloadedMapData.count(3), 0u);
    EXPECT_TRUE(Log::Contains(MapData::ResourceName(3)));
    EXPECT_FALSE(GlobalData::lstTutorial.empty());
    // The last level was not added to the source but is still asked for, once: the preload runs
    // through to LEVEL_COUNT.
    EXPECT_EQ(source.LoadsOf(MapData::ResourceName(GlobalData::LEVEL_COUNT)), 1);
    engine->RunFrames(61);
    EXPECT_TRUE(home->LoadDataFinished);
    EXPECT_TRUE(home->AllLoadingFinished);
    EXPECT_TRUE(On(home->UIs));
    // The next home scene of the run finds them loaded and reads no file.
    const int loads = source.TotalLoads();
    home = LoadHome();
    EXPECT_TRUE(home->LoadDataFinished);
    EXPECT_EQ(source.TotalLoads(), loads);
}

}  // namespace

namespace {

TEST_F(HomeSceneTest, TheMoreAppsButtonAndItsHighlightShowOnlyWithAnEntryAndTheRowStaysCentred) {
    for (const bool entries : {false, true}) {
        SCOPED_TRACE(entries);
        HomeScene::HasMoreApps = [entries] { return entries; };
        HomeScene* home = LoadHome();
        engine->Frame();
        EXPECT_EQ(On(home->MoreAppBTN), entries);
        EXPECT_EQ(home->moreLight->activeInHierarchy(), entries);
        EXPECT_FALSE(On(home->FreeCoinBTN)) << "the offline promotion offers no free coins";
        Transform* row = &GameObject::Find("RoundRow")->transform();
        float sum = 0;
        int shown = 0;
        // A centred row is symmetrical about x = 0, so the positions of its shown children add up
        // to 0, for instance -d, 0 and d for three. Hidden children are left out, as they take no
        // place in the row.
        for (int i = 0; i < row->childCount(); ++i)
            if (row->GetChild(i)->gameObject()->activeSelf()) {
                sum += RectTransform::Of(row->GetChild(i)->gameObject())->anchoredPosition().x;
                ++shown;
            }
        EXPECT_EQ(shown, entries ? 4 : 3);
        EXPECT_NEAR(sum, 0, 0.01f);
    }
    HomeScene::HasMoreApps = nullptr;
}

}  // namespace
