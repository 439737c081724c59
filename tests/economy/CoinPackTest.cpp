/*
 * Checks the sale of coin packs from the pack table to the granted coins. BuyCoinPack hands a
 * request to the ICoinPackStore that is set, and the test provider keeps it pending until Answer
 * gives an outcome. Coins are added on a completed answer, not on the request, and each request
 * pays out once. Without a provider, or after a failure, the balance stays and the notice text
 * says why.
 */
#include "economy/CoinPacks.h"
#include "economy/StoreFixture.h"
#include "economy/TestCoinPackStore.h"

namespace {

class CoinPackTest : public StoreFixture {
protected:
    void SetUp() override {
        // The base comes first, because it supplies the cart that the notice is attached to.
        StoreFixture::SetUp();
        notice = GameObject::Create("notice")->AddComponent<Text>();
        cart->txtPurchaseNotice = notice;
        CoinManager::SetBalance(5);
    }
    void TearDown() override {
        // The provider is a local of the test body and is gone by now, so the pointer to it must
        // not stay set for the next test.
        ICoinPackStore::Set(nullptr);
        StoreFixture::TearDown();
    }
    Text* notice = nullptr;
};

TEST_F(CoinPackTest, ThePacksAreTheOnesThePopupSells) {
    const std::tuple<int, const char*, const char*> packs[] = {
        {100, "100", "$0.99"}, {300, "300", "$2.49"}, {800, "800", "$4.99"}, {2000, "2,000", "$9.99"}};
    ASSERT_EQ(CoinPacks::kCount, 4);
    for (int i = 0; i < CoinPacks::kCount; ++i) {
        const CoinPack& p = CoinPacks::All()[i];
        EXPECT_EQ(std::make_tuple(p.coins, std::string(p.amountText), std::string(p.priceText)),
                  std::make_tuple(std::get<0>(packs[i]), std::string(std::get<1>(packs[i])), std::string(std::get<2>(packs[i]))));
    }
    // Valid indexes run from 0 to 3; one step outside on either side gives null.
    EXPECT_EQ(CoinPacks::At(4), nullptr);
    EXPECT_EQ(CoinPacks::At(-1), nullptr);
}

TEST_F(CoinPackTest, OnThisComputerNoPackCanBeBoughtAndTheStoreSaysSo) {
    // No provider was set in this test, so this takes the path for a computer without a shop.
    cart->BuyCoinPack(1);
    EXPECT_EQ(CoinManager::Balance(), 5);
    EXPECT_EQ(cart->purchaseNotice, "Coin packs can't be bought on this computer");
    EXPECT_EQ(notice->text, cart->purchaseNotice);
}

TEST_F(CoinPackTest, OnlyACompletedPurchaseGrantsItsCoinsAndOnlyOnce) {
    TestCoinPackStore provider;
    ICoinPackStore::Set(&provider);
    cart->BuyCoinPack(2);
    // Guards the reading of pending[0] below.
    ASSERT_EQ(provider.pending.size(), 1u);
    EXPECT_EQ(provider.pending[0].pack, 2);
    EXPECT_EQ(CoinManager::Balance(), 5);  // nothing before the answer
    provider.Answer(0, PurchaseOutcome::Completed);
    // 5 + 800 coins of pack 2.
    EXPECT_EQ(CoinManager::Balance(), 805);
    provider.Answer(0, PurchaseOutcome::Completed);  // a provider that answers twice
    EXPECT_EQ(CoinManager::Balance(), 805);
    EXPECT_EQ(cart->purchaseNotice, "");
}

TEST_F(CoinPackTest, AFailedPurchaseGrantsNothingAndSaysNothingWasTaken) {
    TestCoinPackStore provider;
    ICoinPackStore::Set(&provider);
    cart->BuyCoinPack(0);
    provider.Answer(0, PurchaseOutcome::Failed);
    EXPECT_EQ(CoinManager::Balance(), 5);
    EXPECT_EQ(notice->text, CartController::kPackFailed);
    cart->BuyCoinPack(0);  // a new attempt clears the notice
    // Cleared by the request itself, since the second purchase has no answer yet.
    EXPECT_EQ(notice->text, "");
}

TEST_F(CoinPackTest, APackPaidForAfterTheStoreIsGoneIsStillGranted) {
    TestCoinPackStore provider;
    ICoinPackStore::Set(&provider);
    cart->BuyCoinPack(3);
    GameObject::Destroy(cart->gameObject());
    engine.Frame();
    // The answer arrives with no cart left, so the grant of 2000 must not depend on it.
    provider.Answer(0, PurchaseOutcome::Completed);
    EXPECT_EQ(CoinManager::Balance(), 2005);
}

TEST_F(CoinPackTest, APackThatIsNotForSaleAsksNoProvider) {
    TestCoinPackStore provider;
    ICoinPackStore::Set(&provider);
    // The first index past the end and one below zero; both must stop before a request is made.
    cart->BuyCoinPack(4);
    cart->BuyCoinPack(-1);
    EXPECT_TRUE(provider.pending.empty());
    EXPECT_EQ(CoinManager::Balance(), 5);
}

}  // namespace
