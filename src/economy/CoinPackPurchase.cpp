/*
 * Buys a coin pack through the current payment provider and credits the coins when the answer
 * arrives, either through the store that asked or straight to the saved balance.
 */
#include "economy/CoinPackPurchase.h"

#include <memory>

#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "economy/CoinPacks.h"
#include "economy/ICoinPackStore.h"
#include "platform/core/Log.h"

void CoinPackPurchase::Start(CartController& store, int pack) {
    const CoinPack* offered = CoinPacks::At(pack);
    if (!offered) return;
    store.SetPurchaseNotice("");
    // The answer may come frames later, so the callback holds a Ref and tests it before use, not a
    // plain reference to the store.
    const Ref<CartController> self = &store;
    const int coins = offered->coins;
    // Shared, because copies of the callback must all see the same flag.
    auto granted = std::make_shared<bool>(false);
    ICoinPackStore::Current().Purchase(pack, [self, coins, granted](PurchaseOutcome outcome) {
        if (outcome == PurchaseOutcome::Completed) {
            if (*granted) return;  // a provider that answers twice is paid once
            *granted = true;
            Log::Info("coin pack of " + std::to_string(coins) + " coins bought");
            if (CartController* live = self.get()) live->AddCoin(coins);
            else CoinManager::SetBalance(CoinManager::Balance() + coins);
            return;
        }
        if (CartController* live = self.get())
            live->SetPurchaseNotice(outcome == PurchaseOutcome::Unavailable ? CartController::kPacksUnavailable
                                                                            : CartController::kPackFailed);
    });
}
