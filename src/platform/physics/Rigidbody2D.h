#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "platform/physics/RigidbodyType2D.h"

class b2Body;
class PhysicsBody;

/// Puts its object under physics: the body exists while the component is active and enabled,
/// carries the object's colliders, and (when dynamic or kinematic) moves the object after each
/// physics step. Moving the object's transform from game code teleports the body.
class Rigidbody2D : public Behaviour<Rigidbody2D> {
public:
    Rigidbody2D();
    /// Copies the settings; the copy gets a body of its own, at rest, when it is enabled.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    /// Dynamic (default), Kinematic or Static; can change while the body exists.
    RigidbodyType2D bodyType() const { return m_bodyType; }
    void SetBodyType(RigidbodyType2D type);
    /// Mass in kilograms, whatever the size of the colliders (default 1).
    float mass() const { return m_mass; }
    void SetMass(float mass);
    /// Multiplies the world's gravity for this body (default 1).
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    /// Linear damping per second (default 0).
    float drag() const { return m_drag; }
    void SetDrag(float drag);
    /// Angular damping per second (default 0.05).
    float angularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    /// World units per second; set before the body exists it is applied when the body is made.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// A body that is not simulated neither moves, collides nor answers queries.
    bool simulated() const { return m_simulated; }
    void SetSimulated(bool simulated);
    /// Applies a force (newtons, at the centre of mass) during the next physics step only: Box2D
    /// clears forces after every step, so a lasting force is added again every frame.
    void AddForce(Vector2 force);

    /// The Box2D body while the component is active and enabled, else null.
    b2Body* body() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// A collider on the body was added or removed: the mass is set again.
    void OnShapesChanged();

private:
    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    float m_mass = 1;
    float m_gravityScale = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    bool m_simulated = true;
    Vector2 m_velocity;
    float m_angularVelocity = 0;
    std::unique_ptr<PhysicsBody> m_body;

    void ApplySettings();
    void ApplyMass();
    void RebuildColliders();
};
