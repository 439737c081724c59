/*
 * Checks that the stored balance and the displayed one are separate: AddCoin and MinusCoin change
 * the first at once, while the texts count up over frames as long as the store is on. A store that
 * is off, or goes off midway, shows the stored balance directly. The count-up must never write the
 * balance.
 */
#include "economy/StoreFixture.h"

namespace {

using CoinCountTest = StoreFixture;

TEST_F(CoinCountTest, AddCoinStoresAtOnceAndCountsTheDisplayUpATenthOfASecondPerCoin) {
    CoinManager::SetBalance(10);
    cart->gameObject()->SetActive(true);
    cart->AddCoin(3);
    EXPECT_EQ(CoinManager::Balance(), 13);
    // (frames after the call, shown) : 6 frames are 0.1 s
    const std::pair<int, const char*> steps[] = {{0, "11"}, {5, "11"}, {6, "12"}, {11, "12"}, {12, "13"}, {40, "13"}};
    int ran = 0;
    // The frame numbers are totals since AddCoin, so each step runs just the difference: from 5 to
    // 6 is one frame. The step at 40 shows that the count stops at 13.
    for (const auto& [frames, shown] : steps) {
        engine.RunFrames(frames - ran);
        ran = frames;
        EXPECT_EQ(CoinText(0), shown) << "after " << frames << " frames";
        EXPECT_EQ(CoinText(1), shown);
    }
    EXPECT_EQ(CoinManager::Balance(), 13);
}

TEST_F(CoinCountTest, AddCoinOfNothingStoresTheSameBalanceAndCountsNothing) {
    CoinManager::SetBalance(7);
    cart->gameObject()->SetActive(true);
    // Taken as a baseline, so the check below proves that adding 0 started no routine.
    const size_t routines = engine.scheduler().runningCount();
    cart->AddCoin(0);
    EXPECT_EQ(CoinManager::Balance(), 7);
    EXPECT_EQ(CoinText(), "7");
    EXPECT_EQ(engine.scheduler().runningCount(), routines);
}

TEST_F(CoinCountTest, ALaterChangeKeepsTheStoredBalanceTrueWhileTheDisplayCountsOn) {
    CoinManager::SetBalance(0);
    cart->gameObject()->SetActive(true);
    cart->AddCoin(5);
    cart->MinusCoin(2);
    EXPECT_EQ(CoinManager::Balance(), 3);
    // Long enough for five coins at 6 frames each, so a count-up that stored its own end value
    // would have put back 5.
    engine.RunFrames(60);
    EXPECT_EQ(CoinManager::Balance(), 3);
}

TEST_F(CoinCountTest, AStoreSwitchedOffMidCountShowsTheStoredBalance) {
    CoinManager::SetBalance(0);
    cart->gameObject()->SetActive(true);
    cart->AddCoin(10);
    // Only part of the ten coins is shown by now, so the 10 below comes from the switching off.
    engine.RunFrames(12);
    cart->gameObject()->SetActive(false);  // ends its routines
    EXPECT_EQ(CoinText(), "10");
    engine.RunFrames(60);
    EXPECT_EQ(CoinText(), "10");
}

TEST_F(CoinCountTest, AStoreSwitchedOffShowsTheNewBalanceAtOnce) {
    CoinManager::SetBalance(4);
    cart->AddCoin(6);
    EXPECT_EQ(CoinText(), "10");
    EXPECT_EQ(CoinManager::Balance(), 10);
}

TEST_F(CoinCountTest, ACountUpNeverWritesIntoTheTextsOfAStoreThatIsGone) {
    CoinManager::SetBalance(0);
    cart->gameObject()->SetActive(true);
    cart->AddCoin(10);
    engine.RunFrames(6);
    GameObject::Destroy(cart->gameObject());
    // The frame lets the destruction take effect before the pointer is checked.
    engine.Frame();
    EXPECT_EQ(CartController::cartcontroller, nullptr);
    CartController::ShowInCurrentStore(99);  // the promotion client's count-up between scenes
    engine.RunFrames(60);
    // The texts are looked up by name because they outlive the store object.
    for (int i = 0; i < 2; ++i) EXPECT_NE(GameObject::Find("coin" + std::to_string(i))->GetComponent<Text>()->text, "99");
    EXPECT_EQ(CoinManager::Balance(), 10);
}

TEST_F(CoinCountTest, MinusCoinHasNoLowerBound) {
    CoinManager::SetBalance(5);
    cart->MinusCoin(8);
    EXPECT_EQ(CoinManager::Balance(), -3);
    EXPECT_EQ(CoinText(), "-3");
}

}  // namespace
