/*
 * Answers point and circle queries against the current physics world in two passes: Box2D finds
 * the fixtures whose bounding boxes touch a query box, then an exact shape test filters them. The
 * public methods end up in Query, which applies pending scene moves first and sorts the hits, so
 * the single-result forms just take the front one.
 */
#include "platform/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

/// Gathers the colliders of fixtures in a box that pass an exact test (a box query alone only
/// compares bounding boxes).
class Gather : public b2QueryCallback {
public:
    explicit Gather(std::function<bool(const b2Fixture&)> test) : m_test(std::move(test)) {}
    bool ReportFixture(b2Fixture* fixture) override {
        auto* c = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
        if (c && m_test(*fixture)) hits.push_back(c);
        // True keeps the query going; false would end it here, before the sort has seen the other
        // hits.
        return true;
    }
    std::vector<Collider2D*> hits;

private:
    std::function<bool(const b2Fixture&)> m_test;
};

std::vector<Collider2D*> Query(Vector2 lo, Vector2 hi, std::function<bool(const b2Fixture&)> test) {
    if (!PhysicsWorld::HasCurrent()) return {};
    PhysicsWorld& world = PhysicsWorld::Current();
    // Without this, Box2D would answer with the poses and scales of the last sync.
    world.SyncTransforms();
    b2AABB box;
    box.lowerBound.Set(lo.x, lo.y);
    box.upperBound.Set(hi.x, hi.y);
    Gather gather(std::move(test));
    world.box2d().QueryAABB(&gather, box);
    // Box2D reports in the order of its tree, so hits are put in order of object id, then of
    // component index within one object.
    std::sort(gather.hits.begin(), gather.hits.end(), [](const Collider2D* a, const Collider2D* b) {
        const uint64_t ia = a->gameObject()->id(), ib = b->gameObject()->id();
        return ia != ib ? ia < ib : a->componentIndex() < b->componentIndex();
    });
    // A member is not moved on return by itself; the move saves copying the list.
    return std::move(gather.hits);
}

// The circle already holds world coordinates, hence its identity transform. A shape such as a
// chain has several children, and one overlapping child is enough.
bool CircleOverlaps(const b2Fixture& fixture, const b2CircleShape& circle) {
    const b2Shape* shape = fixture.GetShape();
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    for (int32 child = 0; child < shape->GetChildCount(); ++child)
        if (b2TestOverlap(shape, child, &circle, 0, xf, b2Transform(b2Vec2_zero, b2Rot(0)))) return true;
    return false;
}

}  // namespace

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    const b2Vec2 p(point.x, point.y);
    const Vector2 pad(b2_epsilon, b2_epsilon);
    auto hits = Query(point - pad, point + pad, [&](const b2Fixture& f) { return f.TestPoint(p); });
    return hits.empty() ? nullptr : hits.front();
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius) {
    auto hits = OverlapCircleAll(center, radius);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius) {
    b2CircleShape circle;
    circle.m_radius = radius;
    circle.m_p.Set(center.x, center.y);
    const Vector2 extent(radius, radius);
    // Centre (2, 3) with radius 0.5 gives the box (1.5, 2.5) to (2.5, 3.5); a shape touching just
    // a corner of it is dropped by the exact test.
    return Query(center - extent, center + extent,
                 [&](const b2Fixture& f) { return CircleOverlaps(f, circle); });
}
