/*
 * Builds a circle fixture from the local radius, offset and world scale.
 */
#include "platform/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

void CircleCollider2D::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, Vector2 scale) const {
    b2CircleShape shape;
    // Radius 0.5 at scale (2, -3) gives 1.5; b2_linearSlop is the floor, so a zero scale still
    // leaves a tiny circle.
    shape.m_radius = std::max(m_radius * std::max(std::fabs(scale.x), std::fabs(scale.y)), b2_linearSlop);
    shape.m_p.Set(offset().x * scale.x, offset().y * scale.y);
    def.shape = &shape;
    return body.CreateFixture(&def);
}
