#pragma once
#include <algorithm>
#include <utility>
#include <vector>

class GameObject;

/// Each original object of a copied tree with its copy. A sorted array rather than a hash map:
/// a copy is made for every bubble and part of a level, and a node allocation per object showed
/// in the level's first frame.
class CloneMap {
public:
    using Pair = std::pair<const GameObject*, GameObject*>;
    /// Adds a pair; call Seal once the tree is copied and before any lookup.
    void Add(const GameObject* original, GameObject* copy) { m_pairs.emplace_back(original, copy); }
    void Seal() { std::sort(m_pairs.begin(), m_pairs.end()); }
    /// The copy of an original of the tree, or null.
    GameObject* Find(const GameObject* original) const {
        auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), original,
                                   [](const Pair& p, const GameObject* key) { return p.first < key; });
        return it != m_pairs.end() && it->first == original ? it->second : nullptr;
    }
    const std::vector<Pair>& pairs() const { return m_pairs; }

private:
    std::vector<Pair> m_pairs;
};

/// While an Instantiate copies components, maps each original object of the copied tree to its
/// copy, so that references inside the tree follow into the copy.
class CloneContext {
public:
    using Map = CloneMap;
    explicit CloneContext(const Map* map) : m_previous(s_current) { s_current = map; }
    ~CloneContext() { s_current = m_previous; }
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    /// The copy of an object of the tree being copied, or the object itself.
    static GameObject* Remap(GameObject* obj) {
        if (!s_current || !obj) return obj;
        GameObject* copy = s_current->Find(obj);
        return copy ? copy : obj;
    }

private:
    static inline const Map* s_current = nullptr;
    const Map* m_previous;
};
