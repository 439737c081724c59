#pragma once
#include <array>
#include <string>
#include <vector>

#include "economy/BoosterTextCount.h"
#include "economy/Configurations.h"
#include "economy/GetFreeCoinItem.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Button;
class IBoosterManager;
class Image;
class StorePopupSteps;
class Text;

/// The coin store of a scene: the balance and prices it shows, payment and what a purchase
/// grants, the free-coin offers, and its seven popups with their timed opening and closing
/// steps. It sits on the store object, the parent of the popups, which is switched off while no
/// popup shows. The play is reached through `GameplayController::Instance` (the lanterns, the
/// tutorial, the extra bubbles and the lose menu); there is none outside the game scene.
class CartController : public Behaviour<CartController> {
public:
    /// Where the current warning or free-coins popup was entered from.
    enum class PopupIndex {
        StorePopup = 0,
        ExtraPopup = 1,
        StartFromLevelSelect = 2,
        StartFromStorePopupInLevelSelect = 3,
        BuyCoins = 4,
        BuyBooster = 10,
    };

    /// The store of the current scene, or null between scenes.
    static inline CartController* cartcontroller = nullptr;

    // Popups (each with an animator playing "OpenCoinPopup" and "HideCoinPopup"; one without an
    // animator is only switched on and off).
    ObjectRef StorePopup, NotEnoughPopup, BuyCoinPopup, GetFreeCoinPopup, _10ExtraPopup, ConfirmPopup,
        BuyBoosterPopup, PopUp;

    // Balance, prices and counts.
    std::vector<Ref<Text>> coinNumbers;
    /// Price texts in item order.
    std::vector<Ref<Text>> ItemPrices;
    BoosterTextCount boosterTextCount;
    /// The game scene's booster bar (none elsewhere).
    Ref<IBoosterManager> booster;
    int rainbowCount = 0, superAimCount = 0, superSwapCount = 0, dragonEggCount = 0, antiBadboonCount = 0,
        antiDeathCount = 0, antiLaternDrainCount = 0;

    // Coin-earning offers.
    Ref<Button> rateApp, watchVideo, installApp;
    ObjectRef btnGetCoins, btnGetFreeCoin;
    GetFreeCoinItem rateAppItem;
    /// The three video offers' texts.
    GetFreeCoinItem videoItems[3];
    Ref<Text> txt_coinVL;
    int coinVideoVL = 0, coinVideoCB = 0;
    /// The waiting panel shown while a video reward is pending.
    ObjectRef pn;
    Ref<Text> txtPrice10Extra;
    std::string strBuider;

    // The buy popup's item.
    Configurations::BoosterItem item = Configurations::RAINBOW;
    Ref<Image> icon;
    Ref<Text> price, desc;

    // Bookkeeping of the popup steps.
    PopupIndex IndexPopup = PopupIndex::StorePopup;
    int popupidx = -1;
    int bonusCoin = 0;

    /// Coin packs: what the buy-coins popup says when a pack could not be bought, and the text
    /// that shows it.
    std::string purchaseNotice;
    Ref<Text> txtPurchaseNotice;
    static constexpr const char* kPacksUnavailable = "Coin packs can't be bought on this computer";
    static constexpr const char* kPackFailed = "The purchase did not go through; no coins were taken";
    /// The app store's page address, followed by the package identifier.
    static constexpr const char* kAppStorePage = "market://details?id=";

    /// The scene's build index for the popup steps (1 home, 2 level select, 3 game); -1 takes
    /// the loaded scene's.
    int buildIndex = -1;
    static constexpr int kHomeScene = 1, kLevelSelectScene = 2, kGameScene = 3;

    void Awake() override;
    /// The set-up: balance, prices, offers and counts; then the store switches itself off
    /// unless a popup was asked for already.
    void Start() override;
    /// Switches every popup off with the store: a sequence cut short by the store's closing
    /// (its routines end with it) must not leave its popup on for the next opening.
    void OnDisable() override;
    void OnDestroy() override;

    // Balance and texts (Part of the store's set-up and refresh).
    void SetcoinNumber(int coins);
    void SetItemPrices();
    void SetEnableButton();
    void SetTextItem();
    /// Stores the balance + coin at once and counts the shown number up to it, 0.1 s per coin.
    void AddCoin(int coin);
    /// Stores the balance - coin (no lower bound) and shows it.
    void MinusCoin(int coin);
    /// Shows the balance in the current store's coin texts, if a store is alive.
    static void ShowInCurrentStore(int coins);

    // Payment and purchases.
    /// Pays itemCost and adds one to the count under keyItem ("none": no count); false, with the
    /// buy-coins popup opened, when the balance is short.
    bool BuyChecker(int itemCost, const std::string& keyItem);
    /// Buys a store item (a Configurations::BoosterItem); other numbers do nothing.
    void BuyItem(int item);
    void BuyRainbow() { BuyItem(Configurations::RAINBOW); }
    void BuySuperAim() { BuyItem(Configurations::SUPERAIM); }
    void BuySuperSwap() { BuyItem(Configurations::SUPERSWAP); }
    void BuyDragon() { BuyItem(Configurations::DRAGONEGG); }
    void BuyAntiBadboon() { BuyItem(Configurations::ANTI_BADBOON); }
    void BuyAntiDeath() { BuyItem(Configurations::ANTI_DEATH); }
    void BuyAntiLaternDrain() { BuyItem(Configurations::ANTI_LATERNDRAIN); }
    void Buy10Extra() { BuyItem(Configurations::_10EXTRA); }
    /// The buy popup's button: its item.
    void BuyBooster();
    /// A map offer's item.
    void BuyBooster(Configurations::BoosterItem offered) { BuyItem(offered); }
    /// Buys a real-money coin pack (an index of CoinPacks) through the payment provider; only a
    /// completed purchase grants its coins, once. Otherwise `purchaseNotice` says why.
    void BuyCoinPack(int pack);

    // Free coins: video and rating.
    void ShowVideoOffer1();
    void ShowVideoOffer2();
    Routine addCoinAfter(float t);
    Routine addCoinCB(float t);
    void PlayVideo();
    void GetRewardRateApp();
    void GetRate2();
    void SetFreecoinItemInfo(const GetFreeCoinItem& target, const std::string& name);
    /// True when the device is online.
    static bool IsInternetConnection();

    // Popups.
    void OpenStorePopup();
    void CloseStorePopup();
    void ClosePopup();
    void Warning();
    void CloseWarning();
    void OpenBuyCoinsPopup(int popupIndex);
    void CloseBuyCoinsPopup();
    void ShowFreeCoinPopup(int indx);
    void OpenFreeCoinPopup(int popupindex);
    void CloseFreeCoinPopup();
    void HideFreeCoinPopup();
    void ShowAddExtraBubblePopup();
    void CloseAddExtraBubble();
    void CloseConfirmPopup();
    /// Offers one item; the icon is a sprite name.
    void ShowBuyBoosterPopup(Configurations::BoosterItem _item, int _price, const std::string& _icon,
                             const std::string& _desc);
    void CloseBuyBoosterPopup(bool isInnsideBuyItemMethod);
    /// After the delay, switches the store off and starts the play's lose menu.
    void StartAnnounceDefeated(float delayTime);
    /// Waits and then starts the next routine on the store.
    Routine waitToDo(float delayTime, Routine nextstep);
    /// The back key: closes the popup on top, if any (buy coins, store, not enough, free
    /// coins, extra bubbles, confirm, buy popup without buying); true when it closed one.
    bool CloseShownPopup();

    /// The offer text of the extra-bubbles popup for n kits still to save.
    static std::string ExtraBubbleOfferText(int kitsLeft);
    /// The popup steps of this store's scene.
    const StorePopupSteps& Steps() const;
    /// This store's scene build index.
    int SceneIndex() const;
    /// True in the game scene (and in a scene that is neither home nor the map: tests, samples).
    bool IsGameScene() const;
    /// Runs a popup sequence on the store (switched on first, so the routine may start).
    void RunSequence(Routine routine, const char* name);
    /// True when one of the seven popups is switched on.
    bool AnyPopupShown() const;

private:
    friend class CoinPackPurchase;

    /// The seven popups.
    std::array<const ObjectRef*, 7> Popups() const;

    Routine IEIncCoins(int coins, int start);
    Routine IEAnnounceDefeated(float delayTime);
    void SetRateOfferTexts();
    void SetPurchaseNotice(const std::string& notice);
};
