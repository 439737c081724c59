/*
 * Creates, copies, destroys and switches scene objects, leaving storage and lifecycle calls to the
 * current World. Whether an object is active in the hierarchy is cached: a change first drops the
 * cache down the subtree, then compares the state before and after, and only a real difference
 * walks components and children.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

GameObject::GameObject(std::string objName) : name(std::move(objName)), m_slot(ObjectSlots::Acquire(this)) {}

// Runs before the members are torn down, so a Ref to this object read from a component's
// destructor already gives null.
GameObject::~GameObject() { ObjectSlots::Release(m_slot); }

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    GameObject* obj = World::Current().NewObject(name);
    if (parent) {
        // Copied before SetParent, so an object placed in a template tree already reads as
        // inactive while it is being attached.
        obj->m_isTemplate = parent->gameObject()->m_isTemplate;
        obj->m_transform.SetParent(parent, false);
    }
    return obj;
}

GameObject* GameObject::CreateTemplate(const std::string& name) {
    GameObject* obj = World::Current().NewObject(name);
    obj->m_isTemplate = true;
    obj->m_transform.Detach();
    World::Current().AddTemplate(obj);
    return obj;
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent) {
    return World::Current().Clone(original, parent);
}

GameObject* GameObject::Instantiate(const GameObject* original, Vector3 position, Transform* parent) {
    GameObject* obj = World::Current().Clone(original, parent, &position);
    return obj;
}

GameObject* GameObject::CopyTemplate(const GameObject* original, const CopyFilter& filter) {
    return World::Current().CloneTemplate(original, filter);
}

void GameObject::Destroy(GameObject* obj, float delay) {
    if (obj) World::Current().ScheduleDestroy(obj, delay);
}

GameObject* GameObject::Find(const std::string& name) { return World::Current().FindActive(name); }

void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    if (obj->m_transform.parent()) {
        Log::Warning("DontDestroyOnLoad only works on root objects: " + obj->name);
        return;
    }
    obj->m_survivesLoad = true;
}

bool GameObject::ActiveChain() const {
    if (m_activeChainDirty) {
        const GameObject* parent = m_transform.m_parent;
        // An object that is off itself does not ask its parent: its cached false holds whatever
        // the ancestors do, as long as its own flag stays off.
        m_activeChain = m_activeSelf && (!parent || parent->ActiveChain());
        m_activeChainDirty = false;
    }
    return m_activeChain;
}

void GameObject::InvalidateActiveChain() {
    if (m_activeChainDirty) return;
    m_activeChainDirty = true;
    for (GameObject* child : m_transform.m_children) child->InvalidateActiveChain();
}

void GameObject::SetActive(bool active) {
    if (active == m_activeSelf) return;
    // Read before the flag changes. Under an inactive parent, SetActive(true) compares false with
    // false and activates nothing; the parent's own activation reaches this object later.
    const bool wasActive = activeInHierarchy();
    m_activeSelf = active;
    InvalidateActiveChain();
    OnHierarchyActiveMaybeChanged(wasActive);
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActive) {
    const bool nowActive = activeInHierarchy();
    if (wasActive == nowActive) return;
    if (nowActive) Activate();
    else Deactivate();
}

// The component loop indexes and rereads the size because activation can run code that adds
// components, which would invalidate iterators.
void GameObject::Activate() {
    // Children are visited in order after their parent, each one that is active itself.
    for (size_t i = 0; i < m_components.size(); ++i) World::Current().ActivateComponent(*m_components[i]);
    const auto children = m_transform.children();
    for (GameObject* child : children)
        if (child->m_activeSelf && !child->m_destroyed) child->Activate();
}

void GameObject::Deactivate() {
    for (auto& c : m_components) World::Current().DeactivateComponent(*c);
    const auto children = m_transform.children();
    for (GameObject* child : children)
        if (child->m_activeSelf) child->Deactivate();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.m_gameObject = this;
    // The index must stay the component's position in m_components: Ref stores it and looks the
    // component up through ComponentAt.
    c.m_index = static_cast<int>(m_components.size());
    m_components.push_back(std::move(component));
    World::Current().Register(c);
    if (activeInHierarchy()) World::Current().ActivateComponent(c);
}
