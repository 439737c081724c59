#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

/// A control that runs its listeners when pressed and released over it while interactable.
class Button : public Behaviour<Button, Selectable> {
public:
    UIEvent<> onClick;

    /// Runs the listeners when interactable (the event system calls it for a completed tap).
    void OnPointerClick() override;
};
