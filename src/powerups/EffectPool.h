#pragma once
#include <deque>

#include "platform/core/Ref.h"

/// The first-in-first-out pool of the cell effects: an object goes back when its effect ends
/// and the oldest hidden one is taken first, so a large combination reuses what an earlier one
/// left rather than making objects each time.
class EffectPool {
public:
    /// The oldest object put back; a new copy of the template when the pool is empty or the
    /// object taken is still shown (that one stays out until its own effect puts it back).
    GameObject* Take(const GameObject* templ, Transform* parent);
    /// Puts a hidden object back at the end of the queue.
    void Return(GameObject* obj);

    /// Objects waiting in the pool (those gone with their board included until taken).
    int size() const { return static_cast<int>(m_queue.size()); }
    /// Copies of the template made so far.
    int madeCount() const { return m_made; }

private:
    std::deque<ObjectRef> m_queue;
    int m_made = 0;
};
