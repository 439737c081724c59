/*
 * Raises the click event for a tap, provided the control is interactable at that moment.
 */
#include "platform/ui/Button.h"

void Button::OnPointerClick() {
    if (interactable()) onClick.Invoke();
}
