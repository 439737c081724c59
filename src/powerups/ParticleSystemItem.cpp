/*
 * Copies the chosen sorting order to the object's particle system once, at Start.
 */
#include "powerups/ParticleSystemItem.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"

void ParticleSystemItem::Start() {
    if (auto* particles = gameObject()->GetComponent<ParticleSystem>()) particles->sortingOrder = sortingOrder;
}
