/*
 * Checks the client's advertising: rewarded videos, full-screen pictures and banners. StartClient
 * creates the client after the test has set its provider or served its files, and RunUntil steps
 * the engine until an answer or picture has arrived. The outcome is read from the coin balance,
 * the ad slots, the opened links and the log. Providers, network state and music hooks are global,
 * so tests that change the latter two set them back.
 */
#include "PromotionFixture.h"
#include "economy/CoinManager.h"
#include "platform/scene/SceneManager.h"

namespace {

/// A rewarded-video source that reports each video watched, once or (a faulty one) twice.
class WatchedVideo : public IVideoProvider {
public:
    // How many times finished is called for one Play; 2 imitates a source that reports the same
    // video twice.
    int reports = 1;
    int played = 0;
    bool Available() const override { return true; }
    void Play(std::function<void()> finished) override {
        ++played;
        // The reports come before Play returns, so the caller must cope with being called back
        // from inside its own call.
        for (int i = 0; i < reports; ++i) finished();
    }
};

}  // namespace

TEST_F(PromotionFixture, WithoutAVideoProviderTheOfferIsUnavailableAndPaysNothing) {
    StartClient();
    // A reward is configured, so the offer of 0 below comes from having no provider and not from
    // an empty reward.
    client->rewardInfo.video_reward.coin = 20;
    CoinManager::SetBalance(5);
    EXPECT_EQ(client->coinAddVL(), 0);
    client->StartVideo();
    // A second of frames gives a late payment the chance to show up in the balance.
    engine.RunFrames(60);
    EXPECT_EQ(CoinManager::Balance(), 5);
    EXPECT_TRUE(Log::Contains("no rewarded video"));
}

TEST_F(PromotionFixture, AWatchedVideoPaysItsCoinsOnceEvenWhenReportedTwice) {
    // The test shares ownership with the controller, so it can still read the play count
    // afterwards.
    auto provider = std::make_shared<WatchedVideo>();
    provider->reports = 2;
    VideoAdsController::SetProvider(provider);
    StartClient();
    CoinManager::SetBalance(5);
    EXPECT_EQ(client->coinAddVL(), 25);
    client->StartVideo();
    // Four seconds leave time for a second payment: the balance must be 5 + 25 = 30, where paying
    // twice would give 55.
    engine.RunFrames(60 * 4);
    EXPECT_EQ(provider->played, 1);
    EXPECT_EQ(CoinManager::Balance(), 30);
}

TEST_F(PromotionFixture, InterstitialLoadsAreRetriedUpToTheLimit) {
    struct Case {
        bool online;
        int failures;
    };
    for (const Case c : {Case{true, 5}, Case{false, 1}}) {
        StartClient();
        Reachability::SetOverride(c.online);
        // No frame runs before the counters are read, so the retries take place within this one
        // call: five failures online, a single one offline.
        client->RequestInterstitial();  // nothing to show in an empty configuration
        EXPECT_EQ(client->countRequestInterstitial, c.failures) << c.online;
        EXPECT_EQ(client->indexFullScreen, c.failures);
        EXPECT_FALSE(client->_isInterstitialshow);
        // Each case gets a new client, so its failure counters do not carry over from the previous
        // case.
        GameObject::Destroy(client->gameObject());
        engine.Frame();
        client = nullptr;
        Reachability::SetOverride(true);
    }
}

TEST_F(PromotionFixture, TheFullScreenPictureIsTheInterstitialAndItsClickOpensTheApp) {
    ServeSample();
    PointAt();
    StartClient();
    ASSERT_TRUE(RunUntil([this] { return client->FullSceenImage != nullptr; }));
    int paused = 0, played = 0;
    // The hooks refer to local variables, so they must be cleared before the test returns. They
    // are set after the ASSERT above, whose early return would skip the clearing.
    HouseAds::PauseMusic = [&paused] { ++paused; };
    HouseAds::PlayMusic = [&played] { ++played; };
    PlayServices::Call(PlayServices::PreloadInterstitial);
    EXPECT_TRUE(client->_isInterstitialshow);
    PlayServices::Call(PlayServices::ShowInterstitial);
    EXPECT_TRUE(client->ads.interstitial.onScreen);
    EXPECT_EQ(client->ads.interstitial.picture, client->FullSceenImage);
    // The click both opens the link and closes the picture, which is what starts the music again.
    client->ClickAd(true);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/apps/star-garden"}));
    EXPECT_FALSE(client->ads.interstitial.onScreen);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(Log::Contains("Click Fullscreen / Advertisment / Download"));
    HouseAds::PauseMusic = nullptr;
    HouseAds::PlayMusic = nullptr;
}

TEST_F(PromotionFixture, ABannerHiddenBeforeItLoadsStaysHidden) {
    ServeSample();
    PointAt();
    StartClient();
    ASSERT_TRUE(RunUntilAnswered());
    for (const bool hideFirst : {false, true}) {
        // An empty slot resets the loaded flag, so the wait below is for this round's picture and
        // not the last one's.
        client->ads.banner = HouseAds::Slot{};
        client->ShowBanner();
        if (hideFirst) client->HideBanner();
        // The picture loads in both rounds; hiding only withdraws the wish to show it.
        ASSERT_TRUE(RunUntil([this] { return client->ads.banner.loaded; }));
        // Banners show in the game scene only; the test's scene is none, so "shown" means asked.
        EXPECT_EQ(client->ads.banner.showWhenLoaded, !hideFirst);
    }
}

TEST_F(PromotionFixture, EnteringTheSameSceneTwiceReusesItsBanner) {
    StartClient();
    for (int visit = 0; visit < 2; ++visit) {
        GameObject* obj = GameObject::Create("Banner");
        obj->AddComponent<Ads>();
        // The frame lets the banner register before its object is destroyed, as on a real visit to
        // a scene.
        engine.Frame();
        GameObject::Destroy(obj);
        engine.Frame();
    }
    EXPECT_EQ(Ads::_registerdBanners.size(), 1u);
    // Leaving the scene must also withdraw the request to show the banner.
    EXPECT_FALSE(Ads::_registerdBanners.begin()->second->showWhenLoaded);
}

TEST_F(PromotionFixture, ABrokenBannerPictureIsRetriedThenGivenUp) {
    auto files = SampleFiles();
    // The file is served normally but is no picture, so the failure comes from its content and not
    // from the download.
    answers.Write("pictures/broken.png", "not a picture");
    files["free_screen.json"] = R"({"level_ad": {"url": "https://example.com/x", "image": "{server}/pictures/broken.png"}})";
    Serve(files);
    PointAt();
    StartClient();
    ASSERT_TRUE(RunUntilAnswered());
    client->RequestBanner();
    ASSERT_TRUE(RunUntil([this] { return !client->ads.banner.requested; }, 5));
    int tries = 0;
    // Tries are counted by this text in the log, so a change to the message must be made here as
    // well.
    for (const Log::Line& line : Log::Lines()) tries += line.text.find("quorvel RequestBanner") != std::string::npos;
    EXPECT_EQ(tries, HouseAdLayer::kBannerTries);
    EXPECT_FALSE(client->ads.banner.loaded);
}
