/*
 * Runs the game from its splash with promotions served from a local port, or with no server, and
 * checks what the home, the store and the map show. ServeSample, when used, comes before StartRun,
 * because the client starts on the splash and needs the address by then. StartRun waits for the
 * answers and returns the home, and GoToMap goes on from there. Frames and the server's thread do
 * not keep the same time, so network waits use RunUntilReal, while plain animation waits count
 * frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "PromoServer.h"
#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "economy/IStorePromotion.h"
#include "gameplay/PlayServices.h"
#include "level/GlobalData.h"
#include "platform/app/Application.h"
#include "platform/app/Links.h"
#include "platform/core/GameObject.h"
#include "platform/net/Reachability.h"
#include "platform/net/WebClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UI.h"
#include "promotion/HouseAds.h"
#include "promotion/InstallAppController.h"
#include "promotion/InstallAppItem.h"
#include "promotion/LevelAdsController.h"
#include "promotion/PromotionLimits.h"
#include "promotion/QuorvelAdsController.h"
#include "promotion/QuorvelLib.h"
#include "scenes/flow/LoadingController.h"
#include "scenes/flow/RoadFixture.h"
#include "scenes/home/HomeScene.h"
#include "scenes/map/LevelSelectController.h"
#include "scenes/map/LevelSelectScene.h"

namespace {

/// A run of the game from its splash, with the promotion client talking to a promotion server
/// on a loopback port (the sample folder the makers' tool serves), or to no server at all.
class PromotedScenesTest : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        // Reports the network as reachable whatever the machine's state, so the client makes its
        // requests in both kinds of run.
        Reachability::SetOverride(true);
        PlayServices::Reset();
        QuorvelLib::ResetStatics();
        // These flags are static and outlive an engine; they are set back so that each test counts
        // as the first run.
        QuorvelAdsController::isFirstTime = true;
        LevelAdsController::isPopupLevelAds = false;
        // Short limits let the requests of a run without a server fail well inside the eight
        // seconds that StartRun waits.
        PromotionLimits::connectTimeoutMs = 300;
        PromotionLimits::totalTimeoutMs = 1000;
        // Links are recorded instead of opened. The opener holds this fixture's pointer, so
        // TearDown has to remove it.
        Links::SetOpener([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        // The engine goes first, while the hooks and the server its scenes may use still exist;
        // then open requests are cancelled, and only after that does the server stop.
        engine.reset();
        WebClient::CancelAll();
        // A test that never called ServeSample has no server to stop.
        if (server) server->Stop();
        Links::SetOpener(nullptr);
        PromotionLimits::Reset();
        Reachability::SetOverride(std::nullopt);
        IStorePromotion::Register(nullptr);
        PlayServices::Reset();
        // These hooks are static, so they are cleared here; otherwise the next test's home could
        // call into a client that is gone.
        HomeScene::FullScreenTexture = nullptr;
        HomeScene::HasMoreApps = nullptr;
        HomeScene::PromotedAppUrl = nullptr;
        HomeScene::ShowSmartMoreApps = nullptr;
        HouseAds::PauseMusic = nullptr;
        HouseAds::PlayMusic = nullptr;
        RoadFixture::TearDown();
    }

    void ServeSample() {
        server = std::make_unique<PromoServer>(std::string(KR_TEST_DIR) + "/../tools/promoserver/sample");
        ASSERT_GT(server->Start(), 0);
        // Sets the variable over the empty value from noServer, so a client started after this
        // finds the local server.
        serverAddress.emplace("KITRESCUE_PROMO_SERVER", server->Address());
    }
    /// Frames a millisecond of real time apart, as the server answers on its own thread.
    bool RunUntilReal(const std::function<bool()>& condition, double seconds = 8) {
        // The deadline is in real time because a frame count would pass too quickly for the
        // server's thread. The condition is tested before the clock, so one that already holds
        // returns true without running a frame.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            engine->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// From the splash to the home, with every answer (and picture) of the client in.
    HomeScene* StartRun() {
        engine->scenes().LoadScene(LoadingController::kSceneName);
        engine->Frame();
        EXPECT_NE(QuorvelLib::quorvelLib, nullptr) << "the splash starts the client";
        const bool settled = RunUntilReal([this] {
            const QuorvelLib* lib = QuorvelLib::quorvelLib;
            // Three things must hold together: the requests are finished, no picture is still on
            // its way, and the splash has given way to the home. The client pointer is tested
            // first because the condition reads through it.
            return lib && lib->requestsFinished == QuorvelLib::kRequestCount && WebClient::inFlight() == 0 &&
                   Scene() == HomeScene::kSceneName;
        });
        EXPECT_TRUE(settled);
        engine->RunFrames(3);  // the home's watchers see the answers
        return HomeScene::home;
    }
    // Looks at the whole chain of parents, so an object that is switched on inside a hidden panel
    // counts as not shown; an empty reference counts as not shown too.
    static bool On(const ObjectRef& obj) { return obj && obj->activeInHierarchy(); }
    static bool Shown(const char* name) {
        GameObject* obj = GameObject::Find(name);
        return obj && obj->activeInHierarchy();
    }
    LevelSelectController* GoToMap() {
        engine->scenes().LoadScene(LevelSelectScene::kName);
        engine->Frame();
        LevelSelectController* map = LevelSelectController::instance;
        // Until the map has faded in and takes touches.
        EXPECT_TRUE(engine->RunUntil(
            [map] {
                const Canvas* fade = map ? map->gui.get() : nullptr;
                // The fade's canvas takes the touches while it covers the map, so a tap sent
                // before it lets go would not reach the buttons below.
                return fade && !fade->touchEnabled;
            },
            600));
        engine->RunFrames(2);
        return map;
    }

    std::unique_ptr<PromoServer> server;
    // Hides any address set in the surrounding environment, so a test without ServeSample really
    // has no server. It is declared before serverAddress because members are destroyed in reverse
    // order: the server's address is undone first, then this.
    ScopedEnv noServer{"KITRESCUE_PROMO_SERVER", std::nullopt};
    std::optional<ScopedEnv> serverAddress;
    std::vector<std::string> opened;
};

TEST_F(PromotedScenesTest, TheHomeShowsWhatTheServerOffersAndTheFullScreenPictureOncePerRun) {
    ServeSample();
    HomeScene* home = StartRun();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(On(home->MoreAppBTN));
    EXPECT_TRUE(On(home->moreLight));
    EXPECT_TRUE(On(home->FreeCoinBTN));
    // The picture comes after its configuration; the home offers it as soon as it is there.
    ASSERT_TRUE(RunUntilReal([home] { return home->fullscreenLoaded; }));
    EXPECT_EQ(home->state, Configurations::FULLSCREEN);
    EXPECT_TRUE(On(home->fullScreen));
    auto* image = home->fullScreen->transform().GetChild(1)->gameObject()->GetComponent<RawImage>();
    ASSERT_NE(image, nullptr);
    // Compares the picture object itself with the one the client holds, so a placeholder in its
    // stead would fail.
    EXPECT_EQ(image->picture, QuorvelLib::quorvelLib->FullSceenImage);
    EXPECT_TRUE(image->enabled());
    TapNamed("Image");
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), QuorvelLib::quorvelLib->dataInfo.appUrl);
    // The back key closes the picture and returns the home to NOTHING, the state the later steps
    // start from.
    Back();
    EXPECT_FALSE(On(home->fullScreen));
    EXPECT_EQ(home->state, Configurations::NOTHING);
    // A second home of the run: the buttons again, the picture not.
    engine->scenes().LoadScene(HomeScene::kSceneName);
    // Two seconds' worth of frames at 60 a second give the picture the chance to come up again,
    // which it must not take within the same run.
    engine->RunFrames(120);
    home = HomeScene::home;
    EXPECT_TRUE(On(home->MoreAppBTN));
    EXPECT_FALSE(On(home->fullScreen));
    EXPECT_EQ(home->state, Configurations::NOTHING);
}

TEST_F(PromotedScenesTest, TheMoreAppsButtonOpensTheSmartPanelAndTheBackKeyClosesIt) {
    ServeSample();
    HomeScene* home = StartRun();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(RunUntilReal([home] { return home->fullscreenLoaded; }));
    // The picture lies over the home and takes the first back key; the panel's own closing can
    // only be tested once it is gone.
    Back();  // the full-screen picture of the run first
    ASSERT_EQ(home->state, Configurations::NOTHING);
    // The first pass closes the panel with the back key and the second with its Close button, so
    // the second also shows that the panel opens again after being closed.
    for (const bool byOwnButton : {false, true}) {
        SCOPED_TRACE(byOwnButton);
        TapNamed("MoreAppButton");
        EXPECT_EQ(home->state, Configurations::MOREAPP);
        EXPECT_TRUE(On(home->moreAppList));
        EXPECT_TRUE(Shown("SmartMoreAppPanel"));
        if (byOwnButton) Tap(GameObject::Find("SmartMoreAppPanel")->transform().Find("Close")->gameObject());
        else Back();
        EXPECT_FALSE(Shown("SmartMoreAppPanel"));
        EXPECT_EQ(home->state, Configurations::NOTHING);
    }
    Back();
    EXPECT_TRUE(Application::quitRequested()) << "nothing left open: the back key quits";
}

TEST_F(PromotedScenesTest, TheStoreListsTheAppsThatPayAndPaysEachOnce) {
    ServeSample();
    HomeScene* home = StartRun();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(RunUntilReal([home] { return home->fullscreenLoaded; }));
    Back();
    // The balance is taken before the store opens, so the payment is checked as a difference and
    // not against a fixed starting sum.
    const int before = CoinManager::Balance();
    TapNamed("FreeCoinBTN");
    engine->RunFrames(60);
    ASSERT_EQ(home->state, Configurations::GETFREECOIN);
    CartController* cart = home->shop.get();
    ASSERT_TRUE(cart->installApp && cart->installApp->gameObject()->activeInHierarchy());
    Tap(cart->installApp->gameObject());
    // The argument true includes inactive objects in the search, so a list that failed to open is
    // still found and the next line can report it as hidden.
    auto* list = cart->GetFreeCoinPopup->GetComponentInChildren<InstallAppController>(true);
    ASSERT_TRUE(list && list->gameObject()->activeInHierarchy());
    engine->Frame();
    // The sample lists three apps, one of them for no coins.
    ASSERT_EQ(list->rows.size(), 2u);
    InstallAppItem* first = list->rows[0].get();
    const int pays = first->iteminfo.coin;
    ASSERT_GT(pays, 0);
    Tap(first->GetButton->gameObject());
    // The coins are paid at the tap that opens the install link, and the button is switched off at
    // once, so the second tap changes nothing.
    EXPECT_EQ(CoinManager::Balance(), before + pays);
    EXPECT_EQ(opened.back(), first->iteminfo.installUrl);
    EXPECT_FALSE(first->GetButton->interactable());
    Tap(first->GetButton->gameObject());
    EXPECT_EQ(CoinManager::Balance(), before + pays) << "an app pays once";
}

TEST_F(PromotedScenesTest, TheMapShowsTheLevelAdAndItsBackKeyClosesThePanelFirst) {
    ServeSample();
    ASSERT_NE(StartRun(), nullptr);
    LevelSelectController* map = GoToMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(Scene(), LevelSelectScene::kName);
    EXPECT_TRUE(Shown("LevelAdsBtn"));
    // The button must agree with the promotion client, and the next check makes sure that they
    // agree on yes and not on no.
    EXPECT_EQ(map->btFreeCoin->interactable(), IStorePromotion::Current().CheckFreeCoinAvailable());
    EXPECT_TRUE(map->btFreeCoin->interactable());
    // The map opens the free coins on its own when the client offers some: closed first.
    CartController* cart = map->shop.get();
    ASSERT_TRUE(cart->GetFreeCoinPopup->activeSelf());
    // This back key closes the store's popup. Until the whole cart is inactive, the level ad
    // button below is covered.
    Back();
    engine->RunFrames(60);
    ASSERT_FALSE(cart->gameObject()->activeSelf());
    TapNamed("LevelAdsBtn");
    EXPECT_TRUE(LevelAdsController::isPopupLevelAds);
    EXPECT_TRUE(Shown("LevelAdPanel"));
    // With the panel open the back key must close it and go no further: the ad button stays and
    // the scene is still the map.
    Back();
    engine->RunFrames(30);
    EXPECT_FALSE(Shown("LevelAdPanel"));
    EXPECT_TRUE(Shown("LevelAdsBtn"));
    EXPECT_EQ(Scene(), LevelSelectScene::kName);
}

TEST_F(PromotedScenesTest, WithNoServerEveryPromotionStaysHiddenAndTheGameRuns) {
    HomeScene* home = StartRun();
    ASSERT_NE(home, nullptr);
    engine->RunFrames(120);
    EXPECT_FALSE(On(home->MoreAppBTN));
    EXPECT_FALSE(On(home->moreLight));
    EXPECT_FALSE(On(home->FreeCoinBTN));
    EXPECT_FALSE(On(home->fullScreen));
    EXPECT_FALSE(On(home->moreAppList));
    // Called directly because the home's free coin button is hidden without offers and cannot be
    // tapped.
    home->OpenFreeCoins();
    engine->RunFrames(60);
    CartController* cart = home->shop.get();
    // With nothing to install, the store still opens but leaves out its entry for installing apps.
    EXPECT_FALSE(cart->installApp->gameObject()->activeSelf());
    cart->CloseFreeCoinPopup();
    engine->RunFrames(60);
    LevelSelectController* map = GoToMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(Shown("LevelAdsBtn"));
    EXPECT_FALSE(map->btFreeCoin->interactable());
    engine->scenes().LoadScene(HomeScene::kSceneName);
    engine->RunFrames(10);
    TapNamed("EndlessBTN");
    EXPECT_TRUE(RunUntilScene("GameScene", 10));
    engine->RunFrames(120);
    EXPECT_EQ(Scene(), "GameScene") << "the game plays without its promotion";
}

/// The home with its promotion panels filled from the server, on a phone and a tall phone:
/// nothing drawn as a placeholder, and the pictures kept under KR_SHOT_DIR when it is set.
class PromotedScenePictures : public PromotedScenesTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void Keep(const std::string& name) {
        // Draws before reading the placeholder count, so the count is that of the view about to be
        // saved.
        render->Render();
        EXPECT_EQ(render->placeholdersDrawn(), 0) << name;
        const auto [width, height] = GetParam();
        const std::string file = name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
        // The picture in the temporary folder is part of the test; the copy for KR_SHOT_DIR is an
        // extra whose result is not checked.
        EXPECT_TRUE(render->SaveScreenshot(dir.path() + "/" + file)) << name;
        if (const char* keep = std::getenv("KR_SHOT_DIR")) render->SaveScreenshot(std::string(keep) + "/" + file);
    }
    /// Frames until the pictures asked for have come and their short show-delays are over.
    void SettlePictures() {
        // Requests come first, in real time, and the show-delays after them in frames: a delay can
        // only run once its picture has arrived.
        EXPECT_TRUE(RunUntilReal([] { return WebClient::inFlight() == 0; }));
        engine->RunFrames(60);
    }
};

TEST_P(PromotedScenePictures, TheHomeWithItsPanelsFilled) {
    // The screen size is set before the engine is made anew, and both before StartRun, so that the
    // scenes are laid out for the size under test.
    UseScreen(GetParam().first, GetParam().second);
    NewEngine();
    ServeSample();
    HomeScene* home = StartRun();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(RunUntilReal([home] { return home->fullscreenLoaded; }));
    engine->RunFrames(30);
    Keep("home_fullscreen");
    Back();
    engine->RunFrames(30);
    Keep("home_buttons");
    TapNamed("MoreAppButton");
    SettlePictures();
    Keep("home_smart_more_apps");
    // The panel is closed before the next tap, which would otherwise land on it instead of the
    // button beneath.
    Back();
    TapNamed("FreeCoinBTN");
    engine->RunFrames(60);
    Keep("home_free_coins");
    // The install list opens from inside the free coins popup, so the popup stays open from the
    // step before.
    Tap(home->shop->installApp->gameObject());
    SettlePictures();
    Keep("home_install_for_coins");
}

INSTANTIATE_TEST_SUITE_P(Phones, PromotedScenePictures,
                         ::testing::Values(std::pair{540, 960}, std::pair{1080, 2340}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                             // Gives names such as 540x960, made of letters and digits alone, as a
                             // test name has to be.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
