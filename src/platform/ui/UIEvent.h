#pragma once
#include <functional>
#include <utility>
#include <vector>

/// A list of listeners that a control calls in the order they were added (a button's onClick,
/// a toggle's onValueChanged). Instantiate copies the listeners with the control; a listener that
/// captured an object of the original still points at that object.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener and returns an id for RemoveListener.
    int AddListener(Listener listener) {
        m_listeners.push_back({m_nextId, std::move(listener)});
        return m_nextId++;
    }
    /// Removes the listener with that id (no-op when it is gone).
    void RemoveListener(int id) {
        for (size_t i = 0; i < m_listeners.size(); ++i)
            if (m_listeners[i].first == id) {
                m_listeners.erase(m_listeners.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    int listenerCount() const { return static_cast<int>(m_listeners.size()); }

    /// Calls every listener; listeners added or removed meanwhile take effect from the next call.
    void Invoke(Args... args) const {
        const auto snapshot = m_listeners;
        for (const auto& entry : snapshot)
            if (entry.second) entry.second(args...);
    }

private:
    std::vector<std::pair<int, Listener>> m_listeners;
    int m_nextId = 1;
};
