#include "scenes/popups/StorePopup.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextSizeGroup.h"
#include "scenes/popups/PopupParts.h"

namespace {

constexpr float kRowTop = 180;
constexpr float kRowStep = 71;
constexpr Vector2 kRowSize{420, 68};
// Centre of the square slot in the row art's left border, from the row's centre.
constexpr float kSlotX = -kRowSize.x / 2 + 52;

StoreRow AddRow(Transform* at, int item, TextSizeGroup& names) {
    StoreRow row;
    const float y = kRowTop - kRowStep * static_cast<float>(item);
    Image* frame = PopupParts::Picture("Item" + std::to_string(item), at, "frame_item_row", {0, y}, kRowSize, true);
    Transform* in = frame->transform();
    row.icon = PopupParts::Picture("Icon", in, StoreItemArt::Icon(item), {kSlotX, 1}, {52, 52});
    // The row art's lower border is its shadow: both lines sit in the light part above it.
    // From beside the icon's slot to the price button.
    row.name = PopupParts::Label("Name", in, StoreItemArt::Name(item), {-28, 12}, {194, 28}, 24);
    row.name->alignment = TextAlignment::Left;
    names.Add(row.name);
    // The store writes the bare number; the word beside it says what it counts.
    Text* owned = PopupParts::Label("Owned", in, "Owned:", {-86, -11}, {78, 20}, 18);
    owned->alignment = TextAlignment::Left;
    row.count = PopupParts::Label("Count", in, "0", {1, -11}, {88, 20}, 18);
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
    popup.frame = PopupFrame::Build(parent, "StorePopup", "Store", {460, 780}, true);
    popup.frame.ShowTitleArt("store_title");
    Transform* at = popup.frame.content();
    popup.coins = PopupParts::CoinPanel("Coins", at, "0", {0, 252}, 220);
    // One size for every row's name: the longest names would otherwise shrink alone.
    auto* names = at->gameObject()->AddComponent<TextSizeGroup>();
    for (int i = 0; i < StoreItemArt::kBoosterCount; ++i) popup.rows[i] = AddRow(at, i, *names);
    const Vector2 size{196, 76};
    popup.freeCoins = PopupParts::WideButton("FreeCoins", at, "button_blue", "Free Coins", {-102, -326}, size).button;
    popup.getCoins = PopupParts::WideButton("GetCoins", at, "button_orange", "Get Coins", {102, -326}, size).button;
    return popup;
}
