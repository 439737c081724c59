/*
 * Starts the flight animation on the lead eagle and its three followers, and later destroys all
 * four. The followers are looked up in the scene's Effect at each call, and any that are missing
 * are skipped.
 */
#include "powerups/BirdFly.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "powerups/Effect.h"

namespace {
// The three eagles that follow the lead one, as the scene's effects keep them.
std::array<GameObject*, 3> Followers() {
    Effect* fx = Effect::instance;
    if (!fx) return {};
    return {fx->Bird2NewPrefab.get(), fx->bird4Prefab.get(), fx->bird5Prefab.get()};
}
}  // namespace

void BirdFly::Awake() { instance = this; }

void BirdFly::OnDestroy() {
    // An older eagle destroyed after a newer one woke must not clear the newer one's registration.
    if (instance == this) instance = nullptr;
}

Animator* BirdFly::animator() const { return gameObject()->GetComponent<Animator>(); }

void BirdFly::FlyGo() {
    checkFly = true;
    if (Animator* own = animator()) own->SetBool("fly", true);
    for (GameObject* eagle : Followers())
        if (Animator* a = eagle ? eagle->GetComponent<Animator>() : nullptr) a->SetBool("fly", true);
}

void BirdFly::disableGo() {
    for (GameObject* eagle : Followers())
        if (eagle) GameObject::Destroy(eagle);
    GameObject::Destroy(gameObject());
}
