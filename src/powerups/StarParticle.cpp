#include "powerups/StarParticle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/RectTransform.h"

void StarParticle::Update() {
    if (RectTransform::Of(gameObject())->anchoredPosition().y < kBottom) Respawn();
}

void StarParticle::Respawn() {
    // One draw sets both weight and size, so the big stars are the light, slow ones.
    const float r = Random::value();
    auto* body = gameObject()->GetComponent<Rigidbody2D>();
    if (body) body->SetMass((1 - r) * 0.5f);
    RectTransform* rect = RectTransform::Of(gameObject());
    rect->SetAnchoredPosition({0, static_cast<float>(Random::Range(200, 300))});
    if (body) body->AddForce({static_cast<float>(Random::Range(-80, 80)), 0});
    const float side = static_cast<float>(static_cast<int>(r * 50));
    rect->SetSize({side, side});
}
