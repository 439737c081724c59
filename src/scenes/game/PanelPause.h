#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIGraphic;

/// Watches for a press outside the pause panel while it is shown, and asks the scene's
/// controller to close the pause.
class PanelPause : public Behaviour<PanelPause> {
public:
    Ref<UIGraphic> panel;

    void Update() override;
};
