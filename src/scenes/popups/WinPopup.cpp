#include "scenes/popups/WinPopup.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/popups/PopupParts.h"

namespace {

// The middle star stands higher and larger, the outer ones lean in.
constexpr Vector2 kStarSpots[3] = {{-122, 140}, {0, 162}, {122, 140}};
constexpr float kStarSizes[3] = {104, 128, 104};

}  // namespace

WinPopup WinPopup::Build(Transform* parent) {
    WinPopup popup;
    popup.frame = PopupFrame::Build(parent, "WinMenu", "Level Complete!", {440, 600}, false);
    popup.frame.ShowTitleArt("win_title");
    Transform* at = popup.frame.content();
    // Kept inside the body: rays over the header band would cross the title.
    PopupParts::Picture("Glow", at, "glow_rays", {0, 118}, {230, 230})->color = {1, 1, 1, 0.7f};
    PopupParts::Stars(at, kStarSpots, kStarSizes, popup.stars);
    PopupParts::Label("ScoreCaption", at, "Score", {0, 52}, {200, 36}, 28);
    popup.score = PopupParts::BoldLabel("Score", at, "0", {0, 6}, {320, 60}, 50);
    popup.coins = PopupParts::CoinPanel("Coins", at, "0", {0, -72});
    popup.home = PopupParts::IconButton("Home", at, "button_round", "icon_home", {-150, -186}, 86);
    popup.restart = PopupParts::IconButton("Restart", at, "button_round_orange", "icon_restart", {-56, -186}, 86);
    popup.next = PopupParts::WideButton("Next", at, "button_green", "Next", {92, -186}, {190, 86}, "icon_next").button;
    return popup;
}
