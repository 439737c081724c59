/*
 * Builds the panel for a failed level with no close button, so home, invite and retry are the ways
 * out it offers. The returned struct points at the parts the caller fills or binds; the balance
 * reads "0" until then.
 */
#include "scenes/popups/LosePopup.h"

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RowLayout.h"
#include "scenes/popups/PopupParts.h"

LosePopup LosePopup::Build(Transform* parent) {
    LosePopup popup;
    popup.frame = PopupFrame::Build(parent, "LoseMenu", "Level Failed", {440, 600}, false);
    popup.frame.ShowTitleArt("lose_title");
    Transform* at = popup.frame.content();
    PopupParts::Picture("Face", at, "lose_face", {0, 128}, {180, 170});
    popup.message = PopupParts::Label("Message", at, "The kits are still waiting for you. Try again!", {0, 0},
                                      {360, 80}, 28);
    popup.coins = PopupParts::CoinPanel("Coins", at, "0", {0, -82});
    popup.home = PopupParts::IconButton("Home", at, "button_round", "icon_home", {-150, -190}, 86);
    popup.invite = PopupParts::IconButton("Invite", at, "button_round_green", "icon_invite", {-56, -190}, 86);
    popup.restart =
        PopupParts::WideButton("Retry", at, "button_orange", "Retry", {92, -190}, {190, 86}, "icon_restart").button;
    // The invite button is switched off where there is no one to invite: the row closes up.
    auto* row = at->gameObject()->AddComponent<RowLayout>();
    // The row takes over the placing, at the same height as the buttons were built. With the three
    // of them on, it needs 86 + 16 + 86 + 16 + 190 = 394 of the panel's 440.
    row->y = -190;
    row->spacing = 16;
    for (Button* b : {popup.home, popup.invite, popup.restart}) row->Add(RectTransform::Of(b->gameObject()));
    row->Arrange();
    return popup;
}
