/*
 * Checks point and circle queries against colliders made directly in the scene. The queries must
 * test the true shape, with world scale and offset applied, and must see changes to transforms and
 * active state at once. No test here steps a frame, so a result that appeared only after a physics
 * step would fail.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"

namespace {

class Physics2DTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }

    static CircleCollider2D* Circle(Vector3 at, float radius, Transform* parent = nullptr) {
        GameObject* obj = GameObject::Create("circle", parent);
        obj->transform().localPosition = at;
        auto* c = obj->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        return c;
    }

    Engine engine;
};

struct PointCase {
    std::string name;
    // A function and not a finished collider, because the world is cleared before each case and
    // the collider has to be made after that.
    std::function<Collider2D*()> make;  // builds one collider
    Vector2 point;
    bool hit;
};

// The corner point (0.9, 0.9) lies in the circle's bounding box but about 1.27 from its centre,
// outside the radius of 1. Under a parent scaled by 2 the same radius reaches 2, so 1.5 is a hit.
// The offset box is tested once near its moved centre and once near its object, where it must
// miss.
TEST_F(Physics2DTest, OverlapPointTestsTheShapeNotItsBoundingBox) {
    const std::vector<PointCase> cases = {
        {"circle inside", [] { return Circle({0, 0}, 1); }, {0.5f, 0.5f}, true},
        {"circle bounding-box corner", [] { return Circle({0, 0}, 1); }, {0.9f, 0.9f}, false},
        {"circle outside", [] { return Circle({0, 0}, 1); }, {1.2f, 0}, false},
        {"circle grown by world scale",
         [] {
             GameObject* parent = GameObject::Create("parent");
             parent->transform().localScale = {2, 2, 1};
             return Circle({0, 0}, 1, &parent->transform());
         },
         {1.5f, 0}, true},
        {"box with offset, at its centre",
         [] {
             auto* b = GameObject::Create("box")->AddComponent<BoxCollider2D>();
             b->SetOffset({1, 0});
             return b;
         },
         {1.4f, 0.4f}, true},
        {"box with offset, at the object", 
         [] {
             auto* b = GameObject::Create("box")->AddComponent<BoxCollider2D>();
             b->SetOffset({1, 0});
             return b;
         },
         {0.3f, 0}, false},
    };
    for (const PointCase& c : cases) {
        // Several cases place shapes around the origin, and a collider left over from an earlier
        // case would be found ahead of the new one.
        engine.world().Clear();
        Collider2D* collider = c.make();
        EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.hit ? collider : nullptr) << c.name;
        EXPECT_EQ(collider->OverlapPoint(c.point), c.hit) << c.name;
    }
}

TEST_F(Physics2DTest, DisabledCollidersAndInactiveObjectsAreSkipped) {
    CircleCollider2D* below = Circle({0, 0}, 1);
    CircleCollider2D* above = Circle({0, 0}, 1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), below);  // the first created wins
    below->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), above);
    above->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // The other circle's object is still inactive, so this hit shows that switching a collider
    // back on is enough to make it found again.
    below->SetEnabled(true);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), below);
}

// Moves and scales objects between queries without running a frame, so an answer from stale
// positions fails.
TEST_F(Physics2DTest, QueriesSeeMovesAndScalingDoneThisFrame) {
    GameObject* board = GameObject::Create("board");
    CircleCollider2D* bubble = Circle({1, 0}, 0.5f, &board->transform());
    board->transform().localPosition = {0, -3};  // scrolling the parent carries the child
    EXPECT_EQ(Physics2D::OverlapPoint({1, -3}), bubble);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
    // The radius grows from 0.5 to 1.5, so the circle around x = 1 now reaches 2.5 and takes in
    // the point at 2.2, which lay outside before.
    bubble->transform()->localScale = {3, 3, 1};
    EXPECT_EQ(Physics2D::OverlapPoint({2.2f, -3}), bubble);
}

// Two circles touch when their centres are no further apart than the sum of their radii. The first
// query lies 1 from near, within 0.5 + 0.6, and the second lies 0.8 from far, within 0.5 + 0.35.
// The last lies about 1.06 from near, beyond 0.5 + 0.3, and must miss.
TEST_F(Physics2DTest, OverlapCircleFindsShapesTouchingTheCircleOnly) {
    CircleCollider2D* near = Circle({0, 0}, 0.5f);
    CircleCollider2D* far = Circle({3, 0}, 0.5f);
    auto* box = GameObject::Create("box")->AddComponent<BoxCollider2D>();
    box->transform()->localPosition = {0, 2};
    box->SetIsTrigger(true);  // triggers are found too

    const std::vector<Collider2D*> all = Physics2D::OverlapCircleAll({0, 1}, 0.6f);
    // Comparing vectors checks the order as well: results come in the order of creation.
    EXPECT_EQ(all, (std::vector<Collider2D*>{near, box}));
    EXPECT_EQ(Physics2D::OverlapCircle({2.2f, 0}, 0.35f), far);
    // Inside the two bounding boxes' reach but clear of both round shapes.
    EXPECT_EQ(Physics2D::OverlapCircle({0.75f, 0.75f}, 0.3f), nullptr);
}

}  // namespace
