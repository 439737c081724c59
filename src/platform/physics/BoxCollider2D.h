#pragma once
#include "platform/physics/Collider2D.h"

/// A box collider aligned with its object; its world size is the size times the object's world
/// scale.
class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
public:
    /// Full width and height in the object's local units (default 1 x 1).
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size);

protected:
    b2Fixture* CreateFixture(b2Body& body, b2FixtureDef& def, Vector2 scale) const override;

private:
    Vector2 m_size{1, 1};
};
