/*
 * Lets a buy button sell once per opening of its popup: Bind disables it after a successful sale,
 * and OnEnable restores it.
 */
#include "scenes/game/SingleSaleButton.h"

#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void SingleSaleButton::OnEnable() {
    if (Button* b = button.get()) b->SetInteractable(true);
}

void SingleSaleButton::Bind(GameObject* popup, Button* buy, CartController& cart,
                            std::function<void(CartController&)> sell,
                            std::function<bool(const CartController&)> once) {
    if (!popup || !buy) return;
    popup->AddComponent<SingleSaleButton>()->button = buy;
    buy->onClick.AddListener([store = Ref<CartController>(&cart), self = Ref<Button>(buy), sell = std::move(sell),
                              once = std::move(once)] {
        CartController* c = store.get();
        if (!c) return;
        const int before = CoinManager::Balance();
        sell(*c);
        // Only a fallen balance counts as a sale, so a failed purchase leaves the button usable.
        // The button is looked up after `sell`, which may have removed it.
        if (Button* b = self.get(); b && CoinManager::Balance() < before && once(*c)) b->SetInteractable(false);
    });
}
