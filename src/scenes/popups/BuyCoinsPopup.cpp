/*
 * Builds the coin shop's panel: a two by two grid of packs, with amounts and prices read from the
 * CoinPacks table, and a free coins button below. No listener is attached here; the returned
 * struct holds the buttons and labels for the caller to bind and update.
 */
#include "scenes/popups/BuyCoinsPopup.h"

#include <string>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/popups/PopupParts.h"

namespace {

constexpr Vector2 kCells[BuyCoinsPopup::kPackCount] = {{-106, 136}, {106, 136}, {-106, -84}, {106, -84}};

CoinPackView AddPack(Transform* at, int index) {
    CoinPackView pack;
    const Vector2 cell = kCells[index];
    const CoinPack& offer = CoinPacks::All()[index];
    // Names and pictures count from 1 while the table and cells count from 0: index 0 is Pack1
    // with coin_pack_1.
    const std::string name = "Pack" + std::to_string(index + 1);
    Transform* in = PopupParts::Rect(name, at, cell, {196, 206})->transform();
    PopupParts::Picture("Slot", in, "buy_item_slot", {0, 36}, {150, 150});
    PopupParts::Picture("Coins", in, "coin_pack_" + std::to_string(index + 1), {0, 38}, {118, 98});
    pack.amount = PopupParts::CoinAmount("Amount", in, offer.amountText, {6, -30}, 34);
    PopupButton buy = PopupParts::WideButton("Buy", in, "button_green", offer.priceText, {0, -72}, {160, 60});
    pack.buy = buy.button;
    pack.price = buy.label;
    return pack;
}

}  // namespace

BuyCoinsPopup BuyCoinsPopup::Build(Transform* parent) {
    BuyCoinsPopup popup;
    popup.frame = PopupFrame::Build(parent, "BuyCoinPopup", "Buy Coins", {460, 680}, true);
    Transform* at = popup.frame.content();
    for (int i = 0; i < kPackCount; ++i) popup.packs[i] = AddPack(at, i);
    // The fourth cell {106, -84} plus {74, 84} puts the tag at {180, 0}.
    PopupParts::Picture("BestValue", at, "tag_best_value", kCells[3] + Vector2{74, 84}, {84, 84});
    popup.freeCoins =
        PopupParts::WideButton("FreeCoins", at, "button_blue", "Free Coins", {0, -262}, {240, 78}, "icon_plus").button;
    return popup;
}
