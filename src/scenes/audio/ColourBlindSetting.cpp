/*
 * Keeps the colour-blind switch as an integer setting and shows it on the panel's toggle; a stored
 * value other than 0 reads as on.
 */
#include "scenes/audio/ColourBlindSetting.h"

#include "platform/storage/Settings.h"
#include "scenes/audio/CustomToggle.h"

void ColourBlindSetting::OnEnable() {
    if (CustomToggle* t = toggle.get()) t->SetToggle(Enabled());
}

bool ColourBlindSetting::Enabled() { return Settings::GetInt(kKey, 0) != 0; }

void ColourBlindSetting::SetEnabled(bool enable) {
    if (Enabled() == enable) return;  // showing the panel writes nothing
    Settings::SetInt(kKey, enable ? 1 : 0);
}
