#include "scenes/popups/LosePopup.h"

#include "scenes/popups/PopupParts.h"

LosePopup LosePopup::Build(Transform* parent) {
    LosePopup popup;
    popup.frame = PopupFrame::Build(parent, "LoseMenu", "Level Failed", {440, 600}, false);
    Transform* at = popup.frame.content();
    PopupParts::Picture("Face", at, "lose_face", {0, 128}, {180, 170});
    popup.message = PopupParts::Label("Message", at, "The kits are still waiting for you. Try again!", {0, 0},
                                      {360, 80}, 28);
    popup.coins = PopupParts::CoinPanel("Coins", at, "0", {0, -82});
    popup.home = PopupParts::IconButton("Home", at, "button_round", "icon_home", {-150, -190}, 86);
    popup.invite = PopupParts::IconButton("Invite", at, "button_round_green", "icon_invite", {-56, -190}, 86);
    popup.restart =
        PopupParts::WideButton("Retry", at, "button_orange", "Retry", {92, -190}, {190, 86}, "icon_restart").button;
    return popup;
}
