/*
 * Builds the coin store's object tree and connects it to a CartController. BuildForScene makes the
 * canvas, the store object, its dim and the cart component, then each Add step builds one popup,
 * stores its frame and labels in the cart and binds its buttons to cart operations. The cart is
 * thus the shared state: popups never call each other, and a press that leads to another popup
 * goes through it. Build adds the game scene's links to the booster bar and the scene controller
 * on top.
 */
#include "scenes/game/GameSceneStore.h"

#include <functional>

#include "board/catalogue/SpriteManager.h"
#include "economy/CartController.h"
#include "economy/IStorePromotion.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "powerups/BoosterManager.h"
#include "scenes/game/FreeCoinsEmptyNote.h"
#include "scenes/game/InstallOffer.h"
#include "scenes/game/GameSceneController.h"
#include "scenes/game/SingleSaleButton.h"
#include "scenes/popups/ButtonBinding.h"
#include "scenes/popups/BuyCoinsPopup.h"
#include "scenes/popups/BuyItemPopup.h"
#include "scenes/popups/ConfirmPopup.h"
#include "scenes/popups/ExtraBubblesPopup.h"
#include "scenes/popups/FreeCoinsPopup.h"
#include "scenes/popups/NotEnoughCoinsPopup.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/popups/StorePopup.h"

namespace {

// The same shade as the dim in GameSceneMenus::Build; change both together to keep them alike.
constexpr Color kDim{0, 0, 0, 0.55f};
constexpr Vector2 kNoticeAt{0, -205}, kNoticeSize{420, 30};
constexpr float kNoticeFont = 20;

// Takes a std::function rather than a member pointer, so an action can carry a captured index or a
// fixed argument.
void Bind(Button* button, CartController& cart, std::function<void(CartController&)> action) {
    BindWhileAlive(button, cart, std::move(action));
}

// Carries an offer's three text references over into the form the cart keeps; the button isn't
// part of it and is assigned separately.
GetFreeCoinItem TextsOf(const FreeCoinOffer& offer) {
    GetFreeCoinItem texts;
    texts.coin = offer.coin;
    texts.name = offer.name;
    texts.description = offer.description;
    return texts;
}

}  // namespace

// The bar may be null: the cart then has no booster bar and only the link back from the bar is
// skipped. The scene controller gets the store either way.
CartController* GameSceneStore::Build(BoosterManager* bar, GameSceneController& scene) {
    CartController* cart = BuildForScene(CartController::kGameScene);
    cart->booster = bar;
    if (bar) bar->shop = cart;
    scene.store = cart;
    return cart;
}

CartController* GameSceneStore::BuildForScene(int buildIndex) {
    GameObject* canvas = GameObject::Create("StoreCanvas");
    canvas->AddComponent<Canvas>()->sortingOrder = kCanvasOrder;
    GameObject* store = GameObject::Create("Store", &canvas->transform());
    RectTransform::Of(store)->FillParent();
    // The store's own dim: it shows exactly while the store does, and takes the presses meant
    // for what lies below.
    GameObject* dim = GameObject::Create("PopupBackground", &store->transform());
    RectTransform::Of(dim)->FillParent();
    dim->AddComponent<Image>()->color = kDim;

    auto* cart = store->AddComponent<CartController>();
    // Set before the Add steps run, because AddStore already picks its close action by scene.
    cart->buildIndex = buildIndex;
    cart->PopUp = dim;
    Transform& at = store->transform();
    AddStore(*cart, at);
    AddWarning(*cart, at);
    AddBuyCoins(*cart, at);
    AddFreeCoins(*cart, at);
    AddExtraBubbles(*cart, at);
    AddConfirm(*cart, at);
    AddBuyItem(*cart, at);
    AddItemTexts();
    return cart;
}

void GameSceneStore::AddStore(CartController& cart, Transform& at) {
    const StorePopup popup = StorePopup::Build(&at);
    cart.StorePopup = popup.frame.Closed();
    // coinNumbers collects every label that shows the balance: this one first, then the one
    // AddExtraBubbles appends. A new popup with a balance label has to add it here too.
    cart.coinNumbers.emplace_back(popup.coins);
    Ref<Text> BoosterTextCount::*countTexts[StoreItemArt::kBoosterCount] = {
        &BoosterTextCount::rainbow,     &BoosterTextCount::superAim,  &BoosterTextCount::superSwap,
        &BoosterTextCount::dragonEgg,   &BoosterTextCount::antiBadboon, &BoosterTextCount::antiDeath,
        &BoosterTextCount::antiLaternDrain};
    // One index ties together a row, its price, its count label and the item it buys, so
    // countTexts must list the members in the order of the popup's rows. For i = 3, row 3's count
    // goes to dragonEgg and its button calls BuyItem(3). ItemPrices is filled by appending, so it
    // keeps that order only while this loop is its one source.
    for (int i = 0; i < StoreItemArt::kBoosterCount; ++i) {
        const StoreRow& row = popup.rows[i];
        cart.ItemPrices.emplace_back(row.price);
        cart.boosterTextCount.*countTexts[i] = row.count;
        Bind(row.buy, cart, [i](CartController& c) { c.BuyItem(i); });
    }
    // The game scene's own closing records that play goes on; elsewhere the store just closes.
    if (cart.IsGameScene()) Bind(popup.frame.close, cart, [](CartController& c) { c.ClosePopup(); });
    else Bind(popup.frame.close, cart, [](CartController& c) { c.CloseStorePopup(); });
    Bind(popup.getCoins, cart, [](CartController& c) { c.OpenBuyCoinsPopup(2); });
    // The store's own free-coins button leaves the store at once for the free coins, which
    // come back to the coin packs when closed.
    Bind(popup.freeCoins, cart, [](CartController& c) { c.ShowFreeCoinPopup(2); });
    // The cart keeps these two as objects, besides the bindings above; a popup without the button
    // leaves the field unset.
    if (popup.getCoins) cart.btnGetCoins = popup.getCoins->gameObject();
    if (popup.freeCoins) cart.btnGetFreeCoin = popup.freeCoins->gameObject();
}

// Both ways on from the warning pass 1, where the store and the buy-coins popup pass 2 to the same
// cart operations. Keep the values apart when adding a caller.
void GameSceneStore::AddWarning(CartController& cart, Transform& at) {
    const NotEnoughCoinsPopup popup = NotEnoughCoinsPopup::Build(&at);
    cart.NotEnoughPopup = popup.frame.Closed();
    Bind(popup.frame.close, cart, [](CartController& c) { c.CloseWarning(); });
    Bind(popup.getCoins, cart, [](CartController& c) { c.OpenBuyCoinsPopup(1); });
    Bind(popup.freeCoins, cart, [](CartController& c) { c.OpenFreeCoinPopup(1); });
}

void GameSceneStore::AddBuyCoins(CartController& cart, Transform& at) {
    const BuyCoinsPopup popup = BuyCoinsPopup::Build(&at);
    cart.BuyCoinPopup = popup.frame.Closed();
    // The index is captured by value, so each button keeps its own pack number after the loop
    // ends.
    for (int i = 0; i < BuyCoinsPopup::kPackCount; ++i) {
        Bind(popup.packs[i].buy, cart, [i](CartController& c) { c.BuyCoinPack(i); });
    }
    // This label is made here on the popup's content, not taken from the popup's parts like the
    // other texts the cart writes.
    cart.txtPurchaseNotice = PopupParts::Label("PurchaseNotice", popup.frame.content(), "", kNoticeAt, kNoticeSize,
                                               kNoticeFont);
    Bind(popup.frame.close, cart, [](CartController& c) { c.CloseBuyCoinsPopup(); });
    Bind(popup.freeCoins, cart, [](CartController& c) { c.OpenFreeCoinPopup(2); });
}

// The cart gets the offers in two forms: buttons for the rate, first video and install offers, and
// texts for all four. The bindings then go to separate cart operations for the two videos, while
// InstallOffer takes care of the install button.
void GameSceneStore::AddFreeCoins(CartController& cart, Transform& at) {
    const FreeCoinsPopup popup = FreeCoinsPopup::Build(&at);
    cart.GetFreeCoinPopup = popup.frame.Closed();
    const FreeCoinOffer* offers = popup.offers;
    cart.rateApp = offers[FreeCoinsPopup::kRateApp].button;
    cart.watchVideo = offers[FreeCoinsPopup::kVideo1].button;
    cart.installApp = offers[FreeCoinsPopup::kInstallApp].button;
    cart.rateAppItem = TextsOf(offers[FreeCoinsPopup::kRateApp]);
    cart.videoItems[0] = TextsOf(offers[FreeCoinsPopup::kVideo1]);
    cart.videoItems[1] = TextsOf(offers[FreeCoinsPopup::kVideo2]);
    // The third entry of videoItems holds the install offer's texts, not a video's, so the array's
    // index doesn't follow the offers' own numbering.
    cart.videoItems[2] = TextsOf(offers[FreeCoinsPopup::kInstallApp]);
    cart.txt_coinVL = offers[FreeCoinsPopup::kVideo1].coin;
    cart.pn = popup.waiting;
    Bind(offers[FreeCoinsPopup::kRateApp].button, cart, [](CartController& c) { c.GetRewardRateApp(); });
    Bind(offers[FreeCoinsPopup::kVideo1].button, cart, [](CartController& c) { c.ShowVideoOffer1(); });
    Bind(offers[FreeCoinsPopup::kVideo2].button, cart, [](CartController& c) { c.ShowVideoOffer2(); });
    // Both videos come from the one video controller: without a reward neither is offered.
    if (Button* second = offers[FreeCoinsPopup::kVideo2].button; second && IStorePromotion::Current().coinAddVL() <= 0)
        second->gameObject()->SetActive(false);
    // Installing another app is a cross-promotion offer: it shows while the client lists one.
    InstallOffer::Place(offers[FreeCoinsPopup::kInstallApp].button, *popup.frame.root, *popup.frame.content());
    Bind(popup.frame.close, cart, [](CartController& c) { c.CloseFreeCoinPopup(); });
    // The note's component sits on the popup's root and receives the button objects of the offers
    // that exist. A second video button switched off above is still in the list, so being listed
    // doesn't mean being shown.
    auto* empty = popup.frame.root->AddComponent<FreeCoinsEmptyNote>();
    for (const FreeCoinOffer& offer : popup.offers)
        if (offer.button) empty->offers.emplace_back(offer.button->gameObject());
    empty->note = popup.noOffers->gameObject();
}

// The last argument of SingleSaleButton::Bind tells whether a sale ends the popup. Here it is true
// whatever the cart's current item is, since this popup sells one thing once; AddBuyItem decides
// it by item.
void GameSceneStore::AddExtraBubbles(CartController& cart, Transform& at) {
    const ExtraBubblesPopup popup = ExtraBubblesPopup::Build(&at);
    cart._10ExtraPopup = popup.frame.Closed();
    cart.txtPrice10Extra = popup.price;
    cart.coinNumbers.emplace_back(popup.coins);
    SingleSaleButton::Bind(
        popup.frame.root, popup.buy, cart, [](CartController& c) { c.Buy10Extra(); },
        [](const CartController&) { return true; });
    Bind(popup.frame.close, cart, [](CartController& c) { c.CloseAddExtraBubble(); });
}

// OK and close do the same thing: the popup only reports something and leaves no choice to pass
// on.
void GameSceneStore::AddConfirm(CartController& cart, Transform& at) {
    const ConfirmPopup popup = ConfirmPopup::Build(&at);
    cart.ConfirmPopup = popup.frame.Closed();
    Bind(popup.ok, cart, [](CartController& c) { c.CloseConfirmPopup(); });
    Bind(popup.frame.close, cart, [](CartController& c) { c.CloseConfirmPopup(); });
}

// Icon and description are appended in the same pass, so helps[i] and descs[i] belong to the same
// item and the two lists stay equally long. The loop runs to kCount, not to the kBoosterCount that
// the store's rows use. Each call creates another SpriteManager object, so it belongs to the
// building of one store.
void GameSceneStore::AddItemTexts() {
    auto* catalogue = GameObject::Create("SpriteManager")->AddComponent<SpriteManager>();
    for (int i = 0; i < StoreItemArt::kCount; ++i) {
        catalogue->helps.push_back(StoreItemArt::Icon(i));
        catalogue->descs.push_back(StoreItemArt::Description(i));
    }
}

// One popup serves different items: the cart holds its icon, description and price, and `item`
// says what is on sale. That item is read when the sale is made, not when the button is bound, so
// items below _10EXTRA keep the popup open and those from _10EXTRA on close it.
void GameSceneStore::AddBuyItem(CartController& cart, Transform& at) {
    const BuyItemPopup popup = BuyItemPopup::Build(&at);
    cart.BuyBoosterPopup = popup.frame.Closed();
    cart.icon = popup.icon;
    cart.desc = popup.desc;
    cart.price = popup.price;
    // A booster bought here leaves the popup open for another; a lantern fill closes it.
    SingleSaleButton::Bind(
        popup.frame.root, popup.buy, cart, [](CartController& c) { c.BuyBooster(); },
        [](const CartController& c) { return c.item >= Configurations::_10EXTRA; });
    Bind(popup.frame.close, cart, [](CartController& c) { c.CloseBuyBoosterPopup(false); });
}
