#pragma once
#include "platform/core/Component.h"

/// A component that reacts to the pointer on the UI graphics of its object and of its children
/// that have no handler of their own. The event system calls, for one press: OnPointerDown, then
/// OnPointerExit / OnPointerEnter whenever the held pointer leaves or comes back, then OnPointerUp
/// and, when the release is over the same handler, OnPointerClick.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}

protected:
    PointerHandler() = default;
    PointerHandler(const PointerHandler&) = default;
};
