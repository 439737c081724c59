/*
 * Feeds straight rows of dots to the trace and checks which of them show and how the line ends. A
 * small function answers for the board, so no level is needed. TraceMain walks the main line and
 * leaves its outcome in the trace's fields, which are read afterwards: stopped by a bubble, turned
 * by a wall or turned by a bumper. TraceExtension is tried separately on a line of its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gameplay/ArrowTrace.h"

namespace {

const PlayfieldWalls kWalls{-2.65f, 2.65f, 3, 0, 0.4f};

// Dots every 0.2 along a line from the origin at the given direction (the main line leaves its
// first two positions empty, as the arrow does).
std::vector<Vector2> Line(Vector2 origin, Vector2 dir, int count, float firstOffset) {
    std::vector<Vector2> dots;
    for (int i = 0; i < count; ++i) dots.push_back(origin + dir * (firstOffset + 0.2f * static_cast<float>(i)));
    return dots;
}

// Reports a hit for each point at or above y, whatever its x. The lambda copies its values, so it
// can be used after this function returns.
ArrowTrace::HitTest BubbleAbove(float y, bool bumper = false, int id = 0) {
    return [=](Vector2 p) { return p.y >= y ? ArrowTrace::Hit{true, bumper, id} : ArrowTrace::Hit{}; };
}

int CountShown(const std::vector<bool>& shown) {
    int n = 0;
    for (bool s : shown) n += s ? 1 : 0;
    return n;
}

TEST(ArrowTrace, LineStopsAtTheFirstBubbleWithoutExtension) {
    ArrowTrace trace(BubbleAbove(2.0f), kWalls);
    const auto dots = Line({0, 0}, {0, 1}, 30, 0.6f);
    const auto shown = trace.TraceMain(dots);
    EXPECT_TRUE(trace.stopped);
    EXPECT_EQ(trace.needExtend, ArrowTrace::NONE);
    for (size_t k = 0; k < dots.size(); ++k) {
        // The main line shows its odd dots: with the first at 0.6, those at 0.8, 1.2 and 1.6 show
        // before the bubble at 2.0.
        const bool expect = k % 2 == 1 && dots[k].y < 2.0f;
        EXPECT_EQ(shown[k], expect) << k;
    }
}

TEST(ArrowTrace, SideWallBelowTheTopStartsAMirroredExtension) {
    ArrowTrace trace(nullptr, kWalls);
    trace.TraceMain(Line({0, 0}, Vector2{1, 1}.Normalized(), 40, 0.6f));
    EXPECT_EQ(trace.needExtend, ArrowTrace::RIGHT_WALL);
    // At 45 degrees the line reaches the wall's x of 2.65 at about the same height, which is under
    // the top wall at 3. In the second trace the top wall is at 0.5, so the line is above it long
    // before it gets to the side.
    EXPECT_GT(trace.bounceY, 2.0f);
    EXPECT_LE(trace.bounceY, kWalls.TopWall);
    EXPECT_EQ(ArrowTrace::WallExtensionRotation(45), 135);

    ArrowTrace high(nullptr, {-2.65f, 2.65f, 0.5f, 0, 0.4f});
    high.TraceMain(Line({0, 0}, Vector2{1, 1}.Normalized(), 40, 0.6f));
    EXPECT_EQ(high.needExtend, ArrowTrace::NONE);  // above the top wall the walls are not tested
}

TEST(ArrowTrace, ExtensionShowsThreeDotsWithoutSuperAimAndEveryEvenOneWithIt) {
    const ArrowTrace open(nullptr, kWalls);
    const auto ext = Line({2.4f, 1}, Vector2{-1, 1}.Normalized(), 20, 0);
    EXPECT_EQ(CountShown(open.TraceExtension(ext, false)), 3);
    EXPECT_EQ(CountShown(open.TraceExtension(ext, true)), 10);

    const ArrowTrace blocked(BubbleAbove(1.8f), kWalls);
    const auto shown = blocked.TraceExtension(ext, true);
    // Each dot is about 0.14 higher than the last, starting at 1, so dots 0, 2 and 4 show and dot
    // 6, at about 1.85, is blocked.
    for (size_t j = 0; j < ext.size(); ++j) EXPECT_EQ(shown[j], j % 2 == 0 && (j == 0 || ext[j].y < 1.8f)) << j;
}

TEST(ArrowTrace, BumperTurnsTheLineTwoDotsBeforeItWasMet) {
    ArrowTrace trace(BubbleAbove(2.0f, true, 29), kWalls);
    const auto dots = Line({0, 0}, {0, 1}, 30, 0.6f);
    const auto shown = trace.TraceMain(dots);
    EXPECT_EQ(trace.needExtend, ArrowTrace::BUMPER);
    EXPECT_EQ(trace.bounceAngle, 90);
    size_t met = 0;
    while (dots[met].y < 2.0f) ++met;
    // If dot 7 is the first to meet the bumper, the line turns at dot 5, and dots 6 and 7 stay
    // hidden.
    EXPECT_EQ(trace.lastPoint, dots[met - 2]);
    EXPECT_FALSE(shown[met]);
    EXPECT_FALSE(shown[met - 1]);

    ArrowTrace plainBumper(BubbleAbove(2.0f, true, 31), kWalls);
    plainBumper.TraceMain(dots);
    EXPECT_EQ(plainBumper.bounceAngle, 0);
    ArrowTrace idOne(BubbleAbove(2.0f, true, 1), kWalls);
    idOne.TraceMain(dots);
    EXPECT_EQ(idOne.needExtend, ArrowTrace::NONE);  // identifier 1 only stops the line
}

TEST(ArrowTrace, BumperExtensionRotationMirrorsAcrossTheVertical) {
    // 180 - 60 gives the first result, but 120 becomes -120 and 90 becomes 60, so a plain 180 -
    // angle cannot replace the method.
    EXPECT_FLOAT_EQ(ArrowTrace::BumperExtensionRotation(60), 120);
    EXPECT_FLOAT_EQ(ArrowTrace::BumperExtensionRotation(120), -120);
    EXPECT_FLOAT_EQ(ArrowTrace::BumperExtensionRotation(90), 60);
}

}  // namespace
