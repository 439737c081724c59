/*
 * Builds the offer of extra bubbles and hands back its texts and buy button for the caller to fill
 * and bind. The order of creation matters, since the description is also reached by its child
 * number.
 */
#include "scenes/popups/ExtraBubblesPopup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/popups/PopupParts.h"

ExtraBubblesPopup ExtraBubblesPopup::Build(Transform* parent) {
    ExtraBubblesPopup popup;
    // The frame makes children 0 (title) and 1 (close); the order below keeps the description
    // at child 7.
    popup.frame = PopupFrame::Build(parent, "_10ExtraPopup", "Out of Bubbles!", {440, 580}, true);
    Transform* at = popup.frame.content();
    PopupParts::Picture("Glow", at, "glow_rays", {0, 120}, {260, 260})->color = {1, 1, 1, 0.6f};
    PopupParts::Picture("Bubbles", at, "extra_bubbles_10", {0, 120}, {210, 170});
    PopupParts::Picture("Kit", at, "kit_face", {-132, 72}, {70, 70});
    popup.coins = PopupParts::CoinPanel("Coins", at, "0", {0, -110});
    PopupButton buy = PopupParts::WideButton("Buy", at, "button_green", "Buy 40", {0, -202}, {230, 86}, "coin");
    popup.buy = buy.button;
    popup.price = buy.label;
    // Glow, Bubbles, Kit, Coins and Buy take children 2 to 6, which makes this one 7; a new part
    // has to be added after it.
    popup.description =
        PopupParts::Label("Description", at, "The only 1 pet to save\r\nGet 10 bubbles to save it", {0, -22},
                          {380, 76}, 26);
    return popup;
}
