#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/ClipPlayer.h"
#include "platform/anim/RigBuilder.h"
#include "platform/core/Component.h"

/// A skeletal rig (assets/anim/rigs/<rigName>.json) built as child part objects, animated by
/// the states of the rig's controller (assets/anim/<rigName>.json) with a loop flag chosen per
/// call. Advances by Time::deltaTime() x timeScale. A non-looping animation holds its last
/// frame (the state's `next` is not followed: the owner picks what plays next).
class SkeletonAnimation : public Behaviour<SkeletonAnimation> {
public:
    /// The rig to build; read when it awakes, or at first use when set later.
    std::string rigName;
    /// Playback rate; 0 holds the pose (negative counts as 0).
    float timeScale = 1;
    /// Called with an event's name when playback passes its time; not copied by Instantiate.
    std::function<void(const std::string&)> onEvent;

    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::string rig) : rigName(std::move(rig)) {}
    /// Copies the settings only; the copy finds the copied parts instead of building new ones.
    SkeletonAnimation(const SkeletonAnimation& other);

    /// Builds the parts.
    void Awake() override;
    /// Starts the controller's default state with its own loop flag unless an animation was set.
    void Start() override;
    /// Advances the animation and reports its events.
    void Update() override;

    /// Plays the state of that name from its start, looping or not as asked (restarting it when
    /// it already plays). "" stops animating and keeps the pose. An unknown name is logged once.
    void SetAnimation(const std::string& name, bool loop);
    /// The name last given to SetAnimation (or the default state).
    const std::string& AnimationName() const { return m_animationName; }
    /// The loop flag last given to SetAnimation.
    bool loop() const { return m_loop; }
    /// Plays the current animation again from its start.
    void Restart();
    /// True once a non-looping animation has reached its end.
    bool IsComplete() const { return m_player.finished(); }

    /// Sets the rig's base sorting order: each part draws at order + its own part order.
    void SetSortingOrder(int order);
    int sortingOrder() const { return m_sortingOrder; }
    /// The part object of that name, or null.
    GameObject* FindPart(const std::string& name) const;
    int partCount() const { return static_cast<int>(m_parts.size()); }

private:
    ClipPlayer m_player;
    std::vector<RigPartInstance> m_parts;
    std::string m_builtRig;
    std::string m_animationName;
    int m_sortingOrder = 0;
    bool m_animationSet = false;
    bool m_loop = false;

    void EnsureBuilt();
    GameObject* ResolveTrack(GameObject* root, const std::string& path) const;
};
