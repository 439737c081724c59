/*
 * Ties a built rig to a clip player. The entry points that need parts call EnsureBuilt first, so
 * the rig appears on whichever comes first and is rebuilt when rigName changes. SetAnimation then
 * looks up a state and starts the player, which finds its targets through ResolveTrack, and Update
 * advances it and passes on the events.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <algorithm>

#include "platform/anim/AnimLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

// m_builtRig stays empty in the copy, so its first EnsureBuilt runs Build on its own object.
// m_animationSet stays false, so the copy starts from the default state.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Behaviour<SkeletonAnimation>(other),
      rigName(other.rigName),
      timeScale(other.timeScale),
      m_sortingOrder(other.m_sortingOrder) {}

void SkeletonAnimation::Awake() { EnsureBuilt(); }

void SkeletonAnimation::Start() {
    EnsureBuilt();
    if (m_animationSet || rigName.empty() || !AnimLibrary::ControllerExists(rigName)) return;
    auto controller = AnimLibrary::Controller(rigName);
    const AnimClip* clip = controller ? controller->FindState(controller->defaultState) : nullptr;
    if (clip) SetAnimation(clip->name, clip->loop);
}

void SkeletonAnimation::Update() {
    EnsureBuilt();
    const float dt = Time::deltaTime() * std::max(0.0f, timeScale);
    m_player.Notify(m_player.Advance(dt), onEvent);
}

void SkeletonAnimation::EnsureBuilt() {
    if (rigName.empty() || rigName == m_builtRig) return;
    // Recorded before the lookup, so a rig that cannot be found is not looked up again on each
    // frame.
    m_builtRig = rigName;
    m_parts.clear();
    m_player.Clear();
    if (auto rig = AnimLibrary::Rig(rigName)) m_parts = RigBuilder::Build(*rig, gameObject(), m_sortingOrder);
}

void SkeletonAnimation::SetAnimation(const std::string& name, bool loop) {
    EnsureBuilt();
    // Set even for an empty or unknown name, so that a call made before Start keeps the default
    // state from replacing it.
    m_animationSet = true;
    m_animationName = name;
    m_loop = loop;
    if (name.empty() || rigName.empty()) {
        m_player.Clear();
        return;
    }
    auto controller = AnimLibrary::Controller(rigName);
    const AnimClip* clip = controller ? AnimLibrary::StateOrLog(*controller, name, gameObject()->name) : nullptr;
    if (!clip) {
        m_player.Clear();
        return;
    }
    m_player.Start(controller, *clip, gameObject(), 0, loop,
                   [this](GameObject* root, const std::string& path) { return ResolveTrack(root, path); });
}

void SkeletonAnimation::Restart() { SetAnimation(m_animationName, m_loop); }

void SkeletonAnimation::SetSortingOrder(int order) {
    m_sortingOrder = order;
    // Recomputed from the part's own order, so repeated calls do not add up: base 10 and part
    // order 3 give 13 each time.
    for (RigPartInstance& part : m_parts)
        if (SpriteRenderer* r = part.renderer.get()) r->sortingOrder = order + part.order;
}

GameObject* SkeletonAnimation::FindPart(const std::string& name) const {
    for (const RigPartInstance& part : m_parts)
        if (part.name == name) return part.object.get();
    return nullptr;
}

GameObject* SkeletonAnimation::ResolveTrack(GameObject* root, const std::string& path) const {
    // Rig clips may name a part alone, wherever it sits in the tree.
    if (path.empty()) return root;
    // A real path from the root wins over a part that merely has that name.
    if (Transform* t = root->transform().Find(path)) return t->gameObject();
    return FindPart(path);
}
