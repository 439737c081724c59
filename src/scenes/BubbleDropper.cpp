/*
 * Spawns falling bubbles on a timer and tracks them in m_alive, oldest at the front. Drop adds at
 * the back and trims the front beyond maxAlive, while Update removes bubbles that fell below
 * floorY or were destroyed elsewhere. The timer and outside callers both go through Drop, so the
 * cap holds for both.
 */
#include "scenes/BubbleDropper.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// The bubble art is 60 authored px across with a little glow around the ball.
constexpr float kBubbleRadius = 0.28f;
}  // namespace

void BubbleDropper::Start() { StartRoutine(DropForever(), "BubbleDropper.DropForever"); }

Routine BubbleDropper::DropForever() {
    while (true) {
        // Dropping comes before the wait, so the first bubble falls at start and not one interval
        // later.
        Drop();
        co_await Wait(interval);
    }
}

void BubbleDropper::Drop() {
    GameObject* bubble = GameObject::Create("DroppedBubble");
    const Vector3 origin = transform()->position();
    bubble->transform().localPosition = {origin.x + Random::Range(-spread, spread), origin.y, origin.z};
    auto* renderer = bubble->AddComponent<SpriteRenderer>();
    // An empty list leaves the renderer without a sprite name and avoids picking an index from an
    // empty range.
    if (!sprites.empty()) renderer->SetSpriteName(sprites[static_cast<size_t>(Random::Range(0, static_cast<int>(sprites.size())))]);
    renderer->sortingOrder = sortingOrder;
    bubble->AddComponent<Rigidbody2D>()->SetAngularVelocity(Random::Range(-90.0f, 90.0f));
    bubble->AddComponent<CircleCollider2D>()->SetRadius(kBubbleRadius);
    m_alive.push_back(bubble);
    // With maxAlive at 9, the tenth bubble pushes out the first. A ref whose bubble is already
    // gone is popped without a destroy.
    while (static_cast<int>(m_alive.size()) > maxAlive) {
        if (GameObject* oldest = m_alive.front().get()) GameObject::Destroy(oldest);
        m_alive.pop_front();
    }
}

void BubbleDropper::Update() {
    for (auto it = m_alive.begin(); it != m_alive.end();) {
        GameObject* bubble = it->get();
        // Position is the world height here, to match floorY. A dead ref fails the test too and is
        // erased below, so aliveCount stops counting it.
        if (bubble && bubble->transform().position().y >= floorY) {
            ++it;
            continue;
        }
        if (bubble) GameObject::Destroy(bubble);
        // Erase returns the following element; advancing the iterator as well would skip a bubble.
        it = m_alive.erase(it);
    }
}
