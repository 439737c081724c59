/*
 * Hands out slot numbers that index m_slots, which only grows, so a live particle's number stays
 * valid. Hidden slots wait in m_free, and the first Acquire adopts existing children before
 * creating any.
 */
#include "platform/anim/ParticlePool.h"

#include <string>

void ParticlePool::Adopt(GameObject* owner) {
    m_adopted = true;
    for (GameObject* child : owner->transform().children()) {
        SpriteRenderer* r = child->GetComponent<SpriteRenderer>();
        if (child->name != kObjectName || !r) continue;
        child->SetActive(false);
        // Read before the renderer is added, so it is the new slot's index.
        m_free.push_back(size());
        m_slots.emplace_back(r);
    }
}

int ParticlePool::Acquire(GameObject* owner, int limit) {
    if (!m_adopted) Adopt(owner);
    while (!m_free.empty()) {
        const int slot = m_free.back();
        m_free.pop_back();
        // A slot whose object is gone is dropped from the free list and the next is tried.
        if (SpriteRenderer* r = Renderer(slot)) {
            r->gameObject()->SetActive(true);
            return slot;
        }
    }
    if (size() >= limit) return -1;
    GameObject* obj = GameObject::Create(kObjectName, &owner->transform());
    m_slots.emplace_back(obj->AddComponent<SpriteRenderer>());
    return size() - 1;
}

void ParticlePool::Release(int slot) {
    SpriteRenderer* r = Renderer(slot);
    if (!r) return;
    r->gameObject()->SetActive(false);
    m_free.push_back(slot);
}

SpriteRenderer* ParticlePool::Renderer(int slot) const {
    return slot >= 0 && slot < size() ? m_slots[static_cast<size_t>(slot)].get() : nullptr;
}
