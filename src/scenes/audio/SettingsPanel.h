#pragma once
#include "scenes/popups/SettingsPopup.h"

class Transform;

/// The settings menu any scene places: the popup with its sound, music and colour-blind switches
/// wired to the audio manager and the stored settings. It is built switched off; switching it on
/// shows the stored switches. The caller binds `frame.close` to its own way of closing it.
class SettingsPanel {
public:
    static SettingsPopup Place(Transform* parent);
};
