/*
 * Checks how Rigidbody2D, the colliders and the Box2D bodies behind them stay in step with the
 * scene. Dynamic bodies drive their transforms, while kinematic ones follow theirs and also move
 * them by velocity. Many tests compare body counts before and after, since a collider without a
 * rigidbody has a static body of its own and a wrong handover would leave an extra one. Motion is
 * stepped at 60 frames a second, so 60 frames make one second.
 */
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

class RigidbodyTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }

    // The position is set before the components are added, so the body can be made at the right
    // place from the start.
    GameObject* Ball(Vector3 position, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
        GameObject* obj = GameObject::Create("ball");
        obj->transform().localPosition = position;
        obj->AddComponent<Rigidbody2D>()->SetBodyType(type);
        obj->AddComponent<CircleCollider2D>();
        return obj;
    }
    // Reads Box2D's own position and not the transform, so the tests can compare the two. The
    // rigidbody must have a body at that moment.
    static Vector2 BodyPosition(const GameObject* obj) {
        const b2Vec2 p = obj->GetComponent<Rigidbody2D>()->body()->GetPosition();
        return {p.x, p.y};
    }

    Engine engine;
};

// One second of fall should cover 0.5 * 9.81 = 4.905. Box2D updates velocity before position,
// which in 60 steps gives about 4.99, and the tolerance of 0.1 allows for that.
TEST_F(RigidbodyTest, DynamicBodyFallsUnderGravityAndItsTransformFollows) {
    GameObject* ball = Ball({2, 10, 3});
    engine.RunFrames(60);
    const float t = 1.0f, g = 9.81f;
    EXPECT_NEAR(10 - ball->transform().position().y, 0.5f * g * t * t, 0.1f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().y, -g * t, 0.05f);
    EXPECT_FLOAT_EQ(ball->transform().position().y, BodyPosition(ball).y);
    EXPECT_FLOAT_EQ(ball->transform().position().x, 2);
    EXPECT_FLOAT_EQ(ball->transform().position().z, 3);  // depth is the scene's, not the body's
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndMovesItByVelocity) {
    GameObject* paddle = Ball({0, 0}, RigidbodyType2D::Kinematic);
    engine.Frame();
    // Written straight to the transform; the next frame has to carry it over to the body.
    paddle->transform().localPosition = {3, 4};
    engine.Frame();
    EXPECT_FLOAT_EQ(BodyPosition(paddle).x, 3);
    EXPECT_FLOAT_EQ(BodyPosition(paddle).y, 4);  // no gravity on a kinematic body

    // One unit a second for 60 frames moves the object from x = 3 to x = 4, and this time the body
    // moves the transform.
    paddle->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    engine.RunFrames(60);
    EXPECT_NEAR(paddle->transform().position().x, 4, 1e-3);
    EXPECT_FLOAT_EQ(paddle->transform().position().y, 4);
}

// A force of 120 on a mass of 2 accelerates by 60, which over one step of 1/60 second gives a
// velocity of 1. It must then stay there, since the force is used up by that step.
TEST_F(RigidbodyTest, ForceActsForOneStepAndMassIsTheOneSet) {
    GameObject* ball = Ball({0, 0});
    auto* rb = ball->GetComponent<Rigidbody2D>();
    // Without gravity the push is the sole influence, so the velocity can be compared exactly in
    // later frames.
    rb->SetGravityScale(0);
    rb->SetMass(2);
    // Box2D works out mass from a body's shapes when they change, so the radius is changed after
    // SetMass to show that the set value holds.
    ball->GetComponent<CircleCollider2D>()->SetRadius(3);  // a bigger shape must not change the mass
    rb->AddForce({120, 0});
    engine.Frame();
    const float afterPush = rb->velocity().x;
    EXPECT_NEAR(afterPush, 120.0f / 2 / 60, 1e-4);
    engine.RunFrames(10);
    EXPECT_FLOAT_EQ(rb->velocity().x, afterPush);
}

TEST_F(RigidbodyTest, ColliderAddedBeforeTheRigidbodyMovesOntoItsBody) {
    // Counts are compared with this starting value, so bodies the world already has do not matter.
    const int before = engine.physics().bodyCount();
    GameObject* obj = GameObject::Create("late");
    auto* circle = obj->AddComponent<CircleCollider2D>();
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    auto* rb = obj->AddComponent<Rigidbody2D>();
    // One body in total: the collider has moved onto the rigidbody's, and its former static body
    // is gone.
    EXPECT_EQ(engine.physics().bodyCount(), before + 1);
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    EXPECT_EQ(circle->fixture()->GetBody(), rb->body());

    rb->SetEnabled(false);  // the collider stays, on a static body of its own
    // The count is unchanged because one body took the place of another: the rigidbody's went and
    // a static one for the collider came.
    EXPECT_EQ(engine.physics().bodyCount(), before + 1);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), circle);
}

// A copy must share neither body nor fixture with its original. Moving the copy leaves the
// original in place, and destroying either removes just its own body.
TEST_F(RigidbodyTest, InstantiatedCopyHasItsOwnBodyAndDestroyRemovesBodies) {
    const int before = engine.physics().bodyCount();
    GameObject* original = Ball({0, 0});
    original->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    GameObject* copy = GameObject::Instantiate(original, Vector3(5, 0, 0));
    auto* copyBody = copy->GetComponent<Rigidbody2D>();
    ASSERT_NE(copyBody->body(), nullptr);
    EXPECT_NE(copyBody->body(), original->GetComponent<Rigidbody2D>()->body());
    EXPECT_EQ(copy->GetComponent<CircleCollider2D>()->fixture()->GetBody(), copyBody->body());
    EXPECT_EQ(engine.physics().bodyCount(), before + 2);
    EXPECT_FLOAT_EQ(copyBody->gravityScale(), 0);

    copyBody->SetVelocity({0, 6});
    engine.RunFrames(30);
    // A velocity of 6 for 30 frames, half a second, covers 3 units.
    EXPECT_NEAR(copy->transform().position().y, 3, 1e-3);
    EXPECT_FLOAT_EQ(original->transform().position().y, 0);

    GameObject::Destroy(original);
    // Bodies go when the destruction is carried out at the end of the frame, not at the call to
    // Destroy.
    engine.Frame();
    EXPECT_EQ(engine.physics().bodyCount(), before + 1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint(copy->transform().position().xy()), nullptr);
    GameObject::Destroy(copy);
    engine.Frame();
    EXPECT_EQ(engine.physics().bodyCount(), before);
}

TEST_F(RigidbodyTest, DeactivationRemovesTheBodyAndActivationMakesItAgainWhereTheObjectIs) {
    const int before = engine.physics().bodyCount();
    GameObject* ball = Ball({0, 0});
    ball->SetActive(false);
    EXPECT_EQ(engine.physics().bodyCount(), before);
    // Moved while no body exists, so the new body has to take its position from the transform at
    // activation. No frame runs in between to correct it later.
    ball->transform().localPosition = {7, 1};
    ball->SetActive(true);
    EXPECT_EQ(engine.physics().bodyCount(), before + 1);
    EXPECT_FLOAT_EQ(BodyPosition(ball).x, 7);
}

// The placement is handed to Clone, not set afterwards, and no frame runs before the checks. The
// shape must therefore be made at its final place and size, and once, not built first and then
// replaced beside the old one.
TEST_F(RigidbodyTest, CopyPlacedUnderAParentHasOneShapeWhereAndAsLargeAsPlacedBeforeAnyStep) {
    GameObject* parent = GameObject::Create("board");
    parent->transform().localPosition = {1, 2};
    GameObject* original = GameObject::CreateTemplate("bubble");
    original->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    original->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    struct Case {
        Vector3 local;
        float scale;
    };
    // The expected centre is the parent's (1, 2) plus the local position. The second case gives
    // (4, 1) with a radius of 0.5 * 0.5 = 0.25; its depth of -0.5 must not matter.
    const Case cases[] = {{{0, 0, 0}, 1}, {{3, -1, -0.5f}, 0.5f}, {{-2, 4, 0}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        GameObject* copy = World::Current().Clone(original, parent->transform(), {c.local, {c.scale, c.scale, 1}});
        const auto* circle = copy->GetComponent<CircleCollider2D>();
        ASSERT_NE(circle->fixture(), nullptr);
        EXPECT_EQ(circle->fixture()->GetBody(), copy->GetComponent<Rigidbody2D>()->body());
        // With no fixture after it and, by the next check, itself at the head of the body's list,
        // this fixture is the body's single one.
        EXPECT_EQ(circle->fixture()->GetNext(), nullptr);
        EXPECT_EQ(circle->fixture()->GetBody()->GetFixtureList(), circle->fixture());
        const Vector2 centre{1 + c.local.x, 2 + c.local.y};
        const float r = 0.5f * c.scale;
        // Points at 0.9 and 1.1 of the radius pin the size down from both sides. They are tested
        // on the copy's own collider, so copies from earlier cases do not interfere.
        EXPECT_TRUE(circle->OverlapPoint({centre.x + 0.9f * r, centre.y}));
        EXPECT_FALSE(circle->OverlapPoint({centre.x + 1.1f * r, centre.y}));
        EXPECT_FLOAT_EQ(copy->transform().localScale.x, c.scale);
    }
}

}  // namespace
