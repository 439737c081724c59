#pragma once
#include "platform/core/Component.h"

/// A component that reacts to the pointer on the UI graphics of its object and of its children
/// that have no handler of their own. The event system calls, for one press: OnPointerDown, then
/// OnPointerExit / OnPointerEnter whenever the held pointer leaves or comes back, then OnPointerUp
/// and, when the release is over the same handler, OnPointerClick.
class PointerHandler : public Component {
public:
    /// The press began on it.
    virtual void OnPointerDown() {}
    /// The held pointer moved off it.
    virtual void OnPointerExit() {}
    /// The held pointer came back over it.
    virtual void OnPointerEnter() {}
    /// The press ended (wherever the pointer is).
    virtual void OnPointerUp() {}
    /// The press ended over it: a tap.
    virtual void OnPointerClick() {}

protected:
    PointerHandler() = default;
    PointerHandler(const PointerHandler&) = default;
};
