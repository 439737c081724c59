/*
 * Checks what the store sells during a play: lantern fills, boosters and the extra-bubbles offer,
 * plus the coins the tutorial gives for a first purchase. The fixture supplies a game manager, a
 * tutorial and four lanterns, so a purchase can be followed from the popup to the balance and the
 * lantern's fill. Popup steps take time, so the tests run several steps before they look at the
 * result.
 */
#include "economy/PlayStoreFixture.h"

namespace {

using StorePlayTest = PlayStoreFixture;

// What the player does once the buy popup is open; each way ends with the store switched off.
enum class After { CloseWithoutBuying, BuyLanternFill, BuyBoosterThenClose };

struct GiftCase {
    const char* name;
    bool tutorialWaits;
    // The stored mark that the gift was given: 0 allows the gift, 1 rules it out.
    int promotionStored;
    After after;
    int balanceAfter;  // from 10 coins
    int promotionAfter;
};

TEST_F(StorePlayTest, TheTutorialsGiftIsTakenBackOnlyWhenNothingIsBoughtAndGivenOnce) {
    // The gift equals the price of the offered item. For a red fill at 15, 10 coins become 25, and
    // both buying the fill and taking the gift back lead to 10 again. The mark stays at 1 even
    // when the gift is taken back.
    const GiftCase cases[] = {
        {"closed without buying: taken back", true, 0, After::CloseWithoutBuying, 10, 1},
        {"a lantern fill bought: kept", true, 0, After::BuyLanternFill, 10, 1},
        {"a booster bought, then closed: kept", true, 0, After::BuyBoosterThenClose, 10, 1},
        {"given already: no gift", true, 1, After::CloseWithoutBuying, 10, 1},
        {"no tutorial wait: no gift", false, 0, After::CloseWithoutBuying, 10, 0},
    };
    for (const GiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case stored, the gift's mark included; the balance and the
        // mark are therefore set after it.
        Settings::DeleteAll();
        CoinManager::SetBalance(10);
        Settings::SetInt(CoinManager::PROMOTION, c.promotionStored);
        tutorial->isWaitingCoin = c.tutorialWaits;
        const auto offered = c.after == After::BuyBoosterThenClose ? Configurations::SUPERSWAP
                                                                    : Configurations::LANDTERNFILL_RED;
        const int price = CoinManager::PriceOf(offered);
        cart->ShowBuyBoosterPopup(offered, price, "booster_icon_lanternfill_red", "Fill the red lantern");
        // The request is used up by the call, whether or not a gift was given.
        EXPECT_FALSE(tutorial->isWaitingCoin);
        EXPECT_EQ(Settings::GetInt(CoinManager::PROMOTION, 0), c.promotionAfter);
        engine.RunFrames(kStep);
        if (c.after == After::BuyLanternFill) {
            cart->BuyBooster();  // a lantern fill closes the popup as a purchase
        } else if (c.after == After::BuyBoosterThenClose) {
            // A booster, unlike a lantern fill, is followed by an explicit close. Passing false
            // would take back an unspent gift, but the purchase has settled it, so the balance
            // stays at 10.
            cart->BuyBooster();
            cart->CloseBuyBoosterPopup(false);
        } else {
            cart->CloseBuyBoosterPopup(false);
        }
        engine.RunFrames(2 * kStep);
        EXPECT_EQ(CoinManager::Balance(), c.balanceAfter);
        // No gift may stay open, or a later close could take coins that were already spent.
        EXPECT_EQ(cart->bonusCoin, 0);
        EXPECT_FALSE(cart->gameObject()->activeSelf());
    }
}

}  // namespace

namespace {

TEST_F(StorePlayTest, TheGiftComesOncePerDeviceEvenWhenTheTutorialAsksAgain) {
    CoinManager::SetBalance(0);
    // Both passes ask for the gift with an empty balance. The first gets 15 coins and spends them
    // on the fill; the second gets none, so its purchase fails.
    for (int i = 0; i < 2; ++i) {
        tutorial->isWaitingCoin = true;
        cart->ShowBuyBoosterPopup(Configurations::LANDTERNFILL_BLUE, 15, "booster_icon_lanternfill_blue", "");
        cart->BuyBooster();
        engine.RunFrames(3 * kStep);
    }
    // the first fill was paid with the gift, the second finds the balance short
    EXPECT_EQ(CoinManager::Balance(), 0);
    EXPECT_EQ(Settings::GetInt(CoinManager::PROMOTION, 0), 1);
    EXPECT_FLOAT_EQ(Fill(2), 1);  // blue is tap type 2
}

TEST_F(StorePlayTest, TheBuyPopupShowsWhatItOffers) {
    Image* picture = GameObject::Create("icon")->AddComponent<Image>();
    Text* price = GameObject::Create("price")->AddComponent<Text>();
    Text* desc = GameObject::Create("desc")->AddComponent<Text>();
    cart->icon = picture;
    cart->price = price;
    cart->desc = desc;
    cart->ShowBuyBoosterPopup(Configurations::DRAGONEGG, 100, "booster_icon_dragonegg", "Hatch a dragon");
    EXPECT_EQ(cart->item, Configurations::DRAGONEGG);
    EXPECT_EQ(price->text, "100");
    EXPECT_EQ(desc->text, "Hatch a dragon");
    EXPECT_EQ(picture->spriteName(), "booster_icon_dragonegg");
    // No frame has run, so the popup and the store are switched on within the call.
    EXPECT_EQ(Shown(), (std::set<std::string>{"Store", "BuyBoosterPopup"}));
}

TEST_F(StorePlayTest, EachLanternFillFillsItsOwnLanternAndAFullOneStillCosts15) {
    // Pairs each item with the tap type of its lantern; the types don't follow the order of the
    // rows.
    const std::pair<int, int> fills[] = {{Configurations::LANDTERNFILL_BLUE, 2},
                                         {Configurations::LANDTERNFILL_RED, 1},
                                         {Configurations::LANDTERNFILL_YELLOW, 4},
                                         {Configurations::LANDTERNFILL_GREEN, 3}};
    for (const auto& [item, type] : fills) {
        SCOPED_TRACE(item);
        // All four start at a quarter, so a fill that reaches the wrong lantern shows up in the
        // loop below.
        for (int t = 1; t <= 4; ++t) bottles->water[t]->fillAmount = 0.25f;
        CoinManager::SetBalance(100);
        cart->BuyItem(item);
        engine.RunFrames(3 * kStep);
        // Each purchase costs 15: 100 becomes 85, and the second one leaves 70.
        EXPECT_EQ(CoinManager::Balance(), 85);
        for (int t = 1; t <= 4; ++t) EXPECT_FLOAT_EQ(Fill(t), t == type ? 1.0f : 0.25f) << "lantern " << t;
        // bought again for the full lantern: paid, and the lantern is as it was
        cart->BuyItem(item);
        engine.RunFrames(3 * kStep);
        EXPECT_EQ(CoinManager::Balance(), 70);
        EXPECT_FLOAT_EQ(Fill(type), 1.0f);
    }
}

TEST_F(StorePlayTest, TheExtraBubbleOfferNamesTheKitsLeft) {
    // Eight lines are needed because the store writes its message into child 7, counted from zero.
    for (int i = 0; i < 8; ++i) GameObject::Create("line", &cart->_10ExtraPopup->transform())->AddComponent<Text>();
    Text* priceText = GameObject::Create("price")->AddComponent<Text>();
    cart->txtPrice10Extra = priceText;
    const std::pair<int, const char*> cases[] = {
        {0, "The only 0 pet to save\r\nGet 10 bubbles to save it"},
        {1, "The only 1 pet to save\r\nGet 10 bubbles to save it"},
        {2, "The only 2 pets to save\r\nGet 10 bubbles to save them"},
        {5, "The only 5 pets to save\r\nGet 10 bubbles to save them"},
    };
    for (const auto& [left, text] : cases) {
        manager->targetPanda = 6;
        // The number left is the target minus the result: for 2 left, the result is 4 of 6. Counts
        // of 0 and 1 use the singular text, and the plural starts at 2.
        manager->result = 6 - left;
        cart->ShowAddExtraBubblePopup();
        EXPECT_EQ(cart->_10ExtraPopup->transform().GetChild(7)->gameObject()->GetComponent<Text>()->text, text);
        EXPECT_EQ(priceText->text, "Buy 40");
        EXPECT_EQ(Shown(), (std::set<std::string>{"Store", "_10ExtraPopup"}));
    }
}

}  // namespace
