/*
 * Checks the supply arithmetic through plain function calls, with no board or engine behind them.
 * Colour choice, remaining count and the take-two plan are fed small sets of queue lengths and
 * slot states. The minusChange that a plan reports is the number to which the give-two check adds
 * 2.
 */
#include <gtest/gtest.h>

#include "level/BubbleIds.h"
#include "gameplay/SupplyRules.h"

namespace {

TEST(SupplyRules, ForcedColoursFollowTheQueueLengthThenTheBoard) {
    using namespace BubbleId;
    const auto board = [] { return Green; };
    const int none = SupplyRules::NO_BUBBLE;
    // A queue as long as the supply (20 of 20) forces the first colour, even over a postWaiting
    // one, and one less (19) the second. At 18 a postWaiting colour wins, and the board decides
    // when there is none.
    const struct {
        int queue, supply, postWaiting, expect;
    } cases[] = {{20, 20, none, Purple}, {19, 20, none, Pink}, {18, 20, none, Green}, {18, 20, Red, Red},
                 {20, 20, Red, Purple},
                 // after ten bought bubbles the queue can pass the forced lengths again
                 {20, 20, Yellow, Purple}};
    for (const auto& c : cases)
        EXPECT_EQ(SupplyRules::WaitingColor(c.queue, c.supply, Purple, Pink, c.postWaiting, board), c.expect)
            << c.queue;
    // A board that answers -1 has its answer passed through unchanged.
    EXPECT_EQ(SupplyRules::WaitingColor(5, 20, Blue, Blue, none, [] { return -1; }), -1);
}

TEST(SupplyRules, RemainingCountsTheQueueAndTheOccupiedSlots) {
    EXPECT_EQ(SupplyRules::Remaining(0, true, true, false), 2);
    EXPECT_EQ(SupplyRules::Remaining(7, true, false, true), 9);
}

TEST(SupplyRules, MinusTwoTakesFromTheQueueFirstThenTheSlots) {
    // With two or more queued, the slots stay untouched. With one, the queue is cleared and a
    // single slot pays, waiting before loaded. The minus is the queue's shortfall, 1 - 2 = -1 or 0
    // - 2 = -2, even when just one slot was filled.
    const struct {
        const char* what;
        int queue;
        bool waiting, loaded;
        int fromQueue;
        bool clear, takeWaiting, takeLoaded;
        int minus;
    } cases[] = {
        {"queue of five", 5, true, true, 2, false, false, false, 0},
        {"queue of two", 2, true, true, 2, false, false, false, 0},
        {"one queued, both slots", 1, true, true, 0, true, true, false, -1},
        {"one queued, only loaded", 1, false, true, 0, true, false, true, -1},
        {"empty queue", 0, true, true, 0, false, true, true, -2},
        {"empty queue, loaded only", 0, false, true, 0, false, false, true, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto plan = SupplyRules::PlanTakeTwo(c.queue, c.waiting, c.loaded);
        EXPECT_EQ(plan.fromQueueEnd, c.fromQueue);
        EXPECT_EQ(plan.clearQueue, c.clear);
        EXPECT_EQ(plan.takeWaiting, c.takeWaiting);
        EXPECT_EQ(plan.takeLoaded, c.takeLoaded);
        EXPECT_EQ(plan.minusChange, c.minus);
    }
}

// Of the sums tried, only 0 gives nothing; a sum of 1 still gives the full two.
TEST(SupplyRules, PlusTwoRepaysOnlyADeficitLeftInTheQueue) {
    EXPECT_EQ(SupplyRules::GiveTwoCount(-2 + 2), 0);  // the "-2" emptied the slots
    EXPECT_EQ(SupplyRules::GiveTwoCount(-1 + 2), 2);  // it found one queued bubble
    EXPECT_EQ(SupplyRules::GiveTwoCount(0 + 2), 2);
}

}  // namespace
