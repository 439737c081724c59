#include "scenes/popups/BuyItemPopup.h"

#include "scenes/popups/PopupParts.h"

BuyItemPopup BuyItemPopup::Build(Transform* parent) {
    BuyItemPopup popup;
    popup.frame = PopupFrame::Build(parent, "BuyBoosterPopup", "Booster", {420, 520}, true);
    Transform* at = popup.frame.content();
    PopupParts::Picture("Slot", at, "buy_item_slot", {0, 78}, {170, 170});
    // Shares the slot's centre, so (170 - 104) / 2 = 33 px of slot shows on each side.
    popup.icon = PopupParts::Picture("Icon", at, "booster_icon_superaim", {0, 78}, {104, 104});
    popup.desc = PopupParts::Label("Desc", at, "", {0, -54}, {350, 80}, 28);
    PopupButton buy = PopupParts::PriceButton("Buy", at, "button_green", "0", {0, -164}, {210, 86});
    popup.buy = buy.button;
    popup.price = buy.label;
    return popup;
}
