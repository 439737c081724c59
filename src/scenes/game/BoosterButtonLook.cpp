/*
 * Copies the button's state colour to the icon every frame; disabled wins over pressed, and a
 * missing reference changes nothing.
 */
#include "scenes/game/BoosterButtonLook.h"

#include "platform/render/Graphic.h"
#include "platform/ui/Button.h"

void BoosterButtonLook::Update() {
    const Button* b = button.get();
    Graphic* shown = icon.get();
    if (!b || !shown) return;
    shown->stateColor = !b->interactable() ? b->disabledColor : b->isPressed() ? b->pressedColor : b->normalColor;
}
