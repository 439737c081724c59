/*
 * Builds a framed panel with a picture and a message, and returns its buttons without actions, so
 * the caller binds share, invite and the frame's close button.
 */
#include "scenes/popups/InvitePopup.h"

#include "scenes/popups/PopupParts.h"

InvitePopup InvitePopup::Build(Transform* parent) {
    InvitePopup popup;
    popup.frame = PopupFrame::Build(parent, "InviteMenu", "Invite Friends", {420, 540}, true);
    Transform* at = popup.frame.content();
    PopupParts::Picture("Friends", at, "invite_friends", {0, 86}, {300, 180});
    PopupParts::Label("Message", at, "Ask your friends to help you rescue the kits!", {0, -60}, {350, 80}, 28);
    // The pair spans -189 to 189, with 14 between the buttons.
    popup.share = PopupParts::WideButton("Share", at, "button_blue", "Share", {-98, -178}, {182, 80}, "icon_share").button;
    popup.invite =
        PopupParts::WideButton("Invite", at, "button_green", "Invite", {98, -178}, {182, 80}, "icon_invite").button;
    return popup;
}
