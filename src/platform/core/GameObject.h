#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/CopyFilter.h"
#include "platform/core/ObjectSlots.h"
#include "platform/core/Transform.h"

/// A scene object: a name, a transform, an active flag and components. Objects are owned by the
/// world; hold them across frames only through Ref.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    std::string name;
    /// Free-form label that game code compares (for example "flyingbubble").
    std::string tag;

    /// Creates an active object at the root of the scene (or under a parent).
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);
    /// Creates an object kept out of the scene: a template for Instantiate. Never updated or drawn.
    static GameObject* CreateTemplate(const std::string& name);
    /// Deep copy of an object and its children, components included, placed under the parent.
    /// References between objects of the copied tree point into the copy.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject* original, Vector3 position, Transform* parent = nullptr);
    /// A new template copied from the original, leaving out the children and components the
    /// filter rejects (for example a copy that computes like the original but draws nothing).
    static GameObject* CopyTemplate(const GameObject* original, const CopyFilter& filter);
    /// Removes the object at the end of the frame, or after `delay` seconds of scaled time.
    static void Destroy(GameObject* obj, float delay = 0);
    /// The first active scene object with that name (depth-first in scene order), or null.
    static GameObject* Find(const std::string& name);
    /// Keeps a root object alive across scene loads.
    static void DontDestroyOnLoad(GameObject* obj);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    bool activeSelf() const { return m_activeSelf; }
    /// True when it and all its parents are active (never for templates); kept until SetActive or a reparent.
    bool activeInHierarchy() const { return !m_isTemplate && (m_activeChainDirty ? ActiveChain() : m_activeChain); }
    /// Switches the object on or off; OnEnable/OnDisable run at once, routines of components
    /// that go inactive end.
    void SetActive(bool active);
    bool isTemplate() const { return m_isTemplate; }
    bool isDestroyed() const { return m_destroyed; }
    bool survivesSceneLoad() const { return m_survivesLoad; }

    /// Adds a component; Awake and OnEnable run at once when the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    /// The first component of that type (a derived type counts), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// This object's or the first descendant's component of that type (inactive ones with
    /// includeInactive), depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : m_transform.children())
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (GameObject* child : m_transform.children()) child->GetComponentsInChildren(out, includeInactive);
    }
    Component* ComponentAt(int index) const {
        return index >= 0 && index < static_cast<int>(m_components.size()) ? m_components[static_cast<size_t>(index)].get() : nullptr;
    }
    int componentCount() const { return static_cast<int>(m_components.size()); }
    uint64_t id() const { return m_id; }
    /// What a weak reference holds: reads as this object until it is freed.
    ObjectSlots::Handle slot() const { return m_slot; }

    explicit GameObject(std::string objName);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

private:
    friend class Transform;
    friend class World;
    friend class Component;
    Transform m_transform{this};
    std::vector<std::unique_ptr<Component>> m_components;
    uint64_t m_id = 0;
    ObjectSlots::Handle m_slot;
    bool m_activeSelf = true;
    bool m_isTemplate = false;
    bool m_destroyed = false;
    bool m_survivesLoad = false;
    // Whether this object and every ancestor is active itself; a clean entry implies clean
    // ancestors, so invalidating a subtree can stop at the first entry already dirty.
    mutable bool m_activeChain = false;
    mutable bool m_activeChainDirty = true;

    bool ActiveChain() const;
    void InvalidateActiveChain();
    void Attach(std::unique_ptr<Component> component);
    void OnHierarchyActiveMaybeChanged(bool wasActive);
    void Activate();
    void Deactivate();
};
