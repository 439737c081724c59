#pragma once
#include "scenes/popups/PopupFrame.h"

class Button;

/// The invite menu opened from the lose menu: invite friends or share the game.
struct InvitePopup {
    PopupFrame frame;
    Button* invite = nullptr;
    Button* share = nullptr;

    static InvitePopup Build(Transform* parent);
};
