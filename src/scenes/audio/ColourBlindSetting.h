#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CustomToggle;

/// The "Colour-blind symbols" switch of a settings panel, kept in the engine's stored settings
/// (integer 0 or 1, default 0) for the bubbles to draw their symbols from.
class ColourBlindSetting : public Behaviour<ColourBlindSetting> {
public:
    static constexpr const char* kKey = "ColourBlind";

    Ref<CustomToggle> toggle;

    /// Shows the stored switch on the toggle each time the panel is shown.
    void OnEnable() override;

    static bool Enabled();
    static void SetEnabled(bool enable);
};
