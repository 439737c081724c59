#pragma once
#include "scenes/popups/PopupFrame.h"

class Toggle;

/// The settings menu: switches for sound effects and music, and the close button.
struct SettingsPopup {
    PopupFrame frame;
    Toggle* sound = nullptr;
    Toggle* music = nullptr;

    static SettingsPopup Build(Transform* parent);
};
