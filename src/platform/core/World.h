#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/CloneContext.h"
#include "platform/core/CopyFilter.h"
#include "platform/core/GameObject.h"

/// Where a copy stands under its parent.
struct LocalPlacement {
    Vector3 position;
    Vector3 scale{1, 1, 1};
};

/// Owns every scene object and template and runs the components' lifecycle. One world is
/// current at a time (the engine's); tests make their own.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world of the running engine.
    static World& Current();
    static bool HasCurrent();

    /// Update of every active, enabled component in creation order (Start first, once).
    /// Components created during this pass get their first Update next frame.
    void UpdateAll();
    /// Removes the objects whose destruction is due (end of frame).
    void ProcessDestroys();
    /// Destroys every object that does not survive scene loads, templates included, at once.
    void ClearScene();
    /// Destroys everything, at once.
    void Clear();

    const std::vector<GameObject*>& Roots() const { return m_roots; }
    std::vector<GameObject*>& MutableRoots() { return m_roots; }
    size_t objectCount() const { return m_objects.size(); }
    GameObject* FindActive(const std::string& name) const;
    std::weak_ptr<GameObject> WeakOf(const GameObject* obj) const;

    // Used by GameObject:
    GameObject* NewObject(const std::string& name);
    void AddTemplate(GameObject* obj) { m_templates.push_back(obj); }
    GameObject* Clone(const GameObject* original, Transform* parent, const Vector3* position = nullptr);
    /// A copy under `parent` given its local position and scale before it comes on, so that what
    /// it builds then (a physics shape) starts in place instead of being refitted a step later.
    GameObject* Clone(const GameObject* original, Transform& parent, const LocalPlacement& local);
    GameObject* CloneTemplate(const GameObject* original, const CopyFilter& filter);
    void ScheduleDestroy(GameObject* obj, float delay);
    void Register(Component& c);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);

private:
    /// The copy, with its components, under `parent` and not yet active.
    GameObject* CloneInactive(const GameObject* original, Transform* parent);
    struct PendingDestroy {
        std::weak_ptr<GameObject> obj;
        double dueTime;
    };
    std::unordered_map<const GameObject*, std::shared_ptr<GameObject>> m_objects;
    std::vector<GameObject*> m_roots;
    std::vector<GameObject*> m_templates;
    std::vector<Component*> m_updateOrder;
    std::vector<PendingDestroy> m_pendingDestroys;
    uint64_t m_nextId = 1;
    World* m_previous = nullptr;

    GameObject* Adopt(const std::string& name);
    GameObject* CloneTree(const GameObject* original, Transform* parent,
                          CloneMap& map, const CopyFilter* filter);
    void CloneComponents(const GameObject* original, const CloneMap& map,
                         const CopyFilter* filter);
    void DestroyBatch(const std::vector<GameObject*>& doomed);
    void DestroyTreeComponents(GameObject* obj);
    void ReleaseTree(GameObject* obj);
};
