#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Animator;
class SkeletonAnimation;

/// Lets an effect's own clip end it: the clip's events "disableAnimator" and "Suicide" call the
/// methods of those names, so a one-off effect (a burst, a flash) removes itself when it is done.
class DisableAnimator : public Behaviour<DisableAnimator> {
public:
    /// Keeps the object's animator and animation player and listens to the animator's events.
    void Awake() override;
    /// Switches off the animator and the animation player, those present.
    void disableAnimator();
    /// Destroys the object after 0.1 s.
    void Suicide();

private:
    Ref<Animator> m_animator;
    Ref<SkeletonAnimation> m_player;
};
