/*
 * Runs the level-select map's warning steps and its returns to the play dialog, which belongs to
 * the map and is reached through IMapStoreHost. IndexPopup tells the two ways into a warning
 * apart: from the store popup or from the play dialog. The opening steps set it and the closing
 * steps read it to bring the same one back. The host may be null, so each use tests it first.
 */
#include "economy/MapPopupSteps.h"

#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "economy/IMapStoreHost.h"
#include "economy/StorePhase.h"
#include "platform/core/GameObject.h"

using Index = CartController::PopupIndex;

void MapPopupSteps::Record(Configurations::State state) const { StorePhase::Record(state); }

Routine MapPopupSteps::WarningSteps(CartController* cart) const {
    // Closing back to the map leaves the cart's object off, so a warning has to switch it on
    // before showing anything.
    cart->gameObject()->SetActive(true);
    IMapStoreHost* map = IMapStoreHost::Current();
    Record(Configurations::DELAY);
    if (IsOn(cart->StorePopup)) {
        cart->IndexPopup = Index::StartFromStorePopupInLevelSelect;
        Hide(cart->StorePopup);
    } else {
        cart->IndexPopup = Index::StartFromLevelSelect;
        if (map) Hide(map->PlayDialogPopup());
    }
    co_await Pause();
    SetOn(cart->StorePopup, false);
    // Fetched again rather than reusing the pointer from before the pause, since the map
    // controller may have unregistered meanwhile.
    if (IMapStoreHost* host = IMapStoreHost::Current()) SetOn(host->PlayDialogMenu(), false);
    SetOn(cart->NotEnoughPopup, true);
    co_await Pause();
    Record(Configurations::WARNING);
}

Routine MapPopupSteps::CloseWarningSteps(CartController* cart) const {
    Record(Configurations::DELAY);
    Hide(cart->NotEnoughPopup);
    co_await Pause();
    SetOn(cart->NotEnoughPopup, false);
    if (cart->IndexPopup == Index::StartFromLevelSelect) {
        cart->gameObject()->SetActive(false);  // ends this routine: the rest runs on the map
        if (IMapStoreHost* map = IMapStoreHost::Current()) {
            SetOn(map->PlayDialogMenu(), true);
            Open(map->PlayDialogPopup());
        }
        Record(Configurations::SHOPPING);
        co_return;
    }
    if (cart->IndexPopup == Index::StartFromStorePopupInLevelSelect) {
        SetOn(cart->StorePopup, true);
        co_await Pause();
        // Also written to the game scene's phase, which this class's Record does not touch.
        CoinManager::action.gameState = Configurations::SHOPPING;
    }
    Record(Configurations::SHOPPING);
}

void MapPopupSteps::AfterBuyCoinsClosed(CartController* cart) const { cart->gameObject()->SetActive(false); }

void MapPopupSteps::ReturnToPlayDialog(CartController* /*cart*/) const {
    IMapStoreHost* map = IMapStoreHost::Current();
    if (!map) return;
    // Must come before the dialog is queued, so that this opening is the one that gets the kept
    // offers.
    map->KeepBoosterOffers();
    map->ShowLastVisitedDialog();
}

// Unlike ReturnToPlayDialog, does not ask the map to keep its offers.
void MapPopupSteps::AfterBuyBoosterClosed(CartController* /*cart*/) const {
    if (IMapStoreHost* map = IMapStoreHost::Current()) map->ShowLastVisitedDialog();
}
