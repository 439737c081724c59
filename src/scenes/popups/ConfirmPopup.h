#pragma once
#include "scenes/popups/PopupFrame.h"

class Button;

/// The thank-you after the ten extra bubbles were bought; OK goes back to the game.
struct ConfirmPopup {
    PopupFrame frame;
    Button* ok = nullptr;

    static ConfirmPopup Build(Transform* parent);
};
