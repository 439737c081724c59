/*
 * Builds a thank-you panel whose texts are fixed, so apart from the frame only the OK button is
 * handed back for the caller to bind.
 */
#include "scenes/popups/ConfirmPopup.h"

#include "scenes/popups/PopupParts.h"

ConfirmPopup ConfirmPopup::Build(Transform* parent) {
    ConfirmPopup popup;
    popup.frame = PopupFrame::Build(parent, "ConfirmPopup", "Thank You!", {400, 480}, false);
    Transform* at = popup.frame.content();
    PopupParts::Picture("Badge", at, "confirm_badge", {0, 70}, {150, 150});
    PopupParts::Label("Message", at, "10 extra bubbles are yours. Keep rescuing!", {0, -50}, {330, 76}, 28);
    popup.ok = PopupParts::WideButton("OK", at, "button_green", "OK", {0, -156}, {200, 84}).button;
    return popup;
}
