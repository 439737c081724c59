/*
 * Owns the scene objects and drives their lifecycle: creation, cloning, per-frame updates and
 * destruction. Objects live in a map keyed by their raw address, while the roots, templates and
 * child lists only point at them. Cloning builds the object tree first and the components second,
 * then activates the copy. Destruction is queued with a due time, and a batch runs the callbacks,
 * unlinks the objects and purges the update list before memory is released. Worlds nest, the
 * newest being current, so they must be destroyed in reverse order of creation.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/CloneContext.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Time.h"

namespace {
World* g_current = nullptr;
}

World::World() : m_previous(g_current) { g_current = this; }

World::~World() {
    // Must run while this world is still current, because detaching a root edits the current
    // world's root list.
    Clear();
    g_current = m_previous;
}

World& World::Current() { return *g_current; }
bool World::HasCurrent() { return g_current != nullptr; }

GameObject* World::NewObject(const std::string& name) {
    GameObject* raw = Adopt(name);
    m_roots.push_back(raw);
    return raw;
}

// The new object is in no list yet; the caller must link it to the roots or to a parent.
GameObject* World::Adopt(const std::string& name) {
    auto obj = std::make_shared<GameObject>(name);
    obj->m_id = m_nextId++;
    GameObject* raw = obj.get();
    m_objects.emplace(raw, std::move(obj));
    return raw;
}

std::weak_ptr<GameObject> World::WeakOf(const GameObject* obj) const {
    auto it = m_objects.find(obj);
    return it == m_objects.end() ? std::weak_ptr<GameObject>() : std::weak_ptr<GameObject>(it->second);
}

void World::Register(Component& c) {
    // Registration order is update order.
    if (c.TakesFrames()) m_updateOrder.push_back(&c);
}

void World::ActivateComponent(Component& c) {
    if (c.m_destroyed) return;
    if (!c.m_awoken) {
        c.m_awoken = true;
        c.Awake();
    }
    // Checked after Awake, which may have disabled the component or deactivated its object.
    if (c.m_enabled && c.m_gameObject->activeInHierarchy()) c.OnEnable();
}

void World::DeactivateComponent(Component& c) {
    if (!c.m_awoken || c.m_destroyed) return;
    // Routines stop before OnDisable, and also when the component itself is disabled and gets no
    // OnDisable.
    if (c.routineCount > 0) Scheduler::Current().StopAllOf(&c);
    if (c.m_enabled) c.OnDisable();
}

void World::UpdateAll() {
    // Components registered during the pass land beyond this count and wait for the next one.
    // Indexing is used because such an append may reallocate the vector.
    const size_t count = m_updateOrder.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = m_updateOrder[i];
        if (!c || c->m_destroyed || !c->m_enabled || !c->m_gameObject->activeInHierarchy()) continue;
        if (!c->m_started) {
            c->m_started = true;
            c->Start();
            // Start may have destroyed or disabled the component, so its first Update depends on a
            // second check.
            if (c->m_destroyed || !c->isActiveAndEnabled()) continue;
        }
        c->Update();
    }
}

GameObject* World::FindActive(const std::string& name) const {
    // Pushing in reverse makes the stack pop in sibling order: roots A (with children A1, A2) and
    // B are visited as A, A1, A2, B. An inactive object hides its whole subtree.
    std::vector<GameObject*> stack(m_roots.rbegin(), m_roots.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->m_activeSelf || o->m_destroyed) continue;
        if (o->name == name) return o;
        const auto& ch = o->m_transform.children();
        stack.insert(stack.end(), ch.rbegin(), ch.rend());
    }
    return nullptr;
}

GameObject* World::CloneInactive(const GameObject* original, Transform* parent) {
    CloneMap map;
    GameObject* copy = CloneTree(original, nullptr, map, nullptr);
    map.Seal();
    copy->m_activeSelf = false;  // lifecycle waits until the copy is complete and placed
    copy->InvalidateActiveChain();
    {
        CloneContext context(&map);
        // Runs once the map holds the full tree, so a component cloned early can already be
        // matched with objects copied from later branches.
        CloneComponents(original, map, nullptr);
    }
    if (parent) copy->m_transform.SetParent(parent, false);
    return copy;
}

GameObject* World::Clone(const GameObject* original, Transform* parent, const Vector3* position) {
    if (!original) return nullptr;
    GameObject* copy = CloneInactive(original, parent);
    // Placement comes before activation, so startup code sees the final position. An original that
    // is itself inactive yields an inactive copy.
    if (position) copy->m_transform.SetPosition(*position);
    if (original->m_activeSelf) copy->SetActive(true);
    return copy;
}

GameObject* World::Clone(const GameObject* original, Transform& parent, const LocalPlacement& local) {
    if (!original) return nullptr;
    GameObject* copy = CloneInactive(original, &parent);
    // Replaces the position and scale copied from the original; its local rotation stays.
    copy->m_transform.localPosition = local.position;
    copy->m_transform.localScale = local.scale;
    if (original->m_activeSelf) copy->SetActive(true);
    return copy;
}

GameObject* World::CloneTemplate(const GameObject* original, const CopyFilter& filter) {
    if (!original) return nullptr;
    CloneMap map;
    GameObject* copy = CloneTree(original, nullptr, map, &filter);
    map.Seal();
    for (const auto& [from, to] : map.pairs()) to->m_isTemplate = true;
    // CloneTree put the copy among the scene roots; it moves to the template list here and is not
    // activated.
    copy->m_transform.Detach();
    AddTemplate(copy);
    CloneContext context(&map);
    CloneComponents(original, map, &filter);
    return copy;
}

GameObject* World::CloneTree(const GameObject* original, Transform* parent,
                             CloneMap& map, const CopyFilter* filter) {
    // Children go straight under their parent: passing through the scene roots costs a search
    // of every root per copied object.
    GameObject* copy = parent ? Adopt(original->name) : NewObject(original->name);
    copy->tag = original->tag;
    copy->m_activeSelf = original->m_activeSelf;
    copy->m_isTemplate = parent ? parent->gameObject()->m_isTemplate : false;
    Transform& t = copy->m_transform;
    t.localPosition = original->m_transform.localPosition;
    t.localRotation = original->m_transform.localRotation;
    t.localScale = original->m_transform.localScale;
    if (parent) {
        t.m_parent = parent->gameObject();
        parent->m_children.push_back(copy);
    }
    copy->InvalidateActiveChain();
    map.Add(original, copy);
    for (GameObject* child : original->m_transform.children())
        if (!filter || !filter->keepChild || filter->keepChild(*child)) CloneTree(child, &t, map, filter);
    return copy;
}

void World::CloneComponents(const GameObject* original, const CloneMap& map, const CopyFilter* filter) {
    GameObject* copy = map.Find(original);
    for (const auto& c : original->m_components) {
        if (filter && filter->keepComponent && !filter->keepComponent(*c)) continue;
        std::unique_ptr<Component> clone = c->Clone();
        Component& raw = *clone;
        raw.m_gameObject = copy;
        // The index is the slot in the copy, not in the original: if the second of three
        // components is filtered out, the third gets index 1.
        raw.m_index = static_cast<int>(copy->m_components.size());
        copy->m_components.push_back(std::move(clone));
        Register(raw);
    }
    for (GameObject* child : original->m_transform.children())
        if (map.Find(child)) CloneComponents(child, map, filter);
}

void World::ScheduleDestroy(GameObject* obj, float delay) {
    if (obj->m_destroyed) return;
    // Due times use scaled game time, so a pause holds them back. The weak reference lets an
    // object that goes earlier drop out of the queue.
    m_pendingDestroys.push_back({WeakOf(obj), Time::time() + std::max(0.0f, delay)});
}

void World::ProcessDestroys() {
    // Game time is a running sum of fractions; the small slack keeps rounding from delaying a due
    // object by a frame.
    const double now = Time::time() + 1e-7;
    auto split = std::stable_partition(m_pendingDestroys.begin(), m_pendingDestroys.end(),
                                       [&](const PendingDestroy& p) { return p.dueTime > now; });
    std::vector<std::weak_ptr<GameObject>> due;
    for (auto it = split; it != m_pendingDestroys.end(); ++it) due.push_back(it->obj);
    // The queue is trimmed before any callback runs, since an OnDestroy may schedule further
    // destroys.
    m_pendingDestroys.erase(split, m_pendingDestroys.end());
    std::vector<GameObject*> doomed;
    for (auto& w : due)
        if (auto obj = w.lock(); obj && !obj->m_destroyed) doomed.push_back(obj.get());
    DestroyBatch(doomed);
}

void World::DestroyBatch(const std::vector<GameObject*>& doomed) {
    if (doomed.empty()) return;  // most frames: no sweep of the update list
    // Every OnDestroy runs while all doomed objects still exist; memory goes in one sweep after.
    for (GameObject* obj : doomed) {
        // Covers an object listed twice, or a child whose parent came earlier in the batch.
        if (obj->m_destroyed) continue;
        if (obj->activeInHierarchy()) obj->Deactivate();
        DestroyTreeComponents(obj);
        obj->m_transform.Detach();
        m_templates.erase(std::remove(m_templates.begin(), m_templates.end(), obj), m_templates.end());
    }
    // Must precede the release below: the test reads each component's destroyed flag.
    m_updateOrder.erase(std::remove_if(m_updateOrder.begin(), m_updateOrder.end(),
                                       [](const Component* c) { return !c || c->m_destroyed; }),
                        m_updateOrder.end());
    for (GameObject* obj : doomed)
        if (m_objects.count(obj)) ReleaseTree(obj);  // a doomed child may have gone with its parent
}

void World::DestroyTreeComponents(GameObject* obj) {
    // Set before the callbacks, so a destroy scheduled for this object from its own OnDestroy is
    // ignored.
    obj->m_destroyed = true;
    for (auto& c : obj->m_components) {
        if (c->routineCount > 0) Scheduler::Current().StopAllOf(c.get());
        // A component that never awoke gets no OnDestroy. Parents are handled before their
        // children.
        if (c->m_awoken && !c->m_destroyed) c->OnDestroy();
        c->m_destroyed = true;
    }
    for (GameObject* child : obj->m_transform.children()) DestroyTreeComponents(child);
}

void World::ReleaseTree(GameObject* obj) {
    // Children go first, because erasing the object would free the list being walked.
    for (GameObject* child : obj->m_transform.children()) ReleaseTree(child);
    m_objects.erase(obj);
}

void World::ClearScene() {
    // A separate list is needed because DestroyBatch edits both the roots and the templates.
    std::vector<GameObject*> doomed;
    for (GameObject* root : m_roots) if (!root->m_survivesLoad) doomed.push_back(root);
    for (GameObject* t : m_templates) doomed.push_back(t);
    DestroyBatch(doomed);
    // Destroys still pending for surviving objects stay queued.
    m_pendingDestroys.erase(std::remove_if(m_pendingDestroys.begin(), m_pendingDestroys.end(),
                                           [](const PendingDestroy& p) { return p.obj.expired(); }),
                            m_pendingDestroys.end());
}

// Unlike ClearScene, this also takes the roots marked to survive a load, and drops the whole
// destroy queue.
void World::Clear() {
    std::vector<GameObject*> doomed(m_roots.begin(), m_roots.end());
    doomed.insert(doomed.end(), m_templates.begin(), m_templates.end());
    DestroyBatch(doomed);
    m_pendingDestroys.clear();
}
