/*
 * Checks what a purchase does to the balance, the booster counts, the texts and the promotion
 * events. BuyChecker is tried alone around the edge of a price, then BuyItem with a table of
 * items, with numbers that are no item and with a balance that is too short. Balance and counts
 * both live in Settings, so a test that clears Settings has to set the balance afterwards. The
 * last test calls Settings::Reset before and after a frame to show when a purchase reaches the
 * disk.
 */
#include <fstream>
#include <sstream>

#include "economy/PurchaseLabels.h"
#include "economy/StoreFixture.h"

namespace {

class CartPurchaseTest : public StoreFixture {
protected:
    /// Every booster count under its key, and whether anything was stored under "none".
    static std::vector<int> Counts() {
        std::vector<int> counts;
        // A key that was never stored reads as 0, so an untouched booster compares equal before
        // and after.
        for (const std::string& key : CoinManager::KEYITEM) counts.push_back(Settings::GetInt(key, 0));
        return counts;
    }
};

// One call of BuyChecker: balanceAfter is balance minus cost when bought, and the unchanged
// balance otherwise.
struct CheckCase {
    const char* name;
    int balance;
    int cost;
    bool bought;
    int balanceAfter;
};

TEST_F(CartPurchaseTest, BuyCheckerPaysOnlyWhatTheBalanceCovers) {
    const CheckCase cases[] = {
        {"enough", 30, 25, true, 5},
        {"exactly enough", 25, 25, true, 0},
        {"one short", 24, 25, false, 24},
        {"nothing", 0, 10, false, 0},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // This wipes the stored balance along with the last case's count, so it has to come before
        // SetBalance.
        Settings::DeleteAll();
        for (ObjectRef* popup : Popups()) (*popup)->SetActive(false);
        // With the store and its popups off, a buy-coins popup seen at the end can only come from
        // this purchase.
        cart->gameObject()->SetActive(false);
        CoinManager::SetBalance(c.balance);
        EXPECT_EQ(cart->BuyChecker(c.cost, "superaim"), c.bought);
        EXPECT_EQ(CoinManager::Balance(), c.balanceAfter);
        EXPECT_EQ(Settings::GetInt("superaim", 0), c.bought ? 1 : 0);
        // The text is right in the same call, with no frame run in between.
        EXPECT_EQ(CoinText(), std::to_string(c.balanceAfter));
        // a short balance opens the buy-coins popup over the store
        engine.RunFrames(2 * kStep + 1);
        EXPECT_EQ(cart->BuyCoinPopup->activeSelf(), !c.bought);
        // Read again after the frames, so that a payment made late by a routine would show up too.
        EXPECT_EQ(CoinManager::Balance(), c.balanceAfter);
    }
}

// One item number with the price, the settings key and the event label that BuyItem must use for
// it.
struct RowCase {
    int item;
    int price;
    const char* key;  // null: no count is kept
    const char* label;
};

TEST_F(CartPurchaseTest, EveryStoreItemCostsItsPriceAndCountsUnderItsKeyOnly) {
    const RowCase rows[] = {
        {Configurations::RAINBOW, 20, "rainbow", "Buy Item Rainbow"},
        {Configurations::SUPERAIM, 25, "superaim", "Buy Item Superaim"},
        {Configurations::SUPERSWAP, 10, "superswap", "Buy Item Superswap"},
        {Configurations::DRAGONEGG, 100, "dragonegg", "Buy Item Dragon"},
        {Configurations::ANTI_BADBOON, 20, "antibadboon", "Buy Item AntiBadboon"},
        {Configurations::ANTI_DEATH, 20, "antideath", "Buy Item AntiDeath"},
        {Configurations::ANTI_LATERNDRAIN, 20, "antilaterndrain", "Buy Item AntiLaternDrain"},
        {Configurations::_10EXTRA, 40, nullptr, "Buy Item 10 Extral Bubbles"},
        {Configurations::LANDTERNFILL_BLUE, 15, nullptr, "Buy Item Blue Landtern Fill"},
        {Configurations::LANDTERNFILL_RED, 15, nullptr, "Buy Item Red Landtern Fill"},
        {Configurations::LANDTERNFILL_YELLOW, 15, nullptr, "Buy Item Yellow Landtern Fill"},
        {Configurations::LANDTERNFILL_GREEN, 15, nullptr, "Buy Item Green Landtern Fill"},
    };
    for (const RowCase& row : rows) {
        SCOPED_TRACE(row.label);
        Settings::DeleteAll();
        promotion.events.clear();
        // Covers the dearest item at 100, so no row fails for lack of coins.
        CoinManager::SetBalance(500);
        cart->BuyItem(row.item);
        EXPECT_EQ(CoinManager::Balance(), 500 - row.price);
        EXPECT_EQ(CoinManager::PriceOf(row.item), row.price);
        // Looks at every booster, not just the bought one, so a count under the wrong key fails as
        // well. The DRAGONEGG row expects 400 coins left, 1 under "dragonegg" and 0 under the
        // others; a row with a null key expects 0 throughout.
        for (int i = 0; i < CoinManager::kBoosterCount; ++i)
            EXPECT_EQ(Settings::GetInt(CoinManager::KEYITEM[i], 0), row.key && CoinManager::KEYITEM[i] == row.key ? 1 : 0)
                << CoinManager::KEYITEM[i];
        // Items without a count must not leave an entry under a placeholder key either.
        EXPECT_FALSE(Settings::HasKey("none"));
        // Stops the test here if there is no event, because the next line reads events[0].
        ASSERT_EQ(promotion.events.size(), 1u);
        EXPECT_EQ(promotion.events[0], std::make_tuple(std::string(row.label), std::string("Shop"), std::string("Buy Item")));
        // Lets what this purchase started run out before the next row clears the settings.
        engine.RunFrames(3 * kStep);
    }
}

TEST_F(CartPurchaseTest, ANumberThatIsNoItemBuysNothing) {
    CoinManager::SetBalance(500);
    // One number below the valid range, then 12, the count of rows in the table above, then one
    // far beyond it.
    for (const int item : {-1, 12, 100}) {
        cart->BuyItem(item);
        EXPECT_EQ(CoinManager::Balance(), 500) << item;
    }
    EXPECT_TRUE(promotion.events.empty());
    EXPECT_EQ(PurchaseLabels::Of(12), nullptr);
}

TEST_F(CartPurchaseTest, ATooShortBalanceBuysNoItemAndSendsNoEvent) {
    // One coin short of the dragon egg's price of 100.
    CoinManager::SetBalance(99);
    const std::vector<int> before = Counts();
    cart->BuyItem(Configurations::DRAGONEGG);
    EXPECT_EQ(CoinManager::Balance(), 99);
    EXPECT_EQ(Counts(), before);
    EXPECT_TRUE(promotion.events.empty());
    EXPECT_TRUE(cart->gameObject()->activeSelf());  // the buy-coins popup is on its way
}

TEST_F(CartPurchaseTest, TheCountTextsAndPricesShowTheStoredValues) {
    std::vector<Text*> counts, prices;
    // The order matters: the text in slot i is compared with expected[i] further down.
    Ref<Text>* const slots[] = {&cart->boosterTextCount.rainbow,     &cart->boosterTextCount.superAim,
                                &cart->boosterTextCount.superSwap,   &cart->boosterTextCount.dragonEgg,
                                &cart->boosterTextCount.antiBadboon, &cart->boosterTextCount.antiDeath,
                                &cart->boosterTextCount.antiLaternDrain};
    for (Ref<Text>* slot : slots) {
        counts.push_back(GameObject::Create("count")->AddComponent<Text>());
        *slot = counts.back();
    }
    // Fewer texts than there are items, so SetItemPrices has to fill a list that is shorter than
    // the price table.
    for (int i = 0; i < 3; ++i) {
        prices.push_back(GameObject::Create("price")->AddComponent<Text>());
        cart->ItemPrices.emplace_back(prices.back());
    }
    // Written past the cart, so the 4 shown later must have been read from Settings and not
    // counted up by a purchase.
    Settings::SetInt("dragonegg", 4);
    CoinManager::SetBalance(100);
    cart->SetItemPrices();
    cart->BuySuperSwap();
    EXPECT_EQ(prices[0]->text, "20");
    EXPECT_EQ(prices[1]->text, "25");
    EXPECT_EQ(prices[2]->text, "10");
    const char* const expected[] = {"0", "0", "1", "4", "0", "0", "0"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(counts[static_cast<size_t>(i)]->text, expected[i]) << i;
    EXPECT_EQ(cart->superSwapCount, 1);
    EXPECT_EQ(cart->dragonEggCount, 4);
}

/// A purchase changes the balance and the count in one frame; the settings file is replaced
/// once at the end of it. A run killed before that end keeps neither; after it, both.
TEST_F(CartPurchaseTest, APurchaseIsStoredWholeOrNotAtAllAcrossARestart) {
    CoinManager::SetBalance(60);
    engine.Frame();  // the balance is on the disk
    cart->BuyRainbow();
    Settings::Reset();  // the app dies before the frame ends: nothing of the purchase is saved
    EXPECT_EQ(CoinManager::Balance(), 60);
    EXPECT_EQ(Settings::GetInt("rainbow", 0), 0);

    // The same purchase again, this time with its frame completed: 60 - 20 leaves 40.
    cart->BuyRainbow();
    engine.Frame();
    Settings::Reset();  // a restart reads the data folder again
    EXPECT_EQ(CoinManager::Balance(), 40);
    EXPECT_EQ(Settings::GetInt("rainbow", 0), 1);
    // Reads the file itself, which proves that the count is on the disk under its key and not just
    // in memory.
    std::ifstream file(dir / Settings::kFileName);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("\"rainbow\""), std::string::npos) << text.str();
}

}  // namespace
