#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

/// A two-state button of the settings panels: a tap flips it. Exactly one of `OnGroup` and
/// `OffGroup` is shown, the one of the current state.
class CustomToggle : public Behaviour<CustomToggle, Selectable> {
public:
    bool toggleState = true;
    ObjectRef OnGroup;
    ObjectRef OffGroup;
    /// Raised with the new state by Toggle and SetToggle.
    UIEvent<bool> toggleDelegate;

    /// Tap sound, then flips the state, shows its group and raises the change event.
    void Toggle();
    /// Sets the state, shows its group and raises the change event (even when unchanged, so a
    /// panel that shows the stored state also applies it).
    void SetToggle(bool enable);

    /// A tap flips the state while interactable.
    void OnPointerClick() override;
    /// Shows the group of the current state.
    void OnEnable() override;

private:
    void ShowState() const;
};
