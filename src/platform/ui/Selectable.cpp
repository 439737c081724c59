/*
 * Turns pointer events into a held flag and a pressed flag, and shows them as a tint, a shrink and
 * an optional sprite. SetPressed is the one place where the pressed flag changes, so shrinking and
 * restoring stay paired. Leaving the control clears pressed but keeps held, which lets the look
 * return when the pointer does.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"

Graphic* Selectable::ShownGraphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject()->GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool interactable) {
    if (!interactable) {
        SetPressed(false);
        m_held = false;
    }
    m_interactable = interactable;
    ApplyLook();
}

void Selectable::ApplyLook() {
    Graphic* g = ShownGraphic();
    if (!g) return;
    g->stateColor = !m_interactable ? disabledColor : m_pressed.value ? pressedColor : normalColor;
}

void Selectable::SetPressed(bool pressed) {
    // A repeated press must stop here: at scale 1 the first press shows 0.94, and a second would
    // record 0.94 as the rest scale.
    if (pressed == m_pressed.value) return;
    m_pressed = pressed;
    Vector3& scale = transform()->localScale;
    if (pressed) {
        m_restScale = scale;
        scale = {scale.x * pressedScale, scale.y * pressedScale, scale.z};
        m_shrunkScale = scale;
    } else if (scale == m_shrunkScale.value) {
        // Left alone while pressed: undo the shrink. An animation that took over keeps its pose.
        scale = m_restScale.value;
    }
    SwapSprite(pressed);
    ApplyLook();
}

void Selectable::SwapSprite(bool pressed) {
    Graphic* g = ShownGraphic();
    if (!g || pressedSprite.empty()) return;
    if (pressed) {
        m_restSprite = g->spriteName();
        g->SetSpriteName(pressedSprite);
    } else if (g->spriteName() == pressedSprite && !m_restSprite.value.empty()) {
        g->SetSpriteName(m_restSprite.value);
    }
}

void Selectable::OnPointerDown() {
    if (!m_interactable) return;
    m_held = true;
    SetPressed(true);
}

void Selectable::OnPointerExit() { SetPressed(false); }

void Selectable::OnPointerEnter() {
    if (m_held.value && m_interactable) SetPressed(true);
}

void Selectable::OnPointerUp() {
    m_held = false;
    SetPressed(false);
}

void Selectable::OnEnable() { ApplyLook(); }

void Selectable::OnDisable() {
    m_held = false;
    SetPressed(false);
}
