/*
 * Holds a two-state switch, showing the matching group before the listeners hear of a change, so
 * they already find the new state in place.
 */
#include "scenes/audio/CustomToggle.h"

#include "board/SoundCues.h"
#include "platform/core/GameObject.h"

void CustomToggle::Toggle() {
    SoundCues::Play(SoundCue::TapButton);
    SetToggle(!toggleState);
}

void CustomToggle::SetToggle(bool enable) {
    toggleState = enable;
    ShowState();
    toggleDelegate.Invoke(enable);
}

void CustomToggle::OnPointerClick() {
    if (interactable()) Toggle();
}

void CustomToggle::OnEnable() {
    Selectable::OnEnable();
    // No event is raised here, so enabling the toggle alone applies and stores nothing.
    ShowState();
}

void CustomToggle::ShowState() const {
    if (GameObject* on = OnGroup.get()) on->SetActive(toggleState);
    if (GameObject* off = OffGroup.get()) off->SetActive(!toggleState);
}
