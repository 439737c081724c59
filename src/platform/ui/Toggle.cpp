/*
 * Keeps an on/off state and mirrors it in two optional objects. The objects are switched before
 * listeners run, so a listener sees the new state already shown.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/GameObject.h"

void Toggle::SetIsOn(bool on, bool notify) {
    const bool changed = on != m_isOn;
    m_isOn = on;
    ShowState();
    if (changed && notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick() {
    if (interactable()) SetIsOn(!m_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowState();
}

void Toggle::ShowState() const {
    if (GameObject* on = onGraphic.get()) on->SetActive(m_isOn);
    if (GameObject* off = offGraphic.get()) off->SetActive(!m_isOn);
}
