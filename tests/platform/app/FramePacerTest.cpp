/*
 * Feeds a frame pacer made-up wake times, in seconds, and checks how many 60 Hz logic frames it
 * hands out for each. No real clock is read, so the results are repeatable. Each test calls Reset
 * with a start time first, then passes later times to TakeDueFrames, which uses up the frames it
 * reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/app/FramePacer.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Logic frames taken when the loop wakes at the given times, after a start at 0.
int FramesOver(const std::vector<double>& wakeTimes) {
    FramePacer pacer;
    pacer.Reset(0);
    int total = 0;
    for (double t : wakeTimes) total += pacer.TakeDueFrames(t);
    return total;
}

// Odd presents come late and even ones early: at 60 Hz with 0.0015 jitter the first three fall at
// -0.0015, 0.0182 and 0.0318.
std::vector<double> Presents(double hz, double seconds, double jitter) {
    std::vector<double> times;
    const int count = static_cast<int>(seconds * hz);
    for (int i = 0; i < count; ++i) times.push_back(i / hz + ((i % 2) ? jitter : -jitter));
    return times;
}

TEST(FramePacerTest, RunsSixtyLogicFramesASecondAtAnyDisplayRate) {
    struct Case {
        double hz;
        double jitter;
    } cases[] = {{60, 0}, {60, 0.0015}, {75, 0.001}, {120, 0.001}, {144, 0}, {240, 0.0005}};
    for (const Case& c : cases) {
        const int frames = FramesOver(Presents(c.hz, 10, c.jitter));
        EXPECT_NEAR(frames, 600, 1) << c.hz << " Hz, jitter " << c.jitter;
    }
}

TEST(FramePacerTest, VsyncAtSixtyGivesExactlyOneFramePerPresentDespiteJitter) {
    FramePacer pacer;
    pacer.Reset(0);
    // The gaps swing between 13.7 and 19.7 ms, and the first wake even precedes the start time,
    // yet each must yield one frame.
    for (double t : Presents(60, 2, 0.0015)) EXPECT_EQ(pacer.TakeDueFrames(t), 1) << t;
}

TEST(FramePacerTest, AStallCatchesUpABoundedNumberOfFramesThenDropsTheRest) {
    FramePacer pacer(kFrame, 3);
    pacer.Reset(0);
    EXPECT_EQ(pacer.TakeDueFrames(0), 1);
    // Two seconds owe 120 frames, but the limit of 3 given to the constructor caps the call.
    EXPECT_EQ(pacer.TakeDueFrames(2.0), 3);
    // The backlog is gone: the next frame is a full period after the stall ended.
    EXPECT_EQ(pacer.TakeDueFrames(2.0 + kFrame / 2), 0);
    EXPECT_EQ(pacer.TakeDueFrames(2.0 + kFrame), 1);
}

TEST(FramePacerTest, SaysHowLongToSleepUntilTheNextFrame) {
    FramePacer pacer;
    pacer.Reset(1.0);
    EXPECT_EQ(pacer.SecondsUntilNext(1.0), 0);
    ASSERT_EQ(pacer.TakeDueFrames(1.0), 1);
    const double wait = pacer.SecondsUntilNext(1.0);
    EXPECT_GT(wait, kFrame * 0.8);
    EXPECT_LE(wait, kFrame);
    EXPECT_EQ(pacer.TakeDueFrames(1.0 + wait), 1);
    // A frame long overdue gives zero, not a negative wait.
    EXPECT_EQ(pacer.SecondsUntilNext(5.0), 0);
}

}  // namespace
