/*
 * Owns the Box2D world and keeps it and the scene in agreement: Step pushes scene moves in,
 * advances the simulation and writes the resulting poses out. Bodies and fixtures lead back to
 * their PhysicsBody and Collider2D through user data pointers. Worlds stack, the newest being
 * current, so they must be destroyed in the reverse order of their creation.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsBody.h"

namespace {
PhysicsWorld* g_current = nullptr;

Collider2D* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}
}  // namespace

// The old current world is saved here before the constructor body replaces it.
PhysicsWorld::PhysicsWorld() : m_world(std::make_unique<b2World>(b2Vec2(0, -9.81f))), m_previous(g_current) {
    g_current = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally remove their bodies first; any left must not touch a freed world.
    for (b2Body* b = m_world->GetBodyList(); b; b = b->GetNext()) {
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
            if (Collider2D* c = ColliderOf(*f)) c->ForgetFixture();
        if (PhysicsBody* owner = PhysicsBody::Of(*b)) owner->Forget();
    }
    g_current = m_previous;
}

// Dereferences without a check, so callers must ask HasCurrent first.
PhysicsWorld& PhysicsWorld::Current() { return *g_current; }
bool PhysicsWorld::HasCurrent() { return g_current != nullptr; }

void PhysicsWorld::Step(float dt) {
    if (dt <= 0) return;
    SyncTransforms();
    // 8 velocity and 3 position iterations: more would make contacts stiffer and the step slower.
    m_world->Step(dt, 8, 3);
    WriteBackPoses();
}

void PhysicsWorld::SyncTransforms() {
    // Pushing poses and refitting shapes only writes to Box2D, never to a transform.
    const Transform::ReadOnlySweep sweep;
    for (b2Body* b = m_world->GetBodyList(); b; b = b->GetNext()) {
        if (PhysicsBody* owner = PhysicsBody::Of(*b)) owner->PushIfMoved();
        for (b2Fixture* f = b->GetFixtureList(); f;) {
            b2Fixture* next = f->GetNext();  // a refit replaces this fixture
            if (Collider2D* c = ColliderOf(*f)) c->SyncScale();
            f = next;
        }
    }
}

void PhysicsWorld::WriteBackPoses() {
    for (b2Body* b = m_world->GetBodyList(); b; b = b->GetNext()) {
        // Kinematic bodies pass this test too, so their velocity moves their objects; the
        // transforms of static, sleeping and disabled bodies are not written.
        if (b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
        if (PhysicsBody* owner = PhysicsBody::Of(*b)) owner->Pull();
    }
}

int PhysicsWorld::bodyCount() const { return m_world->GetBodyCount(); }

Vector2 PhysicsWorld::gravity() const {
    const b2Vec2 g = m_world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vector2 g) { m_world->SetGravity(b2Vec2(g.x, g.y)); }
