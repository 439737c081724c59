/*
 * Turns two named events of an effect's clip into calls that stop its animation or remove its
 * object.
 */
#include "powerups/DisableAnimator.h"

#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/GameObject.h"

void DisableAnimator::Awake() {
    m_animator = gameObject()->GetComponent<Animator>();
    m_player = gameObject()->GetComponent<SkeletonAnimation>();
    if (!m_animator) return;
    // Handlers are not copied with the object, so each copy listens for itself.
    m_animator->onEvent = [self = Ref<DisableAnimator>(this)](const std::string& name) {
        // The animator holds this handler, so it captures a Ref and does nothing once the
        // component is gone.
        if (!self) return;
        if (name == "disableAnimator") self->disableAnimator();
        if (name == "Suicide") self->Suicide();
    };
}

void DisableAnimator::disableAnimator() {
    if (m_animator) m_animator->SetEnabled(false);
    // Either player may be absent, so each is tested by itself.
    if (m_player) m_player->SetEnabled(false);
}

void DisableAnimator::Suicide() { GameObject::Destroy(gameObject(), 0.1f); }
