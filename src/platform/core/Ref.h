#pragma once
#include <memory>
#include <type_traits>

#include "platform/core/CloneContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

/// A weak reference to a scene object (Ref<GameObject>) or to one of its components. It reads
/// as empty once the object is destroyed. Copied by Instantiate, a reference into the copied
/// tree points at the matching object of the copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: reads like a pointer
    Ref(T* target) { Set(target); }  // NOLINT: reads like a pointer
    Ref(const Ref& other) { CopyFrom(other); }
    Ref& operator=(const Ref& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    Ref& operator=(T* target) {
        Set(target);
        return *this;
    }

    /// The target, or null when it is gone (or was never set).
    T* get() const {
        GameObject* obj = ObjectSlots::Get(m_object);
        if (!obj || obj->isDestroyed()) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return obj;
        } else {
            return static_cast<T*>(obj->ComponentAt(m_index));
        }
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    ObjectSlots::Handle m_object;
    int m_index = -1;

    void Set(T* target) {
        if (!target) {
            m_object = {};
            m_index = -1;
            return;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            m_object = target->slot();
        } else {
            m_object = target->gameObject()->slot();
            m_index = target->componentIndex();
        }
    }
    void CopyFrom(const Ref& other) {
        m_index = other.m_index;
        GameObject* obj = ObjectSlots::Get(other.m_object);
        GameObject* mapped = CloneContext::Remap(obj);
        m_object = mapped == obj ? other.m_object : mapped->slot();
    }
};

using ObjectRef = Ref<GameObject>;
