#pragma once
#include <unordered_map>

class GameObject;

/// While an Instantiate copies components, maps each original object of the copied tree to its
/// copy, so that references inside the tree follow into the copy.
class CloneContext {
public:
    using Map = std::unordered_map<const GameObject*, GameObject*>;
    explicit CloneContext(const Map* map) : m_previous(s_current) { s_current = map; }
    ~CloneContext() { s_current = m_previous; }
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    /// The copy of an object of the tree being copied, or the object itself.
    static GameObject* Remap(GameObject* obj) {
        if (!s_current || !obj) return obj;
        auto it = s_current->find(obj);
        return it == s_current->end() ? obj : it->second;
    }

private:
    static inline const Map* s_current = nullptr;
    const Map* m_previous;
};
