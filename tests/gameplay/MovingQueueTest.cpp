/*
 * Checks the timed moves of MovingQueue: straight, curved, delayed, replaced by another, and local
 * to a parent. A move takes its first step inside the call and one more each frame after that.
 * World moves keep isMoving set until they are over and add their time to TimeMoved, which grows
 * from move to move. ArcTween, which gives the curved path, is checked directly.
 */
#include <gtest/gtest.h>

#include "gameplay/ArcTween.h"
#include "gameplay/MovingQueue.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace {

class MovingQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        obj = GameObject::Create("mover");
        mover = obj->AddComponent<MovingQueue>();
    }
    // The world position, which differs from the local one as soon as the object has a parent.
    Vector3 pos() const { return obj->transform().position(); }
    Engine engine;
    GameObject* obj = nullptr;
    MovingQueue* mover = nullptr;
};

TEST_F(MovingQueueTest, StraightMoveArrivesOnTimeAndCountsTimeMoved) {
    mover->moveTo({3, 0, 0}, 0.5f);
    EXPECT_TRUE(mover->isMoving);
    EXPECT_NEAR(pos().x, 3.0f / 30, 1e-4);  // the first step moves at once
    // 0.5 s are 30 steps, and the first was made by the call. After 29 more the place is reached,
    // but the flag falls only in the frame after.
    engine.RunFrames(29);
    EXPECT_NEAR(pos().x, 3, 1e-4);
    EXPECT_TRUE(mover->isMoving);
    engine.Frame();
    EXPECT_FALSE(mover->isMoving);
    EXPECT_EQ(pos(), (Vector3{3, 0, 0}));
    EXPECT_NEAR(mover->TimeMoved, 0.5f, 1e-4);
}

TEST_F(MovingQueueTest, ShortOrEmptyMovesSnapAtOnce) {
    struct Case {
        const char* what;
        Vector3 destination;
        float duration;
    };
    // The object is not put back between cases, so each starts where the last one ended.
    const Case cases[] = {{"within 0.05", {0.04f, 0, 0}, 1}, {"zero duration", {2, 2, 0}, 0}, {"negative duration", {-1, 0, 0}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mover->moveTo(c.destination, c.duration, {0, 2.5f, 0});
        EXPECT_EQ(pos(), c.destination);
        EXPECT_FALSE(mover->isMoving);
    }
    // A snap takes no time, so it adds none.
    EXPECT_EQ(mover->TimeMoved, 0);
}

TEST_F(MovingQueueTest, ArcPeaksAtHalfTheDuration) {
    // A 0.2 s move with a swing of 2.5 rises 0.25 above its path at the middle.
    const Vector3 mid = ArcTween::Evaluate({0, 0, 0}, {1, 0, 0}, {0, 2.5f, 0}, 0.1f, 0.2f);
    EXPECT_NEAR(mid.x, 0.5f, 1e-5);
    EXPECT_NEAR(mid.y, 0.25f, 1e-5);
    // A long move gets the full swing of 2.5, where the move of 0.2 s gets a tenth of it.
    const Vector3 longMid = ArcTween::Evaluate({0, 0, 0}, {1, 0, 0}, {0, 2.5f, 0}, 1.5f, 3.0f);
    EXPECT_NEAR(longMid.y, 2.5f, 1e-5);
    EXPECT_NEAR(ArcTween::Evaluate({0, 0, 0}, {1, 0, 0}, {0, 2.5f, 0}, 0.2f, 0.2f).y, 0, 1e-5);
}

TEST_F(MovingQueueTest, SecondMoveStopsTheFirstAndTimeMovedKeepsGrowing) {
    mover->moveTo({6, 0, 0}, 1.0f, {}, {}, 0.25f);
    // The delay of 0.25 s is 15 frames, so after 14 nothing has moved yet.
    engine.RunFrames(14);
    EXPECT_EQ(pos().x, 0);  // still in its delay
    engine.RunFrames(16);
    const float before = mover->TimeMoved;
    const float stoppedAt = pos().x;
    EXPECT_GT(before, 0);
    // The new goal keeps x where the first move stopped, so a first move that went on would show
    // up in x.
    mover->moveTo({stoppedAt, 4, 0}, 0.5f);
    EXPECT_TRUE(mover->isMoving);
    engine.RunFrames(40);
    EXPECT_FALSE(mover->isMoving);
    EXPECT_NEAR(pos().x, stoppedAt, 1e-5);  // the first move never resumed
    EXPECT_NEAR(pos().y, 4, 1e-5);
    EXPECT_NEAR(mover->TimeMoved, before + 0.5f, 1e-3);
}

TEST_F(MovingQueueTest, LocalMoveRunsNextActionAndLeavesIsMovingAlone) {
    // Moved off the origin so that local and world positions differ: local x 1 is world x 11.
    GameObject* parent = GameObject::Create("parent");
    parent->transform().localPosition = {10, 0, 0};
    obj->transform().SetParent(&parent->transform(), false);
    bool ran = false;
    // The flag is passed as a parameter because a coroutine keeps copies of its parameters, while
    // the captures of a lambda last only as long as the lambda.
    struct Next {
        static Routine Mark(bool* flag) {
            *flag = true;
            co_return;
        }
    };
    mover->moveToLocal({1, 1, 0}, 0.1f, {}, [&ran] { return Next::Mark(&ran); });
    EXPECT_FALSE(mover->isMoving);
    // 0.1 s are six frames; the seventh leaves time for the next action to run.
    engine.RunFrames(7);
    EXPECT_TRUE(ran);
    EXPECT_EQ(obj->transform().localPosition, (Vector3{1, 1, 0}));
    EXPECT_NEAR(pos().x, 11, 1e-5);
}

}  // namespace
