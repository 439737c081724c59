#pragma once
#include "scenes/popups/PopupFrame.h"

class CustomToggle;

/// The settings menu: switches for sound effects, music and the colour-blind symbols, and the
/// close button. Only the art: SettingsPanel wires the switches.
struct SettingsPopup {
    PopupFrame frame;
    CustomToggle* sound = nullptr;
    CustomToggle* music = nullptr;
    CustomToggle* colourBlind = nullptr;

    static SettingsPopup Build(Transform* parent);
};
