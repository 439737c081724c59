/*
 * Pins the scoring arithmetic with small tables of inputs and results: points per bubble, star
 * flags, the star bar and the score text. The rules are called directly with plain values, so no
 * scene or store is set up.
 */
#include <gtest/gtest.h>

#include "gameplay/ScoreRules.h"

namespace {

// Ten points times the run of popping shots, capped at 7, so shot 8 still gives 70. A kit adds
// 500: the fourth shot gives 40 or 540.
TEST(ScoreRules, PoppedBubbleEarnsTenPerConsecutiveScoringShotUpToSeventy) {
    // {consecutive popping shots, ordinary, kit}
    const int cases[][3] = {{1, 10, 510}, {2, 20, 520}, {4, 40, 540}, {7, 70, 570}, {8, 70, 570}, {30, 70, 570}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreRules::PopPoint(c[0], false), c[1]) << c[0];
        EXPECT_EQ(ScoreRules::PopPoint(c[0], true), c[2]) << c[0];
    }
}

// The value is 20 plus 40 per shot, so 3 gives 140. A kit adds 490 here, not 500: 140 becomes 630.
TEST(ScoreRules, DroppedBubbleEarnsFortyPerDroppingShot) {
    const int cases[][3] = {{0, 20, 510}, {1, 60, 550}, {3, 140, 630}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScoreRules::DropPoint(c[0], false), c[1]) << c[0];
        EXPECT_EQ(ScoreRules::DropPoint(c[0], true), c[2]) << c[0];
    }
}

// The share of the top target is mapped to -50 to 50: 1000 of 4000 is 25 percent, and 25 - 50 is
// -25.
TEST(ScoreRules, StarFlagsStandAtTheirShareOfTheThreeStarScore) {
    EXPECT_FLOAT_EQ(ScoreRules::StarFlagPosition(1000, 4000), -25);
    EXPECT_FLOAT_EQ(ScoreRules::StarFlagPosition(2000, 4000), 0);
    EXPECT_FLOAT_EQ(ScoreRules::StarFlagPosition(4000, 4000), 50);
}

TEST(ScoreRules, StarBarRunsAheadOfTheScoreAndStopsAtFull) {
    // A full score is divided by 1.072 and gets a lead of 0.055, about 0.988. At 5000 of 4000 the
    // sum passes 1 and is cut to 1, while a score of 0 gets no lead.
    EXPECT_NEAR(ScoreRules::NextStarBarTarget(0, 4000, 4000, true), 1 / 1.072f + 0.055f, 1e-5);
    EXPECT_EQ(ScoreRules::NextStarBarTarget(0, 0, 4000, true), 0);
    EXPECT_EQ(ScoreRules::NextStarBarTarget(0, 5000, 4000, true), 1);
    EXPECT_NEAR(ScoreRules::NextStarBarTarget(0.5f, 100, 4000, false), 0.555f, 1e-5);  // endless keeps it
    EXPECT_EQ(ScoreRules::NextStarBarTarget(0, 0, 0, true), 0);  // no targets: no bar, no NaN
}

// One call names one star at most: 5000 passes all three targets but gives index 0 first, and 1
// once that is lit. -1 means nothing to light.
TEST(ScoreRules, StarsLightLowestFirstOnlyOnceReached) {
    const int targets[3] = {1000, 2000, 4000};
    const bool none[3] = {false, false, false};
    const bool first[3] = {true, false, false};
    const bool all[3] = {true, true, true};
    EXPECT_EQ(ScoreRules::StarToLight(999, targets, none), -1);
    EXPECT_EQ(ScoreRules::StarToLight(5000, targets, none), 0);
    EXPECT_EQ(ScoreRules::StarToLight(5000, targets, first), 1);
    EXPECT_EQ(ScoreRules::StarToLight(1500, targets, first), -1);
    EXPECT_EQ(ScoreRules::StarToLight(5000, targets, all), -1);
}

}  // namespace

namespace {

TEST(ScoreRules, ScoresReadWithThousandsSeparators) {
    const struct {
        int score;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {123456, "123,456"}, {1234567, "1,234,567"}, {-4500, "-4,500"}};
    for (const auto& c : cases) EXPECT_EQ(ScoreRules::FormatScore(c.score), c.text);
}

}  // namespace
