/*
 * Runs a play whose supply has run out together with a real store, to check how the extra-bubbles
 * offer ends in the lose menu or back in play. The set-up announces the defeat; the booster bar
 * passes the offer on to the store and reports whether the store is still on. The tests then warn,
 * decline or buy, and count how often the lose menu opens.
 */
#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "gameplay/IBoosterManager.h"
#include "gameplay/IGameSceneController.h"
#include "gameplay/PlayFixture.h"
#include "platform/anim/Animator.h"

namespace {

/// The booster bar as the defeat sequence meets it: the offer and the store's state go to the
/// store.
class StoreBar : public Behaviour<StoreBar, IBoosterManager> {
public:
    Ref<CartController> shop;
    void ShowAddExtraBubblePopup() override {
        if (CartController* s = shop.get()) s->ShowAddExtraBubblePopup();
    }
    // With no store set, the store counts as off.
    bool IsCoinStoreActive() const override { return shop && shop->gameObject()->activeSelf(); }
};

class LoseMenus : public Behaviour<LoseMenus, IGameSceneController> {
public:
    // A count rather than a flag, so that a menu opened twice is noticed.
    int shown = 0;
    void ShowLoseMenu() override { ++shown; }
};

/// A play whose supply ran out, with the store's extra-bubbles offer open over it.
class StoreDefeatTest : public PlayFixture {
protected:
    static constexpr int kStep = 33;

    void SetUp() override {
        PlayFixture::SetUp();
        GameObject* storeObj = GameObject::Create("Store");
        cart = storeObj->AddComponent<CartController>();
        cart->buildIndex = 3;
        for (ObjectRef* popup : {&cart->StorePopup, &cart->NotEnoughPopup, &cart->_10ExtraPopup, &cart->ConfirmPopup}) {
            GameObject* p = GameObject::Create("popup", &storeObj->transform());
            p->AddComponent<Animator>("popup");
            // Switched off from the start, so that the wait further down sees the offer really
            // open.
            p->SetActive(false);
            *popup = p;
        }
        bar = GameObject::Create("Boosters")->AddComponent<StoreBar>();
        bar->shop = cart;
        menus = GameObject::Create("Menus")->AddComponent<LoseMenus>();
        // The bar and the menus are attached before play starts, so they are in place when the
        // defeat is announced.
        c->booster = bar;
        c->gameSceneController = menus;
        StartAndPlay();
        // Empties the supply, so the bubble counts in the tests start from 0.
        KeepQueue(0);
        c->AnnounceDefeated();
        ASSERT_TRUE(engine.RunUntil([this] { return cart->_10ExtraPopup->activeSelf(); }, 600));
        // One more step after the offer appears, before a test acts on it.
        engine.RunFrames(kStep);
    }
    void TearDown() override {
        // The action is static and outlives the test, so a phase left by the store would carry
        // over into the next one.
        CoinManager::action.gameState = Configurations::NOTHING;
        PlayFixture::TearDown();
    }
    bool StoreOn() const { return cart->gameObject()->activeSelf(); }

    CartController* cart = nullptr;
    StoreBar* bar = nullptr;
    LoseMenus* menus = nullptr;
};

TEST_F(StoreDefeatTest, AWarningOverTheOfferLeadsToOneLoseMenu055SecondsAfterItCloses) {
    cart->Warning();
    engine.RunFrames(2 * kStep);
    EXPECT_TRUE(cart->NotEnoughPopup->activeSelf());
    // The warning leaves the index on the extra-bubbles offer, so closing it ends the offer
    // instead of returning to the store popup.
    EXPECT_EQ(cart->IndexPopup, CartController::PopupIndex::ExtraPopup);
    cart->CloseWarning();
    // The closing takes two steps, 66 frames: after 65 the store is still on, and the single frame
    // below switches it off.
    engine.RunFrames(2 * kStep - 1);
    EXPECT_TRUE(StoreOn());  // the warning is gone; the store waits 0.55 s more
    EXPECT_FALSE(cart->NotEnoughPopup->activeSelf());
    engine.Frame();
    EXPECT_FALSE(StoreOn());
    ASSERT_TRUE(engine.RunUntil([this] { return menus->shown > 0; }, 600));
    // Ten more seconds give a second lose menu the time to appear.
    engine.RunFrames(600);
    EXPECT_EQ(menus->shown, 1);
    EXPECT_EQ(c->State(), GameplayController::LOSING);
}

TEST_F(StoreDefeatTest, DecliningTheOfferOpensTheLoseMenu) {
    cart->CloseAddExtraBubble();
    ASSERT_TRUE(engine.RunUntil([this] { return menus->shown > 0; }, 900));
    engine.RunFrames(600);
    EXPECT_EQ(menus->shown, 1);
}

TEST_F(StoreDefeatTest, BuyingTheOfferPutsTenBubblesInTheSupplyAndPlayGoesOn) {
    CoinManager::SetBalance(45);
    cart->Buy10Extra();
    // The price is 40, so 45 coins leave 5; coins and bubbles both change within the call, before
    // any frame.
    EXPECT_EQ(CoinManager::Balance(), 5);
    EXPECT_EQ(QueueSize(), 10);
    engine.RunFrames(kStep);
    EXPECT_TRUE(cart->ConfirmPopup->activeSelf());
    cart->CloseConfirmPopup();
    engine.RunFrames(kStep + 2);
    EXPECT_FALSE(StoreOn());
    EXPECT_EQ(c->State(), GameplayController::NORMAL);
    EXPECT_FALSE(c->gameEnded);
    engine.RunFrames(600);
    EXPECT_EQ(menus->shown, 0);
}

TEST_F(StoreDefeatTest, TooFewCoinsForTheOfferBuyNothing) {
    // One coin short of the price of 40.
    CoinManager::SetBalance(39);
    cart->Buy10Extra();
    EXPECT_EQ(CoinManager::Balance(), 39);
    EXPECT_EQ(QueueSize(), 0);
}

}  // namespace
