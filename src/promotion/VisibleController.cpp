/*
 * Tests the object's position against the camera's viewport each frame and switches its animator
 * to match; without an animator or a main camera nothing changes.
 */
#include "promotion/VisibleController.h"

#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

void VisibleController::Update() {
    Animator* anim = animator.get();
    const Camera* camera = Camera::main();
    if (!anim || !camera) return;
    const Vector3 v = camera->WorldToViewportPoint(transform()->position());
    // Only the position counts, not the sprite's size: with a margin of 0.1, an x of 1.05 is still
    // seen and 1.2 is not.
    const bool seen = v.x >= -margin && v.x <= 1 + margin && v.y >= -margin && v.y <= 1 + margin;
    if (anim->enabled() != seen) anim->SetEnabled(seen);
}
