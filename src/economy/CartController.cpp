/*
 * Runs a scene's coin store: it takes payment, grants what was bought, hands out free coins and
 * starts the popup sequences. A purchase goes from BuyItem through BuyChecker, which takes the
 * price and raises the stored count, and then on to the booster bar, the extra bubbles or a
 * lantern. The balance lives in CoinManager and the counts in Settings; the numbers held and shown
 * here are copies. Popup sequences come from the scene's StorePopupSteps and run as routines on
 * the store object, so switching that object off ends them and OnDisable then clears the popups.
 */
#include "economy/CartController.h"

#include <array>
#include <utility>

#include "economy/CoinManager.h"
#include "economy/CoinPackPurchase.h"
#include "economy/PurchaseLabels.h"
#include "economy/IStorePromotion.h"
#include "economy/StorePopupSteps.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/ITutorialController.h"
#include "gameplay/IBoosterManager.h"
#include "gameplay/LanternKinds.h"
#include "gameplay/ProgressStore.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/net/Reachability.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// An unset or vanished text is skipped, so a scene may leave out texts it does not show.
void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}

void SetChildText(Transform* parent, int index, const std::string& value) {
    Transform* child = parent ? parent->GetChild(index) : nullptr;
    if (Text* t = child ? child->gameObject()->GetComponent<Text>() : nullptr) t->text = value;
}

}  // namespace

void CartController::Awake() { cartcontroller = this; }

void CartController::Start() {
    cartcontroller = this;
    IStorePromotion& promotion = IStorePromotion::Current();
    if (GameObject* b = btnGetFreeCoin.get()) b->SetActive(promotion.CheckFreeCoinAvailable());
    SetText(txt_coinVL, std::to_string(promotion.coinAddVL()));
    SetcoinNumber(CoinManager::Balance());
    SetItemPrices();
    SetEnableButton();
    SetRateOfferTexts();
    SetTextItem();
    // The scene builds the store switched on so that this set-up runs; it then waits switched
    // off until a popup is asked for (one asked for already keeps it on).
    if (!AnyPopupShown()) gameObject()->SetActive(false);
}

// The pointers lead into this object and are valid only while it lives. PopUp is not in the list,
// so neither AnyPopupShown nor OnDisable looks at it.
std::array<const ObjectRef*, 7> CartController::Popups() const {
    return {&StorePopup, &NotEnoughPopup, &BuyCoinPopup, &GetFreeCoinPopup, &_10ExtraPopup, &ConfirmPopup, &BuyBoosterPopup};
}

bool CartController::AnyPopupShown() const {
    for (const ObjectRef* popup : Popups())
        if (*popup && (*popup)->activeSelf()) return true;
    return false;
}

void CartController::OnDisable() {
    for (const ObjectRef* popup : Popups())
        if (GameObject* p = popup->get()) p->SetActive(false);
}

void CartController::OnDestroy() {
    // Only the registered store clears the pointer: if another store has registered meanwhile,
    // destroying this one must not wipe that entry.
    if (cartcontroller == this) cartcontroller = nullptr;
}

void CartController::SetRateOfferTexts() {
    Button* button = rateApp.get();
    // The texts are found by position: the button's fourth child holds the amount, the title and
    // the description in that order. Reordering them in the scene puts the wrong words in place.
    Transform* texts = button ? button->transform()->GetChild(3) : nullptr;
    const std::string coins = std::to_string(IStorePromotion::Current().RateRewardCoins());
    SetChildText(texts, 0, coins);
    SetChildText(texts, 1, "Rate App");
    SetChildText(texts, 2, "Rate App to get " + coins + " coins");
}

void CartController::SetcoinNumber(int coins) {
    const std::string shown = std::to_string(coins);
    for (const Ref<Text>& t : coinNumbers) SetText(t, shown);
}

void CartController::ShowInCurrentStore(int coins) {
    if (cartcontroller) cartcontroller->SetcoinNumber(coins);
}

void CartController::SetItemPrices() {
    // Bounded by both the scene's list and the price table, so a scene with fewer price texts
    // fills just those it has.
    for (size_t i = 0; i < ItemPrices.size() && i < static_cast<size_t>(CoinManager::kItemCount); ++i)
        SetText(ItemPrices[i], std::to_string(CoinManager::BOOSTER_PRICE[i]));
}

// Offline, the method returns before the offers are judged, so the video and rating buttons keep
// the state they had.
void CartController::SetEnableButton() {
    if (!IsInternetConnection()) {
        if (GameObject* b = btnGetCoins.get()) b->SetActive(false);
        return;
    }
    if (IStorePromotion::Current().coinAddVL() <= 0)
        if (Button* b = watchVideo.get()) b->gameObject()->SetActive(false);
    if (Button* b = rateApp.get()) {
        // An offer of no coins is no offer: without a promotion answer the reward is 0.
        const bool offered =
            !ProgressStore::Shared().GetBool("Rated", false) && IStorePromotion::Current().RateRewardCoins() > 0;
        b->gameObject()->SetActive(offered);
        if (offered) b->SetInteractable(true);
    }
}

// Reloads the counts from Settings and passes them on to the fields, the store's texts and the
// booster bar. The pointers must stand in the same order as KEYITEM and the texts of
// BoosterTextCount, because one index serves them all.
void CartController::SetTextItem() {
    int* const counts[CoinManager::kBoosterCount] = {&rainbowCount,     &superAimCount,  &superSwapCount,
                                                      &dragonEggCount,   &antiBadboonCount, &antiDeathCount,
                                                      &antiLaternDrainCount};
    for (int i = 0; i < CoinManager::kBoosterCount; ++i) {
        *counts[i] = Settings::GetInt(CoinManager::KEYITEM[i], 0);
        if (Text* t = boosterTextCount.At(i)) t->text = std::to_string(*counts[i]);
        if (IBoosterManager* bar = booster.get()) bar->UpdateStoreCount(i, *counts[i]);
    }
}

// The full amount is stored before the count-up begins, so cutting the animation short loses no
// coins. With a balance of 50 and 3 coins added, 53 is stored at once while the texts go 50, 51,
// 52, 53.
void CartController::AddCoin(int coin) {
    const int balance = CoinManager::Balance();
    CoinManager::SetBalance(balance + coin);
    SetcoinNumber(balance);
    if (coin <= 0) return;
    if (gameObject()->activeInHierarchy()) StartRoutine(IEIncCoins(coin, balance), "IEIncCoins");
    else SetcoinNumber(balance + coin);  // a store switched off runs no routine: show the end at once
}

// Counts from the balance passed in and not from the stored one, which already includes the new
// coins. At 0.1 s a coin, 100 coins take about 10 s.
Routine CartController::IEIncCoins(int coins, int start) {
    // Switching the store off ends the count-up part way; the texts (weak references, they may
    // be gone with the scene) are then left showing the stored balance, which is the truth.
    struct ShowBalanceOnEnd {
        std::vector<Ref<Text>> texts;
        bool done = false;
        // Runs when the routine's frame is destroyed, after a normal end as well as a cut; `done`
        // tells the two apart. It works on its own copy of the text references and so does not
        // touch the store.
        ~ShowBalanceOnEnd() {
            if (done) return;
            const std::string shown = std::to_string(CoinManager::Balance());
            for (const Ref<Text>& t : texts) SetText(t, shown);
        }
    } guard{coinNumbers};
    for (int i = 1; i <= coins; ++i) {
        SetcoinNumber(start + i);
        co_await Wait(0.1f);
    }
    guard.done = true;
}

void CartController::MinusCoin(int coin) {
    const int balance = CoinManager::Balance() - coin;
    CoinManager::SetBalance(balance);
    SetcoinNumber(balance);
}

bool CartController::IsInternetConnection() { return Reachability::IsReachable(); }

std::string CartController::ExtraBubbleOfferText(int kitsLeft) {
    // One kit and none both take the singular; 2 gives "2 pets" and "save them".
    const bool one = kitsLeft < 2;
    return "The only " + std::to_string(kitsLeft) + (one ? " pet" : " pets") + " to save\r\nGet 10 bubbles to save " +
           (one ? "it" : "them");
}

int CartController::SceneIndex() const {
    return buildIndex >= 0 ? buildIndex : SceneManager::Current().activeSceneIndex();
}

bool CartController::IsGameScene() const {
    const int scene = SceneIndex();
    return scene != kHomeScene && scene != kLevelSelectScene;
}

const StorePopupSteps& CartController::Steps() const { return StorePopupSteps::ForScene(SceneIndex()); }

// This applies to closing sequences too: starting one on a store that is switched off switches it
// on.
void CartController::RunSequence(Routine routine, const char* name) {
    gameObject()->SetActive(true);
    StartRoutine(std::move(routine), name);
}

// The next routine is held by value in this one's frame until the wait ends. If the store is
// switched off during the wait, the next routine is never started.
Routine CartController::waitToDo(float delayTime, Routine nextstep) {
    co_await Wait(delayTime);
    StartRoutine(std::move(nextstep), "waitToDo");
}

bool CartController::BuyChecker(int itemCost, const std::string& keyItem) {
    const int balance = CoinManager::Balance();
    // A balance equal to the price is enough: 200 coins buy an item of 200 and leave 0. With 150
    // nothing is taken, and the buy-coins popup opens instead.
    if (balance < itemCost) {
        SetcoinNumber(balance);
        OpenBuyCoinsPopup(2);
        return false;
    }
    // The balance and the count change in one frame, so the end-of-frame save writes both in
    // one replacement of the settings file: a purchase is never half stored.
    CoinManager::SetBalance(balance - itemCost);
    SetcoinNumber(balance - itemCost);
    // Items under NONE_KEY have no stored count; BuyItem gives their effect itself after the
    // payment.
    if (keyItem != CoinManager::NONE_KEY) {
        Settings::SetInt(keyItem, Settings::GetInt(keyItem, 0) + 1);
        SetTextItem();
    }
    return true;
}

void CartController::BuyItem(int bought) {
    const char* label = PurchaseLabels::Of(bought);
    // The label test comes first, so a number without a label is turned away before a price or key
    // is looked up and before any coin is taken.
    if (!label || !BuyChecker(CoinManager::PriceOf(bought), CoinManager::KeyOf(bought))) return;
    if (bought < CoinManager::kBoosterCount) {
        if (IBoosterManager* bar = booster.get()) bar->UpdateStoreCount(bought, Settings::GetInt(CoinManager::KeyOf(bought), 0));
    } else if (bought == Configurations::_10EXTRA) {
        GameplayController::AddExtraShoot(10);
        RunSequence(Steps().OpenConfirmPopup(this), "OpenConfirmPopup");
    } else {
        const LanternKind* lantern = LanternKinds::ByStoreItem(bought);
        if (GameplayController* play = GameplayController::Instance; play && lantern)
            play->UpdateBottleStatus(lantern->colourId, true);
        // Passing true says the item was bought, so the tutorial's gift is not taken back from the
        // balance.
        CloseBuyBoosterPopup(true);
    }
    IStorePromotion::Current().SendEvent(label, CoinManager::SHOP_CATELORY, CoinManager::BUY_ACTION);
}

void CartController::BuyBooster() {
    // BuyItem returns nothing, so a changed balance is the sign that the purchase was paid. A
    // refused one leaves bonusCoin as it was, and closing the popup can still take the gift back.
    const int before = CoinManager::Balance();
    BuyItem(item);
    // The tutorial's gift is spent once something is bought with it: closing the popup after
    // a purchase keeps it.
    if (CoinManager::Balance() != before) bonusCoin = 0;
}

void CartController::BuyCoinPack(int pack) { CoinPackPurchase::Start(*this, pack); }

void CartController::SetPurchaseNotice(const std::string& notice) {
    purchaseNotice = notice;
    SetText(txtPurchaseNotice, notice);
}

void CartController::ShowVideoOffer1() {
    if (!IsInternetConnection()) return;
    if (GameObject* panel = pn.get()) panel->SetActive(true);
    RunSequence(addCoinAfter(1.5f), "addCoinAfter");
}

// Differs from the first offer only in the amount paid, coinVideoCB in place of coinVideoVL.
void CartController::ShowVideoOffer2() {
    if (!IsInternetConnection()) return;
    if (GameObject* panel = pn.get()) panel->SetActive(true);
    RunSequence(addCoinCB(1.5f), "addCoinCB");
}

Routine CartController::addCoinAfter(float t) {
    co_await Wait(t);
    // The amount is read after the wait. AddCoin starts the count-up as a routine of its own, so
    // the panel goes off without waiting for the count to finish.
    AddCoin(coinVideoVL);
    if (GameObject* panel = pn.get()) panel->SetActive(false);
}

Routine CartController::addCoinCB(float t) {
    co_await Wait(t);
    AddCoin(coinVideoCB);
    if (GameObject* panel = pn.get()) panel->SetActive(false);
}

void CartController::PlayVideo() { IStorePromotion::Current().StartVideo(); }

void CartController::GetRewardRateApp() {
    if (!IsInternetConnection()) return;
    IStorePromotion& promotion = IStorePromotion::Current();
    promotion.OpenURL(kAppStorePage + promotion.packageName());
    // The reward is read before the mark (it is 0 once rated), and the mark is saved before the
    // coins show, so a run killed between the two never pays the rating twice.
    const int reward = promotion.RateRewardCoins();
    ProgressStore::Shared().SetBool("Rated", true);
    ProgressStore::Shared().Flush();
    promotion.AddCoin(reward);
    // The button stays in view but takes no press. The next online SetEnableButton hides it,
    // because "Rated" is now set.
    if (Button* b = rateApp.get()) b->SetInteractable(false);
    static const char* const kLabels[] = {"", "Home Rating", "Level Rating", "Game Play Rating"};
    const int scene = SceneIndex();
    // The build index picks the label, so scene 2 sends "Level Rating". A scene outside 1 to 3
    // falls back to the empty label and does not read past the table.
    const char* label = scene >= kHomeScene && scene <= kGameScene ? kLabels[scene] : kLabels[0];
    promotion.SendEvent(label, CoinManager::RATING_CATEGORY, CoinManager::CLICK_ACTION);
}

// Opens the same page as GetRewardRateApp, but pays no coins and leaves the "Rated" mark alone.
void CartController::GetRate2() {
    if (!IsInternetConnection()) return;
    IStorePromotion& promotion = IStorePromotion::Current();
    promotion.OpenURL(kAppStorePage + promotion.packageName());
}

void CartController::SetFreecoinItemInfo(const GetFreeCoinItem& target, const std::string& name) {
    IStorePromotion& promotion = IStorePromotion::Current();
    // The name is both the shown title and the switch between the two rewards: any text other than
    // exactly "Rate App" shows the video amount.
    const std::string coins = std::to_string(name == "Rate App" ? promotion.RateRewardCoins() : promotion.coinAddVL());
    SetText(target.name, name);
    SetText(target.coin, coins);
    SetText(target.description, name + " to get " + coins + " coins");
}

void CartController::OpenStorePopup() { RunSequence(Steps().IEOpenShop(this), "IEOpenShop"); }

void CartController::CloseStorePopup() { RunSequence(Steps().IECloseShop(this), "IECloseShop"); }

// Does nothing on the home and level-select scenes, where CloseStorePopup closes the store;
// CloseShownPopup chooses between the two.
void CartController::ClosePopup() {
    if (IsGameScene()) RunSequence(Steps().IEClosePopup(this), "IEClosePopup");
}

void CartController::Warning() { RunSequence(Steps().WarningSteps(this), Steps().WarningName()); }

void CartController::CloseWarning() { RunSequence(Steps().CloseWarningSteps(this), Steps().CloseWarningName()); }

void CartController::OpenBuyCoinsPopup(int popupIndex) {
    RunSequence(Steps().ShowBuyCoinsPopup(this, popupIndex), "ShowBuyCoinsPopup");
    IStorePromotion::Current().LogScreen("Get Coins Screen");
}

void CartController::CloseBuyCoinsPopup() { RunSequence(Steps().HideBuyCoinsPopup(this), "HideBuyCoinsPopup"); }

void CartController::ShowFreeCoinPopup(int indx) {
    gameObject()->SetActive(true);
    if (GameObject* store = StorePopup.get()) store->SetActive(false);
    OpenFreeCoinPopup(indx);
}

void CartController::OpenFreeCoinPopup(int popupindex) {
    // Refreshed on each opening, since the connection and the rated mark may have changed after
    // the set-up in Start.
    SetEnableButton();
    popupidx = popupindex;
    RunSequence(Steps().OpenFreeCoinSteps(this, popupindex), Steps().OpenFreeCoinName());
    IStorePromotion::Current().LogScreen("Get Free Coins Screen");
}

void CartController::CloseFreeCoinPopup() {
    RunSequence(Steps().CloseFreeCoinSteps(this), Steps().CloseFreeCoinName());
}

// The closing sequence does not play out: switching the store off right after it starts ends its
// routines, and OnDisable switches the popup off.
void CartController::HideFreeCoinPopup() {
    CloseFreeCoinPopup();
    gameObject()->SetActive(false);
}

void CartController::ShowAddExtraBubblePopup() {
    const GameManager* gm = GameManager::currentInstance;
    // Without a GameManager the offer speaks of 0 kits. With a target of 5 and 3 freed, it speaks
    // of 2.
    const int kitsLeft = gm ? gm->targetPanda - gm->result : 0;
    if (GameObject* offer = _10ExtraPopup.get()) SetChildText(&offer->transform(), 7, ExtraBubbleOfferText(kitsLeft));
    SetText(txtPrice10Extra, "Buy " + std::to_string(CoinManager::COST_10EXTRA));
    RunSequence(Steps().Play_OpenAddExtraBubblePopup(this), "Play_OpenAddExtraBubblePopup");
}

void CartController::CloseAddExtraBubble() {
    RunSequence(Steps().Play_CloseAddExtraBubble(this), "Play_CloseAddExtraBubble");
}

void CartController::CloseConfirmPopup() { RunSequence(Steps().Play_CloseConfirmPopup(this), "Play_CloseConfirmPopup"); }

void CartController::ShowBuyBoosterPopup(Configurations::BoosterItem _item, int _price, const std::string& _icon,
                                         const std::string& _desc) {
    GameplayController* play = GameplayController::Instance;
    if (ITutorialController* tutorial = play ? play->tutorial.get() : nullptr) {
        // The PROMOTION mark is stored with the gift, so the gift is given once and not again at a
        // later tutorial. It equals the item's price, and bonusCoin remembers it so that closing
        // without buying can take it back.
        if (tutorial->isWaitingCoin && Settings::GetInt(CoinManager::PROMOTION, 0) == 0) {
            bonusCoin = _price;
            Settings::SetInt(CoinManager::PROMOTION, 1);
            CoinManager::SetBalance(CoinManager::Balance() + _price);
        }
        // Cleared whether or not a gift was given, since opening the popup is what the step waits
        // for.
        tutorial->isWaitingCoin = false;
    }
    item = _item;
    SetText(price, std::to_string(_price));
    if (Image* picture = icon.get()) picture->SetSpriteName(_icon);
    SetText(desc, _desc);
    RunSequence(Steps().Play_OpenBuyBoosterPopup(this), "Play_OpenBuyBoosterPopup");
}

void CartController::CloseBuyBoosterPopup(bool isInnsideBuyItemMethod) {
    // With 20 coins and a gift of 100 the balance is 120. Closing without buying takes the 100
    // back and leaves 20, while buying at 100 also leaves 20 and nothing more is taken. Zeroing
    // bonusCoin keeps a second close from charging again.
    if (!isInnsideBuyItemMethod && bonusCoin > 0) MinusCoin(bonusCoin);
    bonusCoin = 0;
    RunSequence(Steps().Play_CloseBuyBoosterPopup(this), "Play_CloseBuyBoosterPopup");
}

void CartController::StartAnnounceDefeated(float delayTime) {
    RunSequence(IEAnnounceDefeated(delayTime), "StartAnnounceDefeated");
}

Routine CartController::IEAnnounceDefeated(float delayTime) {
    co_await Wait(delayTime);
    // No wait may be added after this line: the store's routines end when it is switched off, so
    // the lose menu would not be reached.
    gameObject()->SetActive(false);
    if (GameplayController* play = GameplayController::Instance) play->ShowLoseMenu();
}

// Closes at most one popup per call, so with two open the lower one needs another call. False
// leaves the back key for the caller to use.
bool CartController::CloseShownPopup() {
    if (!gameObject()->activeInHierarchy()) return false;
    const auto shown = [](const ObjectRef& popup) { return popup && popup->activeSelf(); };
    // The buy-coins popup stands over the others, so it goes first.
    if (shown(BuyCoinPopup)) CloseBuyCoinsPopup();
    else if (shown(StorePopup)) IsGameScene() ? ClosePopup() : CloseStorePopup();
    else if (shown(NotEnoughPopup)) CloseWarning();
    else if (shown(GetFreeCoinPopup)) CloseFreeCoinPopup();
    else if (shown(_10ExtraPopup)) CloseAddExtraBubble();
    else if (shown(ConfirmPopup)) CloseConfirmPopup();
    else if (shown(BuyBoosterPopup)) CloseBuyBoosterPopup(false);
    else return false;
    return true;
}
