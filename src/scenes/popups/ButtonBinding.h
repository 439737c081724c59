#pragma once
#include <functional>
#include <utility>

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

/// Buttons of a scene's menus call a component of that scene while it lives; a press that
/// reaches the button after the component is gone does nothing. `action` is a member function
/// of T or anything callable with a T&.
template <class T, class Action>
void BindWhileAlive(Button* button, T& target, Action action) {
    if (!button) return;
    button->onClick.AddListener([ref = Ref<T>(&target), action = std::move(action)] {
        if (T* t = ref.get()) std::invoke(action, *t);
    });
}
