#include "scenes/SquirrelFaceTemplate.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "powerups/SquirrelCounterController.h"
#include "powerups/SquirrelFaceController.h"

namespace {
constexpr int kFaceOrder = 40;
}  // namespace

SquirrelCounterController* SquirrelFaceTemplate::Build(GameObject* target, float faceScale) {
    // At the origin, unrotated and unscaled: a face's local position is its world position.
    auto* counter = GameObject::Create("SquirrelCounter")->AddComponent<SquirrelCounterController>();
    // The "End" clip scales the face's root from 1: the art's own size is on a child.
    GameObject* face = GameObject::CreateTemplate("SquirrelFace");
    GameObject* look = GameObject::Create("Face", &face->transform());
    look->transform().localScale = {faceScale, faceScale, 1};
    auto* art = look->AddComponent<SpriteRenderer>();
    art->SetSpriteName(kFaceSprite);
    art->sortingOrder = kFaceOrder;
    GameObject* sparkle = GameObject::Create("Sparkle", &face->transform());
    auto* glow = sparkle->AddComponent<SpriteRenderer>();
    glow->SetSpriteName("particle_star");
    glow->sortingOrder = kFaceOrder + 1;
    sparkle->SetActive(false);
    face->AddComponent<Animator>(kClips);
    face->AddComponent<SquirrelFaceController>()->targetPosition = target;
    counter->facePrefab = face;
    return counter;
}
