/*
 * Hands out effect objects from a queue of references, copying the template when none can be
 * reused; a taken object leaves the queue until Return.
 */
#include "powerups/EffectPool.h"

GameObject* EffectPool::Take(const GameObject* templ, Transform* parent) {
    while (!m_queue.empty()) {
        GameObject* obj = m_queue.front().get();
        m_queue.pop_front();
        if (!obj) continue;  // destroyed with the board it was placed on
        // Ends the search at the first shown object, even with hidden ones behind it.
        if (obj->activeSelf()) break;
        obj->transform().SetParent(parent, false);
        return obj;
    }
    if (!templ) return nullptr;
    ++m_made;
    return GameObject::Instantiate(templ, parent);
}

void EffectPool::Return(GameObject* obj) {
    if (obj) m_queue.emplace_back(obj);
}
