/*
 * Mirrors the pose of one scene object into a Box2D body and back. The constructor places the body
 * at the object's pose, PushIfMoved carries scene moves to it and Pull carries simulated motion to
 * the scene. Each exchange records the pose, and a difference from that record is what counts as a
 * move by the scene. Angles are degrees in the transform and radians in Box2D.
 */
#include "platform/physics/PhysicsBody.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
constexpr float kPoseEpsilon = 1e-6f;

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: break;
    }
    return b2_staticBody;
}
}  // namespace

PhysicsBody::PhysicsBody(Transform& transform, RigidbodyType2D type) : m_transform(&transform) {
    // With no world m_body stays null, which the other methods test before touching Box2D.
    if (!PhysicsWorld::HasCurrent()) return;
    m_world = &PhysicsWorld::Current();
    RememberPose();
    b2BodyDef def;
    def.type = ToBox2D(type);
    def.position.Set(m_syncedPosition.x, m_syncedPosition.y);
    def.angle = m_syncedRotation * Mathf::Deg2Rad;
    // Of reads this pointer back, so the object must keep its address while the body lives.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_body = m_world->box2d().CreateBody(&def);
}

PhysicsBody::~PhysicsBody() {
    if (m_body) m_world->box2d().DestroyBody(m_body);
}

PhysicsBody* PhysicsBody::Of(const b2Body& body) {
    return reinterpret_cast<PhysicsBody*>(const_cast<b2Body&>(body).GetUserData().pointer);
}

void PhysicsBody::SetType(RigidbodyType2D type) {
    if (m_body) m_body->SetType(ToBox2D(type));
}

void PhysicsBody::RememberPose() {
    m_syncedPosition = m_transform->position().xy();
    m_syncedRotation = m_transform->rotation();
}

void PhysicsBody::PushIfMoved() {
    if (!m_body) return;
    const Vector2 position = m_transform->position().xy();
    const float rotation = m_transform->rotation();
    // Compares squared lengths to avoid a square root. A smaller change leaves the record as it
    // is, so slow drift adds up until it is pushed.
    if ((position - m_syncedPosition).SqrMagnitude() <= kPoseEpsilon * kPoseEpsilon &&
        std::fabs(rotation - m_syncedRotation) <= kPoseEpsilon)
        return;
    m_body->SetTransform(b2Vec2(position.x, position.y), rotation * Mathf::Deg2Rad);
    // SetTransform does not wake a body; one asleep on the ground and lifted would otherwise hang
    // in the air.
    if (m_body->GetType() != b2_staticBody) m_body->SetAwake(true);
    m_syncedPosition = position;
    m_syncedRotation = rotation;
}

void PhysicsBody::Pull() {
    if (!m_body) return;
    const b2Vec2 p = m_body->GetPosition();
    m_transform->SetPosition(Vector3(p.x, p.y, m_transform->position().z));
    m_transform->SetRotation(m_body->GetAngle() * Mathf::Rad2Deg);
    RememberPose();  // the pose as the transform holds it, so rounding never reads as a move
}

// With m_body null the destructor skips DestroyBody, which would reach into a freed world.
void PhysicsBody::Forget() {
    m_body = nullptr;
    m_world = nullptr;
}
