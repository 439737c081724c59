#pragma once
#include "platform/physics/Collider2D.h"

/// A circle collider; its world radius is the radius times the larger of the object's world
/// scale factors.
class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D> {
public:
    /// Radius in the object's local units (default 0.5).
    float radius() const { return m_radius; }
    void SetRadius(float radius);

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vector2 scale) const override;

private:
    float m_radius = 0.5f;
};
