#pragma once
#include "platform/core/Vector2.h"
#include "platform/physics/RigidbodyType2D.h"

class b2Body;
class PhysicsWorld;
class Transform;

/// A Box2D body that follows one scene object. It remembers the pose it last exchanged with the
/// object, so a move made by game code (or by a parent) is noticed and pushed to the body.
class PhysicsBody {
public:
    /// Creates the body at the object's world pose in the current physics world (no body when
    /// there is none).
    PhysicsBody(Transform& transform, RigidbodyType2D type);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    /// The Box2D body, or null when no physics world existed (or it went away first).
    b2Body* body() const { return m_body; }
    Transform& transform() const { return *m_transform; }
    void SetType(RigidbodyType2D type);
    /// Teleports the body to its object's world pose when the object moved since the last sync.
    void PushIfMoved();
    /// Writes the body's world pose to its object (depth and scale stay).
    void Pull();
    /// The physics world is going away before this body: forget the body without touching it.
    void Forget();

    static PhysicsBody* Of(const b2Body& body);

private:
    PhysicsWorld* m_world = nullptr;
    b2Body* m_body = nullptr;
    Transform* m_transform;
    Vector2 m_syncedPosition;
    float m_syncedRotation = 0;

    void RememberPose();
};
