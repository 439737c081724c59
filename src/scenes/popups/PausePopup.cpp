/*
 * Builds a panel with four equal buttons stacked in one column and returns them unbound; it has no
 * close button, so resuming goes through Resume.
 */
#include "scenes/popups/PausePopup.h"

#include "scenes/popups/PopupParts.h"

PausePopup PausePopup::Build(Transform* parent) {
    PausePopup popup;
    popup.frame = PopupFrame::Build(parent, "PauseMenu", "Paused", {400, 540}, false);
    popup.frame.ShowTitleArt("pause_title");
    Transform* at = popup.frame.content();
    const Vector2 size{290, 86};
    // The centres step down by 96 and the buttons are 86 high, which leaves 10 between neighbours.
    popup.resume = PopupParts::WideButton("Resume", at, "button_green", "Resume", {0, 100}, size, "icon_play").button;
    popup.restart = PopupParts::WideButton("Restart", at, "button_orange", "Restart", {0, 4}, size, "icon_restart").button;
    popup.settings =
        PopupParts::WideButton("Settings", at, "button_blue", "Settings", {0, -92}, size, "icon_settings").button;
    popup.home = PopupParts::WideButton("Home", at, "button_red", "Home", {0, -188}, size, "icon_home").button;
    return popup;
}
