#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

/// The child objects that draw a particle system's particles: made when first needed, then
/// hidden and reused, so steady effects create no objects. A copied system adopts the copied
/// slot objects instead of making new ones.
class ParticlePool {
public:
    /// Name of the slot objects under the system's object.
    static constexpr const char* kObjectName = "ParticleSlot";

    /// A hidden slot, shown; a new one under `owner` when none is free, unless `limit` slots
    /// exist already (then -1).
    int Acquire(GameObject* owner, int limit);
    /// Hides the slot and makes it free again.
    void Release(int slot);
    /// The slot's renderer; null when its object is gone.
    SpriteRenderer* Renderer(int slot) const;
    /// Number of slot objects made or adopted.
    int size() const { return static_cast<int>(m_slots.size()); }

private:
    std::vector<Ref<SpriteRenderer>> m_slots;
    std::vector<int> m_free;
    bool m_adopted = false;

    void Adopt(GameObject* owner);
};
