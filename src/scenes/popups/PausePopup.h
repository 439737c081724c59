#pragma once
#include "scenes/popups/PopupFrame.h"

class Button;

/// The pause menu of the game scene: resume, restart, settings and home.
struct PausePopup {
    PopupFrame frame;
    Button* resume = nullptr;
    Button* restart = nullptr;
    Button* settings = nullptr;
    Button* home = nullptr;

    static PausePopup Build(Transform* parent);
};
