/*
 * Checks the store's ways to earn coins: the rate offer, video offers and free coins, along with
 * the set-up that fills in their texts. Each test chooses whether the device is online and what
 * the promotion client pays, then calls the store and looks at buttons, balance and the client's
 * records. Most rewards depend on the connection, so the online state is set before the call it
 * should affect. A rating is also guarded by the stored Rated mark.
 */
#include "economy/SetActiveGetCoinEnough.h"
#include "economy/SetActiveGetCoinStore.h"
#include "economy/StoreFixture.h"
#include "platform/ui/Button.h"

namespace {

class StoreOffersTest : public StoreFixture {
protected:
    /// A button with the rate offer's texts under child 3.
    Button* RateButton() {
        GameObject* button = GameObject::Create("rateApp");
        // Three plain children take places 0 to 2, so the texts object becomes child 3, counted
        // from zero.
        for (int i = 0; i < 3; ++i) GameObject::Create("part", &button->transform());
        GameObject* texts = GameObject::Create("texts", &button->transform());
        for (int i = 0; i < 3; ++i) GameObject::Create("text", &texts->transform())->AddComponent<Text>();
        return button->AddComponent<Button>();
    }
    // Text 0 holds the coins, 1 the offer's name and 2 its description.
    static std::string RateText(Button* b, int i) {
        return b->transform()->GetChild(3)->GetChild(i)->gameObject()->GetComponent<Text>()->text;
    }
    void Online(bool online) { Reachability::SetOverride(online); }
};

TEST_F(StoreOffersTest, ANewStoreSetsItselfUpRegistersAndWaitsSwitchedOff) {
    CoinManager::SetBalance(321);
    Settings::SetInt("antideath", 2);
    promotion.freeCoins = true;
    promotion.rateReward = 50;
    promotion.videoReward = 7;
    // A second store is built because the fixture's own has already been through its set-up; this
    // one gets its texts and buttons first.
    GameObject* obj = GameObject::Create("Store2");
    CartController* store = obj->AddComponent<CartController>();
    Text* coins = GameObject::Create("coins")->AddComponent<Text>();
    Text* videoCoins = GameObject::Create("vl")->AddComponent<Text>();
    Text* deaths = GameObject::Create("deaths")->AddComponent<Text>();
    GameObject* freeCoin = GameObject::Create("btnGetFreeCoin");
    // Starts off, so that finding it on later proves the set-up switched it on.
    freeCoin->SetActive(false);
    Button* rate = RateButton();
    store->coinNumbers.emplace_back(coins);
    store->txt_coinVL = videoCoins;
    store->boosterTextCount.antiDeath = deaths;
    store->btnGetFreeCoin = freeCoin;
    store->rateApp = rate;
    // The set-up runs in this frame, so the fields it fills must be assigned before it.
    engine.Frame();
    // The newest store takes over the static pointer from the fixture's store.
    EXPECT_EQ(CartController::cartcontroller, store);
    EXPECT_EQ(coins->text, "321");
    EXPECT_EQ(videoCoins->text, "7");
    EXPECT_EQ(deaths->text, "2");
    EXPECT_EQ(store->antiDeathCount, 2);
    EXPECT_TRUE(freeCoin->activeSelf());
    EXPECT_EQ(RateText(rate, 0), "50");
    EXPECT_EQ(RateText(rate, 1), "Rate App");
    EXPECT_EQ(RateText(rate, 2), "Rate App to get 50 coins");
    EXPECT_FALSE(obj->activeSelf());
    GameObject::Destroy(obj);
    // The destruction is completed by a frame; the static pointer must then be null rather than
    // point at the destroyed store.
    engine.Frame();
    EXPECT_EQ(CartController::cartcontroller, nullptr);
}

// The conditions that decide about the three offer buttons, followed by the expected result for
// each button.
struct ButtonsCase {
    const char* name;
    bool online;
    int videoReward, rateReward;
    bool rated;
    bool getCoins, video, rate;  // shown after SetEnableButton
};

TEST_F(StoreOffersTest, TheOfferButtonsShowWhatCanBeEarnedNow) {
    // Being offline hides only the get coins button. The video button depends on a video reward
    // above zero, and the rate button on a rate reward and on not having rated yet.
    const ButtonsCase cases[] = {
        {"offline", false, 5, 20, false, false, true, true},
        {"online, no video reward", true, 0, 20, false, true, false, true},
        {"online, rated", true, 5, 20, true, true, true, false},
        {"online, no rate reward", true, 5, 0, false, true, true, false},
        {"online, all offers", true, 5, 20, false, true, true, true},
    };
    for (const ButtonsCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* getCoins = GameObject::Create("btnGetCoins");
        Button* video = GameObject::Create("watchVideo")->AddComponent<Button>();
        Button* rate = RateButton();
        // Starts disabled, so an enabled button at the end can only come from SetEnableButton.
        rate->SetInteractable(false);
        cart->btnGetCoins = getCoins;
        cart->watchVideo = video;
        cart->rateApp = rate;
        Online(c.online);
        promotion.videoReward = c.videoReward;
        promotion.rateReward = c.rateReward;
        ProgressStore::Shared().SetBool("Rated", c.rated);
        cart->SetEnableButton();
        EXPECT_EQ(getCoins->activeSelf(), c.getCoins);
        EXPECT_EQ(video->gameObject()->activeSelf(), c.video);
        EXPECT_EQ(rate->gameObject()->activeSelf(), c.rate);
        // Showing and enabling are separate: in the offline row the rate button is shown but can't
        // be pressed.
        EXPECT_EQ(rate->interactable(), c.online && c.rate);
    }
}

TEST_F(StoreOffersTest, AVideoOfferPaysAfterOneAndAHalfSecondsOnlineOnly) {
    GameObject* panel = GameObject::Create("pn");
    panel->SetActive(false);
    cart->pn = panel;
    // Different amounts tell the two offers apart: the first pays 12 and the second 30.
    cart->coinVideoVL = 12;
    cart->coinVideoCB = 30;
    CoinManager::SetBalance(0);
    Online(false);
    cart->ShowVideoOffer1();
    cart->ShowVideoOffer2();
    // Longer than the 90 frames a payment takes, so an offer that had merely been delayed would
    // show up here.
    engine.RunFrames(200);
    EXPECT_EQ(CoinManager::Balance(), 0);
    EXPECT_FALSE(panel->activeSelf());

    Online(true);
    cart->ShowVideoOffer1();
    EXPECT_TRUE(panel->activeSelf());
    // 1.5 s at 60 frames a second is 90 frames: nothing is paid after 89, and the next frame pays
    // and hides the panel.
    engine.RunFrames(89);
    EXPECT_EQ(CoinManager::Balance(), 0);
    engine.Frame();
    EXPECT_EQ(CoinManager::Balance(), 12);
    EXPECT_FALSE(panel->activeSelf());
    cart->ShowVideoOffer2();
    engine.RunFrames(90);
    // 12 from the first offer and 30 from the second.
    EXPECT_EQ(CoinManager::Balance(), 42);
    cart->PlayVideo();
    EXPECT_EQ(promotion.videos, 1);
}

TEST_F(StoreOffersTest, RatingPaysOnceOnlineAndNamesTheSceneItCameFrom) {
    const std::pair<int, const char*> scenes[] = {{1, "Home Rating"}, {2, "Level Rating"}, {3, "Game Play Rating"}, {0, ""}};
    promotion.rateReward = 25;
    for (const auto& [scene, label] : scenes) {
        SCOPED_TRACE(label);
        // Clears the mark left by the previous scene, so that every scene can pay once.
        ProgressStore::Shared().SetBool("Rated", false);
        promotion.events.clear();
        promotion.links.clear();
        CoinManager::SetBalance(0);
        // A new button for every scene, because a paid rating leaves its button disabled.
        Button* rate = RateButton();
        cart->rateApp = rate;
        cart->buildIndex = scene;
        Online(false);
        cart->GetRewardRateApp();
        // Offline, the call neither pays nor opens the store page.
        EXPECT_EQ(CoinManager::Balance(), 0);
        EXPECT_TRUE(promotion.links.empty());
        Online(true);
        // The mark is on the disk before the coins show, so a run killed between the two
        // never pays the rating again.
        bool markedFirst = false;
        // The hook runs inside AddCoin before the balance changes. It requires the mark to be set
        // and the progress store to have no unsaved changes at that moment.
        promotion.onAddCoin = [&markedFirst] {
            markedFirst = ProgressStore::Shared().GetBool("Rated", false) && !ProgressStore::Shared().dirty();
        };
        cart->GetRewardRateApp();
        // The hook captures a local of this loop pass by reference, so it must not outlive the
        // pass.
        promotion.onAddCoin = nullptr;
        EXPECT_TRUE(markedFirst);
        EXPECT_EQ(CoinManager::Balance(), 25);
        EXPECT_TRUE(ProgressStore::Shared().GetBool("Rated", false));
        EXPECT_FALSE(rate->interactable());
        EXPECT_EQ(promotion.links, std::vector<std::string>{std::string(CartController::kAppStorePage) + "test.package"});
        ASSERT_EQ(promotion.events.size(), 1u);
        EXPECT_EQ(promotion.events[0], std::make_tuple(std::string(label), std::string("Rating"), std::string("Click")));
    }
    promotion.links.clear();
    // This second way to rate opens the page but pays nothing: the balance is still the 25 of the
    // last scene.
    cart->GetRate2();
    EXPECT_EQ(promotion.links.size(), 1u);
    EXPECT_EQ(CoinManager::Balance(), 25);
}

TEST_F(StoreOffersTest, AFreeCoinOfferNamesItsReward) {
    promotion.rateReward = 40;
    promotion.videoReward = 6;
    GetFreeCoinItem offer;
    offer.coin = GameObject::Create("coin")->AddComponent<Text>();
    offer.name = GameObject::Create("name")->AddComponent<Text>();
    offer.description = GameObject::Create("description")->AddComponent<Text>();
    // The offer's name selects the reward: "Rate App" takes the rate reward of 40, and "Watch
    // Video" below takes the video reward of 6.
    cart->SetFreecoinItemInfo(offer, "Rate App");
    EXPECT_EQ(offer.coin->text, "40");
    EXPECT_EQ(offer.name->text, "Rate App");
    EXPECT_EQ(offer.description->text, "Rate App to get 40 coins");
    cart->SetFreecoinItemInfo(offer, "Watch Video");
    EXPECT_EQ(offer.coin->text, "6");
    EXPECT_EQ(offer.description->text, "Watch Video to get 6 coins");
}

TEST_F(StoreOffersTest, TheGetCoinButtonsOfThePopupsShowOnlyOnline) {
    for (const bool online : {true, false}) {
        Online(online);
        GameObject* holder = GameObject::Create("NotEnough");
        // The holder is off while its component is added, so the check runs when the holder is
        // switched on, after the button has been assigned.
        holder->SetActive(false);
        GameObject* button = GameObject::Create("btn");
        // The button starts in the opposite state, so both passes have to change it.
        button->SetActive(!online);
        holder->AddComponent<SetActiveGetCoinEnough>()->buttonGetCoin = button;
        GameObject* storeHolder = GameObject::Create("Store");
        storeHolder->SetActive(false);
        GameObject* storeButton = GameObject::Create("btn");
        storeButton->SetActive(!online);
        storeHolder->AddComponent<SetActiveGetCoinStore>()->buttonGetCoin = storeButton;
        holder->SetActive(true);
        storeHolder->SetActive(true);
        EXPECT_EQ(button->activeSelf(), online);
        EXPECT_EQ(storeButton->activeSelf(), online);
    }
}

TEST_F(StoreOffersTest, TheInternetConnectionIsWhatTheDeviceReaches) {
    for (const bool online : {true, false}) {
        Online(online);
        EXPECT_EQ(CartController::IsInternetConnection(), online);
    }
}

}  // namespace
