/*
 * Sets up a popup state by hand, calls CloseShownPopup as the back key would, and checks which
 * popup went and what shows in its place. The return value tells whether anything was closed and
 * is checked at once. A closing plays out over several frames, so the tests read Shown() after
 * running the engine on.
 */
#include "economy/StoreFixture.h"

namespace {

using BackKeyPopupTest = StoreFixture;

// An empty set means that the store object is off too, since its own name would otherwise be in
// it.
struct BackCase {
    const char* shown;
    std::set<std::string> after;  // what shows once the closing has run
};

TEST_F(BackKeyPopupTest, TheBackKeyClosesTheShownPopupTheWayItsOwnButtonDoes) {
    const BackCase cases[] = {
        {"StorePopup", {}},  // closed in play: the store goes off with its popups (ClosePopup)
        {"NotEnoughPopup", {"Store", "StorePopup"}},
        {"GetFreeCoinPopup", {"Store", "BuyCoinPopup"}},
        {"_10ExtraPopup", {}},
        {"ConfirmPopup", {}},
        {"BuyBoosterPopup", {}},
        {"BuyCoinPopup", {"Store", "StorePopup"}},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.shown);
        // The cases share one cart, so whatever the last closing started must run out before this
        // one is set up.
        engine.RunFrames(200);
        for (ObjectRef* popup : Popups()) (*popup)->SetActive(false);
        for (ObjectRef* popup : Popups())
            if (PopupName(popup) == c.shown) Showing(*popup);
        cart->IndexPopup = CartController::PopupIndex::StorePopup;
        cart->popupidx = 2;
        EXPECT_TRUE(cart->CloseShownPopup());
        engine.RunFrames(2 * kStep);
        EXPECT_EQ(Shown(), c.after);
    }
}

TEST_F(BackKeyPopupTest, AClosingDuringAnOpeningLeavesNoPopupForTheNextStore) {
    CoinManager::SetBalance(100);
    Showing(cart->_10ExtraPopup);
    cart->Buy10Extra();  // the confirmation is on its way
    engine.RunFrames(5);
    EXPECT_TRUE(cart->CloseShownPopup());  // the back key, before the confirmation stands
    engine.RunFrames(3 * kStep);
    EXPECT_FALSE(cart->gameObject()->activeSelf());
    // A confirmation that outlived the closing would add a third name to the set below.
    cart->OpenStorePopup();
    engine.RunFrames(kStep);
    EXPECT_EQ(Shown(), (std::set<std::string>{"Store", "StorePopup"}));
}

TEST_F(BackKeyPopupTest, TheBuyCoinsPopupClosesFirstOverTheOthers) {
    Showing(cart->BuyCoinPopup);
    cart->NotEnoughPopup->SetActive(true);
    EXPECT_TRUE(cart->CloseShownPopup());
    engine.RunFrames(kStep);
    EXPECT_FALSE(cart->BuyCoinPopup->activeSelf());
    EXPECT_TRUE(cart->NotEnoughPopup->activeSelf());
}

TEST_F(BackKeyPopupTest, TheStoreComesBeforeTheWarningInTheBackKeysOrder) {
    Showing(cart->StorePopup);
    cart->NotEnoughPopup->SetActive(true);
    EXPECT_TRUE(cart->CloseShownPopup());
    // No frame has run yet, so the call itself must start the animation and set the state.
    EXPECT_EQ(Playing(cart->StorePopup), "HideCoinPopup");
    EXPECT_EQ(CoinManager::action.gameState, Configurations::DELAY);
}

TEST_F(BackKeyPopupTest, NothingShownNothingClosed) {
    EXPECT_FALSE(cart->CloseShownPopup());  // the store is off
    cart->gameObject()->SetActive(true);
    EXPECT_FALSE(cart->CloseShownPopup());  // on, with no popup
    cart->gameObject()->SetActive(false);
    // The popup's own flag is on here, so that flag alone must not count as shown.
    cart->StorePopup->SetActive(true);
    EXPECT_FALSE(cart->CloseShownPopup());  // a popup left on under a store that is off
}

TEST_F(BackKeyPopupTest, TheBuyPopupClosedByTheBackKeyBuysNothingAndTakesTheGiftBack) {
    CoinManager::SetBalance(30);
    cart->bonusCoin = 15;
    Showing(cart->BuyBoosterPopup);
    EXPECT_TRUE(cart->CloseShownPopup());
    // The 15 bonus coins leave the balance of 30, and bonusCoin drops to 0 so that they can't be
    // taken twice.
    EXPECT_EQ(CoinManager::Balance(), 15);
    EXPECT_EQ(cart->bonusCoin, 0);
    for (const std::string& key : CoinManager::KEYITEM) EXPECT_FALSE(Settings::HasKey(key)) << key;
}

}  // namespace
