#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

namespace {
PhysicsWorld* g_current = nullptr;
}

PhysicsWorld::PhysicsWorld() : m_world(std::make_unique<b2World>(b2Vec2(0, -9.81f))), m_previous(g_current) {
    g_current = this;
}

PhysicsWorld::~PhysicsWorld() { g_current = m_previous; }

PhysicsWorld& PhysicsWorld::Current() { return *g_current; }
bool PhysicsWorld::HasCurrent() { return g_current != nullptr; }

void PhysicsWorld::Step(float dt) {
    if (dt <= 0) return;
    m_world->Step(dt, 8, 3);
}

Vector2 PhysicsWorld::gravity() const {
    const b2Vec2 g = m_world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vector2 g) { m_world->SetGravity(b2Vec2(g.x, g.y)); }
