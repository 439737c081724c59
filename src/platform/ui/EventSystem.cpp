/*
 * Turns the primary pointer's state into handler calls, one press at a time. Press raycasts and
 * remembers the handler, Hold compares later raycasts with it, and Release ends the press and
 * decides whether it was a click. Only the registered instance dispatches.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UI.h"

namespace {
Ref<EventSystem> g_current;
}  // namespace

EventSystem* EventSystem::current() { return g_current.get(); }

EventSystem* EventSystem::Ensure() {
    if (EventSystem* es = g_current.get()) return es;
    GameObject* obj = GameObject::Create("EventSystem");
    GameObject::DontDestroyOnLoad(obj);
    return obj->AddComponent<EventSystem>();
}

void EventSystem::Awake() {
    // The first instance to awake while none is registered takes the role; Ensure relies on this
    // and doesn't register anything itself.
    if (!g_current.get()) g_current = this;
}

PointerHandler* EventSystem::pressedHandler() const { return m_pressed.value.get(); }

void EventSystem::Update() {
    if (g_current.get() != this) return;  // a second one stays idle
    if (Input::GetMouseButtonDown()) Press();
    else if (Input::GetMouseButton()) Hold();
    // Tested apart from the branches above, so a press and release within one frame are both
    // handled.
    if (Input::GetMouseButtonUp()) Release();
}

void EventSystem::Press() {
    const UIRaycastHit hit = UI::Raycast(Input::mousePosition());
    m_pressOverUI = hit.overUI();
    PointerHandler* handler = UI::HandlerFor(hit.graphic);
    m_pressed = Ref<PointerHandler>(handler);
    m_over = handler != nullptr;
    if (handler) handler->OnPointerDown();
}

void EventSystem::Hold() {
    PointerHandler* pressed = pressedHandler();
    if (!pressed) return;
    const bool over = UI::HandlerFor(UI::Raycast(Input::mousePosition()).graphic) == pressed;
    // Only a change is reported, so a pointer resting on or off the handler causes no repeated
    // calls.
    if (over == m_over.value) return;
    m_over = over;
    if (over) pressed->OnPointerEnter();
    else pressed->OnPointerExit();
}

void EventSystem::Release() {
    PointerHandler* pressed = pressedHandler();
    // Cleared before the callbacks, so pressedHandler() is already null while they run.
    m_pressed = Ref<PointerHandler>();
    if (!pressed) return;
    // Decided before OnPointerUp, so changes that callback makes to the UI can't alter what the
    // pointer was over.
    const bool over = UI::HandlerFor(UI::Raycast(Input::mousePosition()).graphic) == pressed;
    pressed->OnPointerUp();
    if (over && pressed->isActiveAndEnabled()) pressed->OnPointerClick();
}
