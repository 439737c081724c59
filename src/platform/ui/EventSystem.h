#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/NotCopied.h"

class PointerHandler;

/// Hands the primary pointer to the UI once per frame, in its Update: a press goes to the
/// handler of the topmost raycast target under it (see UI::Raycast), the held pointer moving off
/// and back is reported, and a release over the same handler is a click. One lives in every
/// world that has a canvas (the first canvas makes it); it survives scene loads.
class EventSystem : public Behaviour<EventSystem> {
public:
    /// The event system of the world, or null when there is none.
    static EventSystem* current();
    /// The event system of the world, made on a root object "EventSystem" when missing.
    static EventSystem* Ensure();

    /// True when the current (or last) press began over the UI.
    bool pressStartedOverUI() const { return m_pressOverUI.value; }
    /// The handler holding the current press, or null.
    PointerHandler* pressedHandler() const;

    /// Becomes the world's event system unless there is one.
    void Awake() override;
    /// Dispatches this frame's press, hold and release.
    void Update() override;

private:
    NotCopied<Ref<PointerHandler>> m_pressed;
    NotCopied<bool> m_pressOverUI;
    NotCopied<bool> m_over;

    void Press();
    void Hold();
    void Release();
};
