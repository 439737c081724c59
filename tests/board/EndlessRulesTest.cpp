/*
 * Pins how endless play gets harder as the score grows: how many shots pass before a new row,
 * which colours are in play, and what a random row made from them looks like. Expected values are
 * built from the constants of EndlessRules, so retuning a constant moves the tested boundaries
 * with it. The richest palette feeds the row test, which checks rows cell by cell and then by
 * statistics over many rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/EndlessRules.h"
#include "level/BubbleIds.h"
#include "platform/core/Random.h"

namespace {

using R = EndlessRules;

TEST(EndlessRulesTest, RowsComeSoonerAsTheScoreGrowsDownToAFloor) {
    struct Case {
        int score;
        int shots;
    };
    // Each full SCORE_PER_STEP takes one shot off, so three steps and 10 points count as three.
    // The sixth case lands exactly on the floor, the last goes far past it, and a negative score
    // is treated like zero.
    const Case cases[] = {
        {-40, R::FIRST_SHOTS_PER_ROW},
        {0, R::FIRST_SHOTS_PER_ROW},
        {R::SCORE_PER_STEP - 1, R::FIRST_SHOTS_PER_ROW},
        {R::SCORE_PER_STEP, R::FIRST_SHOTS_PER_ROW - 1},
        {3 * R::SCORE_PER_STEP + 10, R::FIRST_SHOTS_PER_ROW - 3},
        {(R::FIRST_SHOTS_PER_ROW - R::FEWEST_SHOTS_PER_ROW) * R::SCORE_PER_STEP, R::FEWEST_SHOTS_PER_ROW},
        {1000 * R::SCORE_PER_STEP, R::FEWEST_SHOTS_PER_ROW},
    };
    for (const Case& c : cases) EXPECT_EQ(R::ShotsPerRow(c.score), c.shots) << "score " << c.score;
    // Never rising: a better score never gives the player more time.
    for (int score = 0; score < 40 * R::SCORE_PER_STEP; score += 97)
        EXPECT_LE(R::ShotsPerRow(score + 97), R::ShotsPerRow(score)) << score;
}

TEST(EndlessRulesTest, ThePaletteGainsPurpleThenPinkWithTheScore) {
    using namespace BubbleId;
    const std::vector<int> four = {Blue, Red, Yellow, Green};
    struct Case {
        int score;
        std::vector<int> extra;
    };
    const Case cases[] = {
        {0, {}},
        {R::FIFTH_COLOUR_SCORE - 1, {}},
        {R::FIFTH_COLOUR_SCORE, {Purple}},
        {R::SIXTH_COLOUR_SCORE - 1, {Purple}},
        {R::SIXTH_COLOUR_SCORE, {Purple, Pink}},
    };
    for (const Case& c : cases) {
        // Vectors compare in order, so the extra colours must follow the four basic ones, purple
        // before pink.
        std::vector<int> expected = four;
        expected.insert(expected.end(), c.extra.begin(), c.extra.end());
        EXPECT_EQ(R::Palette(c.score), expected) << "score " << c.score;
    }
}

TEST(EndlessRulesTest, ARowIsDrawnFromThePaletteWithGroupsInIt) {
    // A fixed seed repeats the same draws on each run, which keeps the statistical checks below
    // from failing by chance.
    Random::InitState(11);
    const std::vector<int> palette = R::Palette(R::SIXTH_COLOUR_SCORE);
    std::set<int> seen;
    int pairs = 0, samePairs = 0;
    for (int i = 0; i < 300; ++i) {
        const int cells = i % 2 == 0 ? 12 : 11;
        const std::vector<int> row = R::MakeRow(cells, palette);
        ASSERT_EQ(static_cast<int>(row.size()), cells);
        for (size_t x = 0; x < row.size(); ++x) {
            EXPECT_NE(std::find(palette.begin(), palette.end(), row[x]), palette.end()) << row[x];
            seen.insert(row[x]);
            // The first cell has no left neighbour: 150 rows of 12 and 150 of 11 give 150 × 11 +
            // 150 × 10 = 3150 pairs, enough for the 0.05 tolerance.
            if (x == 0) continue;
            ++pairs;
            samePairs += row[x] == row[x - 1] ? 1 : 0;
        }
    }
    EXPECT_EQ(seen.size(), palette.size()) << "every colour of the palette comes up";
    // Copying the left neighbour, plus drawing its colour anyway, makes neighbours match more
    // often than drawing alone would (1 in 6).
    const float expected = R::SAME_AS_LEFT_CHANCE + (1 - R::SAME_AS_LEFT_CHANCE) / static_cast<float>(palette.size());
    EXPECT_NEAR(static_cast<float>(samePairs) / static_cast<float>(pairs), expected, 0.05f);
    EXPECT_TRUE(R::MakeRow(12, {}).empty()) << "no colours, no row";
}

}  // namespace
