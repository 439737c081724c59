#include "powerups/SquirrelCounterController.h"

#include "platform/core/GameObject.h"

void SquirrelCounterController::Start() { instance = this; }

void SquirrelCounterController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SquirrelCounterController::CreateSquirrelFace(Vector3 pos) {
    if (instance) instance->CreateSquirrelFaceAt(pos);
}

void SquirrelCounterController::CreateSquirrelFaceAt(Vector3 pos) {
    const GameObject* original = facePrefab.get();
    if (!original) return;
    // Made at its place under the counter: an active template's copy starts its flight as it
    // is made, and must start it there.
    GameObject* face = GameObject::Instantiate(original, pos, transform());
    face->SetActive(true);
}
