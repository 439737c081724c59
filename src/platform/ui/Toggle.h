#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

/// An on/off switch (sound and music settings): a tap flips it. `onGraphic` is shown while on and
/// `offGraphic` while off; either may be left empty.
class Toggle : public Behaviour<Toggle, Selectable> {
public:
    ObjectRef onGraphic;
    ObjectRef offGraphic;
    /// Called with the new state whenever it changes.
    UIEvent<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    /// Sets the state and shows the matching graphic; listeners hear of a change when `notify`.
    void SetIsOn(bool on, bool notify = true);

    /// Flips the state when interactable.
    void OnPointerClick() override;
    /// Shows the graphic of the current state.
    void OnEnable() override;

private:
    bool m_isOn = true;

    void ShowState() const;
};
