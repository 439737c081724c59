/*
 * Checks the aiming arithmetic on fixed angles, with no board or game objects: which side an angle
 * belongs to, where the two side shots point, how fast a shot moves and which animation the
 * thrower plays. Angles are in degrees, with 90 straight up and larger ones leaning left.
 */
#include <gtest/gtest.h>

#include "gameplay/AimMath.h"

namespace {

TEST(AimMath, AimSideIndexIncludesBothEndsOfTheUpBand) {
    const struct {
        float angle;
        int index;
    } cases[] = {{10, 3}, {84.99f, 3}, {85, 2}, {90, 2}, {105, 2}, {105.01f, 1}, {170, 1}};
    for (const auto& c : cases) EXPECT_EQ(AimMath::GetStateIndex(c.angle), c.index) << c.angle;
}

TEST(AimMath, BranchShotsFanThirtyDegreesWithinTwentyAndOneSixty) {
    // 150 + 30 = 180 is held at 160, while 150 - 30 = 120 stays; 40 - 30 = 10 is raised to 20.
    EXPECT_EQ(AimMath::GetArrow1Angle(150), 160);
    EXPECT_EQ(AimMath::GetArrow2Angle(150), 120);
    EXPECT_EQ(AimMath::GetArrow1Angle(40), 70);
    EXPECT_EQ(AimMath::GetArrow2Angle(40), 20);
}

TEST(AimMath, VelocityIsTheUnitDirectionOverTheSpeedDivisor) {
    const Vector2 up = AimMath::GetVelocity(90, 4);
    EXPECT_NEAR(up.x, 0, 1e-6);
    EXPECT_NEAR(up.y, 0.25f, 1e-6);
    const Vector2 diag = AimMath::GetVelocity(135, 4);
    EXPECT_NEAR(diag.x, -0.25f * 0.70710678f, 1e-6);
    EXPECT_NEAR(diag.y, 0.25f * 0.70710678f, 1e-6);
    EXPECT_NEAR(AimMath::AngleBetween({0, 0}, {-1, 1}), 135, 1e-4);
}

TEST(AimMath, ThrowerAnimationNamesByStateAndSide) {
    const struct {
        int state, idx;
        const char* name;
        bool loop;
    } cases[] = {{0, 1, "dung im1", true}, {1, 3, "lolang3", true}, {2, 2, "nem2", false},
                 {3, 1, "nem-lolang1", false}, {4, 2, "thua", false}, {5, 3, "thang", true}, {9, 1, "", true}};
    // State 9 has no animation: it gives an empty name and still counts as looping.
    for (const auto& c : cases) {
        const auto a = AimMath::AnimationFor(c.state, c.idx);
        EXPECT_EQ(a.name, c.name);
        EXPECT_EQ(a.loop, c.loop) << c.name;
    }
}

}  // namespace
