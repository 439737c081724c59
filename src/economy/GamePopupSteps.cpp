/*
 * Runs the game scene's popup changes as routines over a CartController. Each records DELAY first;
 * the usual course is then to hide the old popup, pause, switch it off, switch the next one on,
 * and record the new phase after a second pause. IndexPopup carries the way back: the warning
 * notes which popup it replaced, and the closing steps read it to choose what follows.
 */
#include "economy/GamePopupSteps.h"

#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "platform/core/GameObject.h"

using Index = CartController::PopupIndex;

void GamePopupSteps::Record(Configurations::State state) const { CoinManager::action.gameState = state; }

// Tests in a fixed order, so the store wins if the buy popup is on too. With nothing on, index is
// left untouched.
const ObjectRef* GamePopupSteps::FirstShown(CartController* cart, int* index) {
    const std::pair<const ObjectRef*, Index> order[] = {
        {&cart->StorePopup, Index::StorePopup}, {&cart->_10ExtraPopup, Index::ExtraPopup}, {&cart->BuyBoosterPopup, Index::BuyBooster}};
    for (const auto& [popup, entry] : order) {
        if (!IsOn(*popup)) continue;
        if (index) *index = static_cast<int>(entry);
        return popup;
    }
    return nullptr;
}

Routine GamePopupSteps::WarningSteps(CartController* cart) const {
    Record(Configurations::DELAY);
    // Starts from the present value, so the way back stays as it was when no popup is on.
    int entry = static_cast<int>(cart->IndexPopup);
    if (const ObjectRef* shown = FirstShown(cart, &entry)) {
        cart->IndexPopup = static_cast<Index>(entry);
        Hide(*shown);
    }
    co_await Pause();
    // Looked up afresh, as what is on may have changed during the pause; the null index leaves the
    // recorded way back alone.
    if (const ObjectRef* shown = FirstShown(cart, nullptr)) SetOn(*shown, false);
    SetOn(cart->NotEnoughPopup, true);
    co_await Pause();
    Record(Configurations::WARNING);
}

Routine GamePopupSteps::CloseWarningSteps(CartController* cart) const {
    Record(Configurations::DELAY);
    Hide(cart->NotEnoughPopup);
    co_await Pause();
    SetOn(cart->NotEnoughPopup, false);
    switch (cart->IndexPopup) {
        case Index::StorePopup:
            SetOn(cart->StorePopup, true);
            co_await Pause();
            Record(Configurations::SHOPPING);
            break;
        case Index::ExtraPopup: cart->StartAnnounceDefeated(CoinManager::POPUP_DELAY_TIME); break;
        case Index::BuyBooster: cart->gameObject()->SetActive(false); break;
        default: break;
    }
}

Routine GamePopupSteps::OpenFreeCoinSteps(CartController* cart, int popupindex) const {
    Record(Configurations::DELAY);
    // 2 replaces the buy-coins popup and 1 the warning. 0 closes nothing but still waits one
    // pause, while 3 and above open at once.
    const ObjectRef* from = popupindex == 2 ? &cart->BuyCoinPopup : popupindex == 1 ? &cart->NotEnoughPopup : nullptr;
    if (popupindex <= 2) {
        if (from) Hide(*from);
        co_await Pause();
        if (from) SetOn(*from, false);
    }
    SetOn(cart->GetFreeCoinPopup, true);
    co_await Pause();
    Record(Configurations::GETFREECOIN);
}

Routine GamePopupSteps::CloseFreeCoinSteps(CartController* cart) const {
    Record(Configurations::DELAY);
    Hide(cart->GetFreeCoinPopup);
    co_await Pause();
    SetOn(cart->GetFreeCoinPopup, false);
    // From 3 up there is no store popup to go back to, so the cart's object goes off and
    // IndexPopup is not consulted; 4 also asks for the play dialog.
    if (cart->popupidx >= 3) {
        cart->gameObject()->SetActive(false);
        if (cart->popupidx == 4) ReturnToPlayDialog(cart);
        co_return;
    }
    switch (cart->IndexPopup) {
        case Index::StorePopup:
        case Index::BuyCoins:
            SetOn(cart->BuyCoinPopup, true);
            co_await Pause();
            Record(Configurations::BUYCOINS);
            break;
        case Index::ExtraPopup: cart->StartAnnounceDefeated(CoinManager::POPUP_DELAY_TIME); break;
        case Index::StartFromLevelSelect:
            cart->gameObject()->SetActive(false);
            ReturnToPlayDialog(cart);
            break;
        case Index::BuyBooster: cart->gameObject()->SetActive(false); break;
        default: break;
    }
}
