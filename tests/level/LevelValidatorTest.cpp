/*
 * Pins what LevelValidator::Check reports for a level record: refusals, which make Refused() true,
 * and warnings, which are kept in a list of their own. The tests start from one sound record and
 * spoil only the part they examine, so a finding can be put down to that change. The bounds test
 * takes its limits from the validator's constants and so moves with them.
 */
#include <gtest/gtest.h>

#include "level/BubbleIds.h"
#include "level/LevelValidator.h"
#include "level/MapData.h"

namespace {

using namespace BubbleId;
using namespace BubbleSubtype;

// A small sound level: ascending stars, one kit, a lantern, a supply of 20.
MapData Sound() {
    MapData level;
    level.targets = {100, 200, 300};
    level.moves = 20;
    level.bombFill = 0.2f;
    // Column, row, identifier, subtype and a last value left at -1. The target and mapSizeY below
    // match this list: one Kit, highest row 2.
    level.bubbleData = {{0, 2, Red, None, -1}, {1, 2, Blue, Kit, -1}, {2, 1, Green, None, -1}};
    level.target = 1;
    level.mapSizeY = 2;
    return level;
}

TEST(LevelValidatorTest, ASoundLevelHasNoFinding) {
    const LevelValidator::Report report = LevelValidator::Check(Sound());
    EXPECT_FALSE(report.Refused());
    EXPECT_TRUE(report.warnings.empty());
}

// Records built by code have had no reader to check their cells: the validator finds them too.
TEST(LevelValidatorTest, CellsOffTheGridAreOneRefusalCountingTheRest) {
    MapData level = Sound();
    // Three bad cells must fold into one refusal: the first supplies the value 12, the other two
    // only the count.
    level.bubbleData.push_back({12, 0, Red, None, -1});
    level.bubbleData.push_back({3, 5000, Red, None, -1});
    level.bubbleData.push_back({-1, -1, Red, None, -1});
    const LevelValidator::Report report = LevelValidator::Check(level);
    ASSERT_EQ(report.refusals.size(), 1u);
    EXPECT_EQ(report.refusals[0].key, "Level/Bubble/@grid_x");
    EXPECT_EQ(report.refusals[0].value, "12");
    EXPECT_NE(report.refusals[0].problem.find("(and 2 more)"), std::string::npos) << report.refusals[0].problem;
    const std::string line = LevelValidator::Line("levels/json/Level_1_1", report.refusals[0], true);
    // A find result of 0 pins the text as the start of the line and leaves the wording after the
    // cell free.
    EXPECT_EQ(line.find("level file levels/json/Level_1_1: key Level/Bubble/@grid_x = 12: cell (12, 0)"), 0u) << line;
}

TEST(LevelValidatorTest, BoundsOfRowsAndSupply) {
    const struct {
        int row, moves;
        bool refused;
    } cases[] = {{LevelValidator::MAX_ROW, LevelValidator::MAX_MOVES, false}, {-LevelValidator::MAX_ROW, 1, false},
                 {LevelValidator::MAX_ROW + 1, 20, true},                      {-LevelValidator::MAX_ROW - 1, 20, true},
                 {0, LevelValidator::MAX_MOVES + 1, true},                     {0, 0, true}};
    for (const auto& c : cases) {
        MapData level = Sound();
        level.bubbleData[2][1] = c.row;
        level.moves = c.moves;
        EXPECT_EQ(LevelValidator::Check(level).Refused(), c.refused) << c.row << " " << c.moves;
    }
    EXPECT_TRUE(LevelValidator::RowProblem(LevelValidator::MAX_ROW).empty());
    // The smallest int is written as a subtraction because 2147483648 does not fit an int.
    // Negating it would overflow, so a check by magnitude must cope with it.
    EXPECT_FALSE(LevelValidator::RowProblem(-2147483647 - 1).empty());
    EXPECT_FALSE(LevelValidator::ColumnProblem(LevelValidator::COLUMNS).empty());
}

TEST(LevelValidatorTest, ManyUnusedSubtypesAreNamedAFewAtATime) {
    MapData level = Sound();
    // The remainder keeps columns within 0 to 11. These are 300 different subtypes: three get a
    // warning each and the fourth warning stands for the other 297.
    for (int subtype = 100; subtype < 400; ++subtype) level.bubbleData.push_back({subtype % 12, 0, Red, subtype, -1});
    const LevelValidator::Report report = LevelValidator::Check(level);
    ASSERT_EQ(report.warnings.size(), 4u);
    EXPECT_EQ(report.warnings[0].value, "100");
    EXPECT_NE(report.warnings[3].problem.find("297 more"), std::string::npos) << report.warnings[3].problem;
}

}  // namespace
