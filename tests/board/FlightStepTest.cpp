/*
 * Checks the frame-by-frame flight of a shot: moving it, naming the wall it meets, bouncing it off
 * a side and letting it out through the bottom. The first tests call these steps one at a time,
 * and the last runs them together through Frame with a wall test of its own. Position and velocity
 * are passed from step to step, and a bounce changes both.
 */
#include <gtest/gtest.h>

#include "board/FlightStep.h"
#include "gameplay/AimMath.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"

namespace {

// Half the radius, 0.225, is the gap kept to a wall: a shot bounced off the right side rests at
// 2.65 - 0.225 = 2.425, and the bottom is passed below -0.225.
const PlayfieldWalls kWalls{-2.65f, 2.65f, 3, 0, 0.45f};

TEST(FlightStep, ShotAtFortyFiveBouncesOffTheRightWallAtOneThirtyFive) {
    Vector3 p{2.0f, 1.0f, -1};
    Vector2 v = AimMath::GetVelocity(45, 4);
    int code = FlightStep::FREE;
    int frames = 0;
    // The frame limit turns a wall that is never met into a failed assertion instead of an endless
    // loop.
    while (code == FlightStep::FREE && frames < 100) {
        p = FlightStep::Advance(p, v);
        code = FlightStep::TestWalls(p.xy(), kWalls);
        ++frames;
    }
    ASSERT_EQ(code, FlightStep::RIGHT);
    const float yAtWall = p.y;
    // The last step may carry the shot past the wall. The bounce pulls x back to 2.425, leaves y
    // and z alone and mirrors the direction from 45 to 135 degrees at the same speed.
    ASSERT_TRUE(FlightStep::Bounce(code, p, v, kWalls));
    EXPECT_FLOAT_EQ(p.x, kWalls.RightWall - 0.5f * kWalls.radius);
    EXPECT_EQ(p.y, yAtWall);
    EXPECT_EQ(p.z, -1);
    EXPECT_NEAR(AimMath::AngleBetween({0, 0}, v), 135, 1e-4);
    EXPECT_NEAR(v.Magnitude(), 0.25f, 1e-6);
}

TEST(FlightStep, EachFrameMovesOnePointTwoVelocities) {
    // Speed 0.25 straight up times the step factor 1.2 gives 0.3; z is carried along unchanged.
    const Vector3 p = FlightStep::Advance({0, 0, 2}, AimMath::GetVelocity(90, 4));
    EXPECT_NEAR(p.y, 0.3f, 1e-6);
    EXPECT_EQ(p.z, 2);
}

TEST(FlightStep, SideWallsComeBeforeTheTop) {
    const float top = kWalls.TopWall;
    // In the top corners both a side and the top are reached, and the side must win because it is
    // the one that bounces.
    const struct {
        Vector2 p;
        int code;
    } cases[] = {{{0, 1}, FlightStep::FREE},     {{-2.6f, 1}, FlightStep::LEFT},     {{2.6f, 1}, FlightStep::RIGHT},
                 {{0, top}, FlightStep::TOP},    {{-2.6f, top}, FlightStep::LEFT},   {{2.6f, top}, FlightStep::RIGHT}};
    for (const auto& c : cases) EXPECT_EQ(FlightStep::TestWalls(c.p, kWalls), c.code) << c.p.x << "," << c.p.y;
    EXPECT_FALSE(FlightStep::BelowBottom({0, -0.2f}, kWalls));
    EXPECT_TRUE(FlightStep::BelowBottom({0, -0.23f}, kWalls));
}

TEST(FlightStep, OnlyATurnedShotLeavesThroughTheBottom) {
    // Comes to 0 - 0.225 - 0.01 = -0.235, just past the bottom limit. A side wall still takes
    // precedence there, even for a turned shot.
    const float below = kWalls.BotWall - 0.5f * kWalls.radius - 0.01f;
    const struct {
        Vector2 p;
        bool turned;
        int code;
    } cases[] = {{{0, below}, false, FlightStep::FREE},     {{0, below}, true, FlightStep::LEFT_BOTTOM},
                 {{0, 1}, true, FlightStep::FREE},          {{-2.6f, below}, true, FlightStep::LEFT},
                 {{2.6f, below}, true, FlightStep::RIGHT}};
    for (const auto& c : cases)
        EXPECT_EQ(FlightStep::ExitCode(c.p, c.turned, kWalls), c.code) << c.p.x << "," << c.p.y << " " << c.turned;
}

TEST(FlightStep, AFrameShowsTheWallTestTheMovedShotAndBouncesWhatItNames) {
    Engine engine;
    Transform& shot = GameObject::Create("shot")->transform();
    shot.SetPosition({2.35f, 1, -1});
    Vector2 v{0.1f, 0.05f};
    std::vector<Vector3> tested;
    const auto wallTest = [&](Vector3 p) {
        EXPECT_EQ(shot.position(), p);  // the shot is already where the test looks
        tested.push_back(p);
        return FlightStep::TestWalls(p.xy(), kWalls);
    };
    Vector3 p;
    // The step takes x from 2.35 to 2.35 + 0.12 = 2.47, which is what the wall test sees. The
    // bounce then sets it to 2.425, and Frame must write that corrected place to the transform as
    // well as to p.
    EXPECT_EQ(FlightStep::Frame(shot, v, p, kWalls, wallTest), FlightStep::RIGHT);
    ASSERT_EQ(tested.size(), 1u);
    EXPECT_FLOAT_EQ(tested[0].x, 2.35f + 0.1f * FlightStep::STEP_FACTOR);
    EXPECT_FLOAT_EQ(p.x, kWalls.InnerRight());
    EXPECT_FLOAT_EQ(p.y, 1 + 0.05f * FlightStep::STEP_FACTOR);
    EXPECT_EQ(shot.position(), p);
    EXPECT_FLOAT_EQ(v.x, -0.1f);
    // A code that is not a side wall moves the shot and bounces nothing.
    EXPECT_EQ(FlightStep::Frame(shot, v, p, kWalls, [](Vector3) { return FlightStep::TOP; }), FlightStep::TOP);
    // Starting from 2.425 with the mirrored velocity, x moves 0.12 to the left, to 2.305.
    EXPECT_FLOAT_EQ(p.x, kWalls.InnerRight() - 0.1f * FlightStep::STEP_FACTOR);
    EXPECT_FLOAT_EQ(v.x, -0.1f);
    EXPECT_EQ(shot.position(), p);
}

}  // namespace
