#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Button;
class Graphic;

/// Lets a booster button's icon share the button's look: darkened while pressed, greyed while
/// the bar is not interactable or the protection is spent. The button's own look only reaches
/// its frame.
class BoosterButtonLook : public Behaviour<BoosterButtonLook> {
public:
    Ref<Button> button;
    Ref<Graphic> icon;

    void Update() override;
};
