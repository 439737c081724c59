/*
 * Runs the store's popup transitions as coroutines: start a hide or show animation, wait for it,
 * then switch objects on or off. ForScene picks the variant for a scene, and the shared routines
 * reach its own parts through virtual calls. Several routines hold a DELAY state during the
 * transition and set the final state only after the wait.
 */
#include "economy/StorePopupSteps.h"

#include "economy/CartController.h"
#include "economy/CoinManager.h"
#include "economy/GamePopupSteps.h"
#include "economy/HomePopupSteps.h"
#include "economy/MapPopupSteps.h"
#include "economy/IStorePromotion.h"
#include "economy/StorePhase.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"

// The routines run on `cart` and end with it, so the pointer never outlives the store.

namespace {

// ForScene hands out references to these, so they have to last as long as the program does.
const GamePopupSteps kGame;
const HomePopupSteps kHome;
const MapPopupSteps kMap;

void SetG(Configurations::State state) { CoinManager::action.gameState = state; }

}  // namespace

const StorePopupSteps& StorePopupSteps::ForScene(int buildIndex) {
    if (buildIndex == CartController::kHomeScene) return kHome;
    if (buildIndex == CartController::kLevelSelectScene) return kMap;
    return kGame;
}

Wait StorePopupSteps::Pause() { return Wait(CoinManager::POPUP_DELAY_TIME); }

// A missing popup or one without an Animator is passed over, and the caller's wait still runs, so
// the sequence keeps its timing.
void StorePopupSteps::Hide(const ObjectRef& popup) {
    if (Animator* a = popup ? popup->GetComponent<Animator>() : nullptr) a->Play(CoinManager::POPUP_HIDE_ANIMATION);
}

void StorePopupSteps::Open(const ObjectRef& popup) {
    if (Animator* a = popup ? popup->GetComponent<Animator>() : nullptr) a->Play(CoinManager::POPUP_SHOW_ANIMATION);
}

void StorePopupSteps::SetOn(const ObjectRef& obj, bool on) {
    if (GameObject* o = obj.get()) o->SetActive(on);
}

bool StorePopupSteps::IsOn(const ObjectRef& obj) { return obj && obj->activeSelf(); }

void StorePopupSteps::AfterBuyCoinsClosed(CartController* cart) const { SetOn(cart->StorePopup, true); }

Routine StorePopupSteps::IEOpenShop(CartController* cart) const {
    StorePhase::Record(Configurations::DELAY);
    cart->IndexPopup = CartController::PopupIndex::StorePopup;
    SetOn(cart->StorePopup, true);
    SetOn(cart->GetFreeCoinPopup, false);
    IStorePromotion::Current().LogScreen("Shop Screen");
    // SHOPPING is recorded only after this pause, which lets a reader of the phase tell a store
    // still opening from an open one.
    co_await Pause();
    StorePhase::Record(Configurations::SHOPPING);
}

Routine StorePopupSteps::IECloseShop(CartController* cart) const {
    Hide(cart->StorePopup);
    co_await Pause();
    StorePhase::Record(Configurations::NOTHING);
    SetOn(cart->StorePopup, false);
    cart->gameObject()->SetActive(false);
}

Routine StorePopupSteps::IEClosePopup(CartController* cart) const {
    SetG(Configurations::DELAY);
    Hide(cart->StorePopup);
    co_await Wait(0.5f);
    // No wait may come between this line and the state change below: the routine runs on the store
    // and would not be resumed once that is off.
    cart->gameObject()->SetActive(false);
    SetG(Configurations::PLAYING);
}

Routine StorePopupSteps::ShowBuyCoinsPopup(CartController* cart, int popupIndex) const {
    SetG(Configurations::DELAY);
    // popupIndex names the popup to leave first: 2 the store, 1 the not-enough-coins popup. With
    // any other value nothing is hidden and the first pause falls away, so the change takes one
    // step of 0.55 s instead of two.
    const ObjectRef* first = popupIndex == 2 ? &cart->StorePopup : popupIndex == 1 ? &cart->NotEnoughPopup : nullptr;
    if (first) {
        Hide(*first);
        co_await Pause();
        SetOn(*first, false);
    }
    cart->IndexPopup = CartController::PopupIndex::BuyCoins;
    SetOn(cart->BuyCoinPopup, true);
    co_await Pause();
    SetG(Configurations::BUYCOINS);
}

Routine StorePopupSteps::HideBuyCoinsPopup(CartController* cart) const {
    Hide(cart->BuyCoinPopup);
    co_await Pause();
    SetOn(cart->BuyCoinPopup, false);
    AfterBuyCoinsClosed(cart);
}

Routine StorePopupSteps::Play_OpenAddExtraBubblePopup(CartController* cart) const {
    SetOn(cart->StorePopup, false);
    // The popup is switched on before Open, since an animation cannot run on an inactive object.
    SetOn(cart->_10ExtraPopup, true);
    Open(cart->_10ExtraPopup);
    co_await Pause();
}

// Hides one popup fully before the next appears: one step for each, about 1.1 s in all.
Routine StorePopupSteps::OpenConfirmPopup(CartController* cart) const {
    Hide(cart->_10ExtraPopup);
    co_await Pause();
    SetOn(cart->_10ExtraPopup, false);
    SetOn(cart->ConfirmPopup, true);
    Open(cart->ConfirmPopup);
    co_await Pause();
}

Routine StorePopupSteps::Play_CloseAddExtraBubble(CartController* cart) const {
    Hide(cart->_10ExtraPopup);
    co_await Pause();
    SetOn(cart->_10ExtraPopup, false);
    cart->gameObject()->SetActive(false);
}

Routine StorePopupSteps::Play_CloseConfirmPopup(CartController* cart) const {
    Hide(cart->ConfirmPopup);
    co_await Pause();
    SetOn(cart->ConfirmPopup, false);
    cart->gameObject()->SetActive(false);
}

Routine StorePopupSteps::Play_OpenBuyBoosterPopup(CartController* cart) const {
    SetOn(cart->StorePopup, false);
    SetOn(cart->BuyBoosterPopup, true);
    Open(cart->BuyBoosterPopup);
    co_await Pause();
}

Routine StorePopupSteps::Play_CloseBuyBoosterPopup(CartController* cart) const {
    Hide(cart->BuyBoosterPopup);
    co_await Pause();
    SetOn(cart->BuyBoosterPopup, false);
    cart->gameObject()->SetActive(false);
    // The hook gets a store that is already inactive and follows without a wait, because this
    // routine ends with the store.
    AfterBuyBoosterClosed(cart);
}
