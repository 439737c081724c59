/*
 * Builds the dialog with placeholder texts and icons, which the caller replaces before showing it.
 * Build makes the frame, stars, offers and buttons and keeps pointers to what changes later;
 * ShowItem then fills an offer from the store's item number.
 */
#include "scenes/popups/PlayDialogPopup.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/popups/StoreItemArt.h"

namespace {

// The middle star is larger and 14 higher; its edges at -45 and 45 stay 2 clear of the side stars.
constexpr Vector2 kStarSpots[3] = {{-84, 186}, {0, 200}, {84, 186}};
constexpr float kStarSizes[3] = {74, 90, 74};

BoosterOffer AddOffer(Transform* at, const std::string& name, float x) {
    BoosterOffer offer;
    Image* slot = PopupParts::Picture(name, at, "booster_offer_slot", {x, 40}, {150, 184});
    // Picture turns raycasts off, so the slot needs them back on to be pressed as a button.
    slot->raycastTarget = true;
    offer.buy = slot->gameObject()->AddComponent<Button>();
    offer.icon = PopupParts::Picture("Icon", slot->transform(), "booster_icon_rainbow", {0, 22}, {78, 78});
    offer.price = PopupParts::BoldLabel("Price", slot->transform(), "0", {18, -52}, {80, 34}, 28);
    // The description is a child of the panel, not of the slot, so switching the slot off leaves
    // it showing.
    offer.desc = PopupParts::Label("Desc", at, "", {x, -86}, {190, 60}, 18);
    return offer;
}

}  // namespace

void PlayDialogPopup::ShowItem(const BoosterOffer& offer, int item) {
    offer.icon->SetSpriteName(StoreItemArt::Icon(item));
    offer.price->text = std::to_string(StoreItemArt::Price(item));
}

PlayDialogPopup PlayDialogPopup::Build(Transform* parent) {
    PlayDialogPopup popup;
    popup.frame = PopupFrame::Build(parent, "ConfirmPlayPopup", "Level 1", {460, 700}, true);
    // The level text is the frame's own title: writing to it changes the header.
    popup.level = popup.frame.title;
    Transform* at = popup.frame.content();
    PopupParts::Stars(at, kStarSpots, kStarSizes, popup.stars);
    popup.offers[0] = AddOffer(at, "Item1", -100);
    popup.offers[1] = AddOffer(at, "Item2", 100);
    popup.coins = PopupParts::CoinPanel("Coins", at, "0", {-30, -160});
    popup.freeCoins = PopupParts::IconButton("FreeCoin", at, "button_round_green", "icon_plus", {110, -160}, 64);
    popup.play = PopupParts::WideButton("Play", at, "button_green", "Play", {0, -262}, {250, 92}, "icon_play").button;
    return popup;
}
