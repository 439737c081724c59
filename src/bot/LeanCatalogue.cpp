#include "bot/LeanCatalogue.h"


#include "board/catalogue/BubblePrefabManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace {
bool Draws(const Component& c) {
    return dynamic_cast<const SpriteRenderer*>(&c) || dynamic_cast<const Animator*>(&c) ||
           dynamic_cast<const SkeletonAnimation*>(&c) || dynamic_cast<const ParticleSystem*>(&c) ||
           dynamic_cast<const TextMesh*>(&c);
}

// A switched-off leaf that only draws is decoration a clip shows (the bits of a burst); a
// switched-on or computing child stays, since the rules look at some children (a smoke
// bubble's cloud, a cannon's gun).
bool Decoration(const GameObject& obj) {
    if (obj.activeSelf() || obj.transform().childCount() > 0) return false;
    for (int i = 0; i < obj.componentCount(); ++i)
        if (!Draws(*obj.ComponentAt(i))) return false;
    return true;
}

const CopyFilter& LeanFilter() {
    static const CopyFilter filter{[](const GameObject& child) { return !Decoration(child); },
                                   [](const Component& c) { return !Draws(c); }};
    return filter;
}
}  // namespace

LeanCatalogue::LeanCatalogue() {
    BubblePrefabManager* live = BubblePrefabManager::_instance;
    if (!live) return;
    // A template holder: the copy is never awoken, so it never registers as the live catalogue.
    GameObject* holder = GameObject::CreateTemplate("BotLeanCatalogue");
    m_holder = holder;
    BubblePrefabManager* catalogue = holder->AddComponent<BubblePrefabManager>(*live);
    m_catalogue = catalogue;
    catalogue->ForEachTemplate([this](ObjectRef& ref) { ref = LeanCopy(ref.get()); });
}

LeanCatalogue::~LeanCatalogue() {
    for (auto& [original, copy] : m_copies)
        if (GameObject* c = copy.get()) GameObject::Destroy(c);
    if (GameObject* holder = m_holder.get()) GameObject::Destroy(holder);
}

BubblePrefabManager* LeanCatalogue::get() const { return m_catalogue.get(); }

GameObject* LeanCatalogue::LeanCopy(const GameObject* original) {
    if (!original) return nullptr;
    auto it = m_copies.find(original);
    if (it != m_copies.end()) return it->second.get();
    GameObject* copy = GameObject::CopyTemplate(original, LeanFilter());
    m_copies.emplace(original, copy);
    return copy;
}
