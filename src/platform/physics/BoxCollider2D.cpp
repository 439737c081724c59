/*
 * Builds a Box2D box fixture from the local size, the offset and the world scale; a size change
 * refits an existing shape.
 */
#include "platform/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

void BoxCollider2D::SetSize(Vector2 size) {
    m_size = size;
    ShapeChanged();
}

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, b2FixtureDef& def, Vector2 scale) const {
    // Box2D rejects degenerate polygons; a box squashed to nothing keeps a sliver instead.
    const float halfWidth = std::max(std::fabs(m_size.x * scale.x) / 2, b2_linearSlop);
    const float halfHeight = std::max(std::fabs(m_size.y * scale.y) / 2, b2_linearSlop);
    b2PolygonShape shape;
    // SetAsBox takes half extents: size 2 x 1 at scale (-3, 1) gives 3 and 0.5. The offset keeps
    // the scale's sign, so a mirrored object mirrors its box's position.
    shape.SetAsBox(halfWidth, halfHeight, b2Vec2(offset().x * scale.x, offset().y * scale.y), 0);
    def.shape = &shape;
    return body.CreateFixture(&def);
}
