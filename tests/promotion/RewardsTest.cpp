/*
 * Runs the coin rewards end to end: payouts for installing apps and for rating, the count-up in
 * the store's coin text, and the check for an open free-coin offer. The fixture serves sample
 * data, builds a store, starts a client and waits for its answer before a test body runs. A row's
 * InstallNow or the store's GetRewardRateApp pays through the client into CoinManager, while marks
 * in Settings and ProgressStore stop a second payment. Since those marks must outlive the process,
 * several tests call Restart and then read balance, list and rewards again. Time advances by
 * engine frames, 60 to a second.
 */
#include "PromotionFixture.h"
#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "promotion/InstallAppController.h"
#include "promotion/InstallAppItem.h"

/// A client that has read the sample folder, a store with two coin texts, and the install list.
class RewardsFixture : public PromotionFixture {
protected:
    // The sample is served and pointed at before StartClient, so the client has something to read
    // when it starts. A failed ASSERT in SetUp makes GoogleTest skip the test body, so tests can
    // rely on an answered client.
    void SetUp() override {
        PromotionFixture::SetUp();
        ServeSample();
        PointAt();
        BuildStore();
        StartClient();
        ASSERT_TRUE(RunUntilAnswered());
    }
    // Either pointer may still be null: list stays so in tests that never call OpenList, and cart
    // if SetUp stopped early. Both objects go before the base fixture takes down what it set up.
    void TearDown() override {
        if (cart) GameObject::Destroy(cart->gameObject());
        if (list) GameObject::Destroy(list->gameObject());
        PromotionFixture::TearDown();
    }

    void BuildStore() {
        cart = GameObject::Create("Store")->AddComponent<CartController>();
        cart->buildIndex = 3;
        for (int i = 0; i < 2; ++i)
            cart->coinNumbers.emplace_back(GameObject::Create("coin" + std::to_string(i))->AddComponent<Text>());
        // One frame lets the new store start, so its fields can be checked right after this call.
        engine.Frame();
    }
    /// The install list as a store popup holds it, switched on (which builds its rows).
    InstallAppController* OpenList() {
        if (list) GameObject::Destroy(list->gameObject());
        // Lets the destroyed list go before its successor is built, so a test may call OpenList
        // repeatedly.
        engine.Frame();
        GameObject* panel = GameObject::Create("InstallList");
        // Adding the component to an active panel would build rows before ListParent and
        // ItemPrefab are set, so the panel stays off until both are in place.
        panel->SetActive(false);
        list = panel->AddComponent<InstallAppController>();
        list->ListParent = GameObject::Create("Rows", &panel->transform())->AddComponent<RectTransform>();
        GameObject* row = GameObject::CreateTemplate("Row");
        row->AddComponent<RectTransform>();
        InstallAppItem* item = row->AddComponent<InstallAppItem>();
        item->GetButton = GameObject::Create("Get", &row->transform())->AddComponent<Button>();
        item->icon = GameObject::Create("Icon", &row->transform())->AddComponent<RawImage>();
        item->coin = GameObject::Create("Coin", &row->transform())->AddComponent<Text>();
        item->Loading = GameObject::Create("Loading", &row->transform());
        list->ItemPrefab = row;
        panel->SetActive(true);
        return list;
    }
    // Names in row order; a row whose object has been destroyed leaves an empty Ref and is
    // skipped.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const Ref<InstallAppItem>& row : list->rows)
            if (row.get()) names.push_back(row->iteminfo.name);
        return names;
    }
    /// Forgets everything in memory and starts a new client from the files on disk.
    void Restart() {
        // The old client is gone and the pointer cleared before the stores are reset, so
        // StartClient begins with nothing left in memory. The store in cart survives. The ASSERT
        // below leaves only this helper, so after a failure the calling test still runs on.
        GameObject::Destroy(client->gameObject());
        client = nullptr;
        engine.Frame();
        Settings::Reset();
        ProgressStore::ResetShared();
        StartClient();
        ASSERT_TRUE(RunUntilAnswered());
    }
    std::string CoinText() const { return cart->coinNumbers[0]->text; }

    CartController* cart = nullptr;
    InstallAppController* list = nullptr;
};

// The balance moves at once, but the text follows one coin at a time: 11 at frame 30, 12 at 36 and
// 13 at 42, so 50 frames cover it. Only changes of text are recorded, which makes a skipped or
// repeated number visible.
TEST_F(RewardsFixture, AddCoinStoresAtOnceAndCountsUpAfterHalfASecond) {
    CoinManager::SetBalance(10);
    cart->SetcoinNumber(10);
    client->AddCoin(3);
    EXPECT_EQ(CoinManager::Balance(), 13);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 50; ++frame) {
        engine.Frame();
        if (shown.empty() || shown.back() != CoinText()) shown.push_back(CoinText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "11", "12", "13"}));
}

TEST_F(RewardsFixture, TheCountUpStepsAreATenthOfASecond) {
    CoinManager::SetBalance(10);
    client->AddCoin(3);
    // Half a second is 30 frames, so frame 29 must not show the first step yet and frame 30 must.
    // Each further coin takes 6 frames.
    engine.RunFrames(29);
    EXPECT_NE(CoinText(), "11");
    engine.Frame();
    EXPECT_EQ(CoinText(), "11");
    engine.RunFrames(6);
    EXPECT_EQ(CoinText(), "12");
    engine.RunFrames(6);
    EXPECT_EQ(CoinText(), "13");
}

TEST_F(RewardsFixture, TheListShowsOnlyPayingAppsNotYetInstalled) {
    OpenList();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Star Garden", "Moon Hop"}));
    EXPECT_EQ(list->ListParent->anchoredPosition().y, InstallAppController::kListHeight);
}

TEST_F(RewardsFixture, InstallingPaysOnceAndTheMarkIsOnDiskBeforeTheCoinsShow) {
    CoinManager::SetBalance(0);
    OpenList();
    InstallAppItem* row = list->rows[0].get();
    row->InstallNow();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/apps/star-garden"}));
    // Read before any frame has run, so the mark must have been written inside InstallNow itself,
    // not by a later save.
    std::ifstream file(dir / "settings.json");
    std::ostringstream disk;
    disk << file.rdbuf();
    EXPECT_NE(disk.str().find("installed-https://example.com/apps/star-garden"), std::string::npos);
    EXPECT_FALSE(row->GetButton->interactable());
    // Calling the method directly gets past the disabled button; a second payment would leave 200
    // instead of 100. The 100 coins need 30 + 100 * 6 = 630 frames to count up, and 660 are run.
    row->InstallNow();
    engine.RunFrames(60 * 11);  // 0.5 s, then a tenth of a second a coin
    EXPECT_EQ(CoinManager::Balance(), 100);
    EXPECT_EQ(CoinText(), "100");
    EXPECT_TRUE(Log::Contains("More App Click / More App / Download"));
}

TEST_F(RewardsFixture, AnInstalledAppIsNeitherListedNorPaidAgainAfterARestart) {
    CoinManager::SetBalance(0);
    OpenList();
    list->rows[1]->InstallNow();
    engine.Frame();
    Restart();
    EXPECT_EQ(CoinManager::Balance(), 80);
    OpenList();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Star Garden"}));
    // Asks the client directly, without a row, so the refusal comes from the stored mark and not
    // just from the app missing in the list.
    EXPECT_FALSE(client->PayInstall(client->InstallApp[1]));
    engine.RunFrames(100);
    EXPECT_EQ(CoinManager::Balance(), 80);
}

TEST_F(RewardsFixture, TheRatingRewardIsPaidOnceAlsoAcrossARestart) {
    CoinManager::SetBalance(0);
    EXPECT_TRUE(client->CheckFreeCoinAvailable());
    // Called twice in a row before any frame: the second call must find the reward already taken,
    // leaving 50 and not 100.
    cart->GetRewardRateApp();
    cart->GetRewardRateApp();
    engine.RunFrames(10);
    EXPECT_EQ(CoinManager::Balance(), 50);
    EXPECT_TRUE(ProgressStore::Shared().GetBool("Rated", false));
    Restart();
    EXPECT_EQ(client->RateRewardCoins(), 0);
    cart->GetRewardRateApp();
    engine.RunFrames(10);
    EXPECT_EQ(CoinManager::Balance(), 50);
}

TEST_F(RewardsFixture, AnInstallLinkWithAnotherSchemeIsRefusedAndPaysNothing) {
    CoinManager::SetBalance(0);
    OpenList();
    InstallAppItem* row = list->rows[0].get();
    // Changed after the row was built, so the link is judged when InstallNow runs. Nothing is
    // opened, and a refused link must not earn the coins.
    row->iteminfo.installUrl = "intent://install#Intent;end";
    row->InstallNow();
    engine.RunFrames(100);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(CoinManager::Balance(), 0);
    EXPECT_TRUE(Log::Contains("link refused"));
}

TEST_F(RewardsFixture, RowIconsLoadIntoTheClientsSlots) {
    OpenList();
    // Fatal on purpose: the comparisons below mean nothing until both listed icons have arrived.
    ASSERT_TRUE(RunUntil([this] { return client->IconInstallAppList[0] && client->IconInstallAppList[1]; }, 3));
    EXPECT_FALSE(client->IconInstallAppList[2]);  // never listed, never loaded
    EXPECT_EQ(list->rows[0]->icon->picture, client->IconInstallAppList[0]);
    // The loading object is removed once the picture is in, which empties the Ref.
    EXPECT_FALSE(list->rows[0]->Loading.get());
}

/// Whether a free-coin offer is open, over the device's connection and the rewards.
struct FreeCoinCase {
    const char* name;
    bool online;
    int installCoin;
    bool installed;
    int rateCoin;
    const char* rateUrl;
    // The install cases set this to true, which closes the rating offer and leaves the app as the
    // only possible source of coins.
    bool rated;
    bool expected;
};

// Built on PromotionFixture directly, since the check needs a client but neither a store nor the
// sample data.
class FreeCoinAvailable : public PromotionFixture, public ::testing::WithParamInterface<FreeCoinCase> {};

// The offer is open when the device is online and at least one reward is left: an app with coins
// and no install mark, or a rating with coins and a link that has not been given yet. The client's
// data is overwritten after StartClient, so each case holds exactly one app and one rating.
TEST_P(FreeCoinAvailable, FollowsTheConnectionAndTheOffers) {
    const FreeCoinCase& c = GetParam();
    StartClient();
    Reachability::SetOverride(c.online);
    client->InstallApp = {InstallItem{0, "App", "", "", "https://example.com/app", c.installCoin}};
    // The key is "installed-" followed by the install link, so it has to match the link given to
    // the app above.
    if (c.installed) Settings::SetInt("installed-https://example.com/app", 1);
    client->rewardInfo.rate_reward = RateReward{c.rateUrl, c.rateCoin};
    ProgressStore::Shared().SetBool("Rated", c.rated);
    EXPECT_EQ(client->CheckFreeCoinAvailable(), c.expected) << c.name;
}

// Each failing case differs from a passing one by the condition its name tells, apart from values
// that keep the other offer closed. The names become test names, so they must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreeCoinAvailable,
    ::testing::Values(FreeCoinCase{"OfflineWhateverTheRewards", false, 10, false, 10, "u", false, false},
                      FreeCoinCase{"AnAppToInstall", true, 10, false, 0, "", true, true},
                      FreeCoinCase{"AnInstalledApp", true, 10, true, 0, "", true, false},
                      FreeCoinCase{"AnAppWithoutCoins", true, 0, false, 0, "", true, false},
                      FreeCoinCase{"TheRating", true, 0, false, 10, "u", false, true},
                      FreeCoinCase{"RatedAlready", true, 0, false, 10, "u", true, false},
                      FreeCoinCase{"RatingWithoutLink", true, 0, false, 10, "", false, false},
                      FreeCoinCase{"RatingWithoutCoins", true, 0, false, 0, "u", false, false}),
    [](const ::testing::TestParamInfo<FreeCoinCase>& info) { return std::string(info.param.name); });

namespace {

// Calls finished inside Play, so a video counts as watched before Play returns.
class AlwaysWatched : public IVideoProvider {
public:
    bool Available() const override { return true; }
    void Play(std::function<void()> finished) override { finished(); }
};

}  // namespace

TEST_F(RewardsFixture, TheStoresVideoOffersPayOnlyWhenAVideoCanPlay) {
    EXPECT_EQ(cart->coinVideoVL, 0);
    EXPECT_EQ(cart->coinVideoCB, 0);
    // Set before the store is rebuilt, because a store that has already started keeps the offers
    // of 0 it found without a provider.
    VideoAdsController::SetProvider(std::make_shared<AlwaysWatched>());
    GameObject::Destroy(cart->gameObject());
    engine.Frame();
    BuildStore();  // a new scene's store
    engine.Frame();
    EXPECT_EQ(cart->coinVideoVL, 20);
    EXPECT_EQ(cart->coinVideoCB, 20);
}
