/*
 * Fills the shared popup frame with two pictures, a message and two buttons, and returns the
 * struct by value with pointers to both buttons. No click handler is attached here; the pointers
 * are there for that.
 */
#include "scenes/popups/RatePopup.h"

#include "scenes/popups/PopupParts.h"

RatePopup RatePopup::Build(Transform* parent) {
    RatePopup popup;
    popup.frame = PopupFrame::Build(parent, "RateMenu", "Rate Us", {420, 540}, true);
    Transform* at = popup.frame.content();
    PopupParts::Picture("Heart", at, "rate_heart", {0, 100}, {180, 160});
    PopupParts::Picture("Stars", at, "rate_stars", {0, -6}, {300, 76});
    PopupParts::Label("Message", at, "Enjoying Kit Rescue? Give us five stars!", {0, -92}, {350, 76}, 28);
    popup.later = PopupParts::WideButton("Later", at, "button_blue", "Later", {-98, -190}, {182, 80}).button;
    popup.rate = PopupParts::WideButton("Rate", at, "button_green", "Rate", {98, -190}, {182, 80}, "icon_rate").button;
    return popup;
}
