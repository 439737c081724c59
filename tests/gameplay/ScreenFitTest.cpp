/*
 * Checks the field measures worked out from screen size, camera half height, wall margin and an
 * optional cap on the bubble pitch. The first test lets the width decide, the second lets a cap
 * narrow the field, and the last covers a screen height of zero.
 */
#include <gtest/gtest.h>

#include <limits>

#include "gameplay/ScreenFit.h"

namespace {

TEST(ScreenFit, TwelveBubblesSpanTheVisibleWidthOnEveryPortraitAspect) {
    const struct {
        const char* what;
        int w, h;
    } cases[] = {{"9:16", 1080, 1920}, {"9:19.5", 1080, 2340}, {"9:21", 1080, 2520}, {"3:4", 1536, 2048}, {"480x800", 480, 800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const float ortho = 5;
        // For 1080 by 1920 the half width is 0.5625 * 5 = 2.8125, the pitch 5.625 / 12 = 0.46875
        // and the right wall 2.7625.
        const ScreenFit fit = ScreenFit::For(c.w, c.h, ortho, 0.05f);
        const float halfWidth = static_cast<float>(c.w) / static_cast<float>(c.h) * ortho;
        EXPECT_FLOAT_EQ(fit.halfWidth, halfWidth);
        EXPECT_FLOAT_EQ(fit.LeftWall, -fit.RightWall);
        EXPECT_FLOAT_EQ(fit.RightWall, halfWidth - 0.05f);
        // Twelve times BUBBLE_RADIUS fills the full width, so despite its name it serves as the
        // column pitch.
        EXPECT_NEAR(12 * fit.BUBBLE_RADIUS, 2 * halfWidth, 1e-5);
        EXPECT_NEAR(fit.BUBBLE_SCALE * 0.6f, fit.BUBBLE_RADIUS, 1e-6);
        EXPECT_NEAR(fit.BUBBLE_COLLIDE_RADIUS, fit.BUBBLE_RADIUS - 0.14f, 1e-6);
        // the outer columns' centres lie inside the walls
        EXPECT_LT(fit.LeftWall, -halfWidth + fit.BUBBLE_RADIUS / 2);
        EXPECT_GT(fit.BUBBLE_COLLIDE_RADIUS, 0);
    }
}

// The width alone gives 7.5 / 12 = 0.625. A cap of 0.5 wins and puts the right wall at 6 * 0.5 -
// 0.05 = 2.95, while halfWidth stays 3.75. A larger or infinite cap changes nothing.
TEST(ScreenFit, ACappedPitchCentresANarrowerFieldWithItsWallsInsideTheScreen) {
    const struct {
        const char* what;
        float cap;
        float radius;  // expected
    } cases[] = {{"cap under the width's pitch", 0.5f, 0.5f},
                 {"cap over it", 0.8f, 0.625f},
                 {"no cap", std::numeric_limits<float>::infinity(), 0.625f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenFit fit = ScreenFit::For(1536, 2048, 5, 0.05f, c.cap);  // 3:4, 7.5 units across
        EXPECT_FLOAT_EQ(fit.halfWidth, 3.75f);
        EXPECT_FLOAT_EQ(fit.BUBBLE_RADIUS, c.radius);
        EXPECT_FLOAT_EQ(fit.RightWall, 6 * c.radius - 0.05f);
        EXPECT_FLOAT_EQ(fit.LeftWall, -fit.RightWall);
        EXPECT_NEAR(fit.BUBBLE_SCALE * 0.6f, c.radius, 1e-6);
        EXPECT_NEAR(fit.BUBBLE_COLLIDE_RADIUS, c.radius - 0.14f, 1e-6);
    }
}

TEST(ScreenFit, ZeroHeightDoesNotDivideByZero) {
    const ScreenFit fit = ScreenFit::For(100, 0, 5, 0.1f);
    // 500 is 100 * 5, the result for a height of 1.
    EXPECT_FLOAT_EQ(fit.halfWidth, 500);
}

}  // namespace
