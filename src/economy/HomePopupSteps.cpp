/*
 * Runs the home scene's popup changes as routines and reports each phase through StorePhase. DELAY
 * is recorded before anything moves, and the phase of a newly opened popup follows after the pause
 * that its opening takes. Unlike the game scene's steps, these do not read IndexPopup: closing the
 * warning leads to the store, and closing the free-coin popup leads to the buy-coins popup or
 * switches the cart's object off.
 */
#include "economy/HomePopupSteps.h"

#include "economy/CartController.h"
#include "economy/StorePhase.h"
#include "platform/core/GameObject.h"

void HomePopupSteps::Record(Configurations::State state) const { StorePhase::Record(state); }

Routine HomePopupSteps::WarningSteps(CartController* cart) const {
    Record(Configurations::DELAY);
    Hide(cart->StorePopup);
    co_await Pause();
    SetOn(cart->StorePopup, false);
    SetOn(cart->NotEnoughPopup, true);
    co_await Pause();
    Record(Configurations::WARNING);
}

Routine HomePopupSteps::CloseWarningSteps(CartController* cart) const {
    Record(Configurations::DELAY);
    Hide(cart->NotEnoughPopup);
    co_await Pause();
    SetOn(cart->NotEnoughPopup, false);
    SetOn(cart->StorePopup, true);
    co_await Pause();
    Record(Configurations::SHOPPING);
}

Routine HomePopupSteps::OpenFreeCoinSteps(CartController* cart, int popupindex) const {
    Record(Configurations::DELAY);
    // Above 2 nothing is closed and there is no first pause.
    if (popupindex <= 2) {
        if (popupindex == 2 && IsOn(cart->StorePopup)) Hide(cart->StorePopup);
        if ((popupindex == 1 || popupindex == 2) && IsOn(cart->NotEnoughPopup)) Hide(cart->NotEnoughPopup);
        co_await Pause();
    }
    // With 2 and the buy-coins popup on, two pauses pass before the free-coin popup appears, and a
    // third before GETFREECOIN is recorded.
    if (popupindex == 2) {
        SetOn(cart->StorePopup, false);
        SetOn(cart->NotEnoughPopup, false);
        if (IsOn(cart->BuyCoinPopup)) {
            // Over the buy-coins popup: it goes out in a step of its own first.
            Hide(cart->BuyCoinPopup);
            co_await Pause();
            SetOn(cart->BuyCoinPopup, false);
        }
    } else if (popupindex == 1) {
        SetOn(cart->NotEnoughPopup, false);
    }
    SetOn(cart->GetFreeCoinPopup, true);
    co_await Pause();
    Record(Configurations::GETFREECOIN);
}

Routine HomePopupSteps::CloseFreeCoinSteps(CartController* cart) const {
    Record(Configurations::DELAY);
    Hide(cart->GetFreeCoinPopup);
    co_await Pause();
    // Opened from outside the store's popups (3 and up): the phase is cleared before the cart's
    // object goes off, and no popup reopens.
    if (cart->popupidx > 2) {
        Record(Configurations::NOTHING);
        cart->gameObject()->SetActive(false);
        co_return;
    }
    SetOn(cart->GetFreeCoinPopup, false);
    SetOn(cart->BuyCoinPopup, true);
    co_await Pause();
    Record(Configurations::SHOPPING);
}
