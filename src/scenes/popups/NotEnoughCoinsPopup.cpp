/*
 * Builds the warning panel with its picture, fixed message and two buttons, and returns the
 * pointers; no action is bound here, and the way to dismiss it is the frame's close button.
 */
#include "scenes/popups/NotEnoughCoinsPopup.h"

#include "scenes/popups/PopupParts.h"

NotEnoughCoinsPopup NotEnoughCoinsPopup::Build(Transform* parent) {
    NotEnoughCoinsPopup popup;
    popup.frame = PopupFrame::Build(parent, "NotEnoughPopup", "Not Enough Coins", {420, 520}, true);
    Transform* at = popup.frame.content();
    PopupParts::Picture("Picture", at, "not_enough_coins", {0, 88}, {220, 170});
    PopupParts::Label("Message", at, "You need more coins for this. Get some now!", {0, -40}, {350, 76}, 28);
    // Free stands left of Buy, though the struct lists them the other way round.
    popup.freeCoins =
        PopupParts::WideButton("FreeCoins", at, "button_blue", "Free", {-98, -168}, {182, 80}, "icon_plus").button;
    popup.getCoins =
        PopupParts::WideButton("GetCoins", at, "button_green", "Buy", {98, -168}, {182, 80}, "icon_cart").button;
    return popup;
}
