#include "powerups/Effect.h"

void Effect::Awake() {
    instance = this;
}

void Effect::OnDestroy() {
    if (instance == this) instance = nullptr;
}
