#include "scenes/popups/StorePopup.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/popups/PopupParts.h"

namespace {

constexpr float kRowTop = 176;
constexpr float kRowStep = 67;
constexpr Vector2 kRowSize{420, 64};

StoreRow AddRow(Transform* at, int item) {
    StoreRow row;
    const float y = kRowTop - kRowStep * static_cast<float>(item);
    Image* frame = PopupParts::Picture("Item" + std::to_string(item), at, "frame_item_row", {0, y}, kRowSize, true);
    Transform* in = frame->transform();
    row.icon = PopupParts::Picture("Icon", in, StoreItemArt::Icon(item), {-174, 1}, {50, 50});
    row.name = PopupParts::Label("Name", in, StoreItemArt::Name(item), {-46, 9}, {170, 30}, 24);
    row.name->alignment = TextAlignment::Left;
    row.count = PopupParts::Label("Count", in, "x0", {-46, -15}, {170, 22}, 18);
    row.count->alignment = TextAlignment::Left;
    PopupButton buy = PopupParts::PriceButton("Buy", in, "button_green", std::to_string(StoreItemArt::Price(item)),
                                              {136, 2}, {124, 54});
    row.buy = buy.button;
    row.price = buy.label;
    return row;
}

}  // namespace

StorePopup StorePopup::Build(Transform* parent) {
    StorePopup popup;
    popup.frame = PopupFrame::Build(parent, "StorePopup", "Store", {460, 760}, true);
    Transform* at = popup.frame.content();
    popup.coins = PopupParts::CoinPanel("Coins", at, "0", {0, 240}, 220);
    for (int i = 0; i < StoreItemArt::kBoosterCount; ++i) popup.rows[i] = AddRow(at, i);
    const Vector2 size{190, 78};
    popup.freeCoins = PopupParts::WideButton("FreeCoins", at, "button_blue", "Free Coins", {-100, -310}, size).button;
    popup.getCoins =
        PopupParts::WideButton("GetCoins", at, "button_orange", "Get Coins", {100, -310}, size, "icon_cart").button;
    return popup;
}
