/*
 * Checks the batch tool for bot plays at the points where its parts hand data to each other. A
 * play travels as one text line, so BotResult must write and read that line without loss and
 * refuse other output. Level arguments become a first and last level, Split cuts the plan into
 * chunks of consecutive seeds for one level, and Summarise folds the results into per-level
 * numbers that Table and Csv print. ChildRun is tried with real shell commands and must return
 * their outputs in the order given.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "botbatch/BotBatch.h"
#include "bot/BotResult.h"
#include "botbatch/ChildRun.h"

namespace {

// The round trip compares the two lines as text, which covers the printed fields at once; the
// separate checks on won, seed and lanterns would still catch a field that is missing from the
// line altogether.
TEST(BotResultTest, LineReadsBackAndOtherLinesDoNot) {
    // The seed does not fit in 32 bits, so a parser that narrows it fails here. The initialiser
    // follows the field order of the struct, where lanterns comes after the wall time, while the
    // line prints lanterns before it.
    const BotResult r{7, 12345678901ULL, true, 4200, 2, 11, 9, 2400, 0.25, 3};
    const auto back = BotResult::Parse(r.Line());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Line(), r.Line());
    EXPECT_TRUE(back->won);
    EXPECT_EQ(back->seed, r.seed);
    EXPECT_EQ(back->lanterns, 3);
    // Each refusal has its own cause: an empty line, other program output, an outcome that is
    // neither won nor lost, a level that is no number, a missing lanterns field, and a line cut
    // off after the shots.
    for (const char* other : {"", "kitrescue: 60 frames, 1 rendered, 0 placeholders", "bot level 1 seed 2 drawn",
                              "bot level x seed 2 won score 1 stars 0 shots 1 supply 0 frames 1 lanterns 0 wall 0.1",
                              "bot level 1 seed 2 won score 1 stars 0 shots 1 supply 0 frames 1 wall 0.1",
                              "bot level 1 seed 2 won score 1 stars 0 shots 1"})
        EXPECT_FALSE(BotResult::Parse(other)) << other;
}

// The boosters field is optional in the line, so its presence has to carry boostersCounted:
// "boosters 0" means counted and none used, while no field means not counted.
TEST(BotResultTest, BoostersAreInTheLineOnlyWhenCountedAndReadBack) {
    struct Case {
        bool counted;
        // With counted false, the 4 is left out of the line and so reads back as 0.
        int boosters;
        const char* expected;  // the line without the wall time
    };
    const Case cases[] = {
        {false, 0, "bot level 7 seed 3 won score 4200 stars 2 shots 11 supply 9 frames 2400 lanterns 3"},
        {false, 4, "bot level 7 seed 3 won score 4200 stars 2 shots 11 supply 9 frames 2400 lanterns 3"},
        {true, 0, "bot level 7 seed 3 won score 4200 stars 2 shots 11 supply 9 frames 2400 lanterns 3 boosters 0"},
        {true, 2, "bot level 7 seed 3 won score 4200 stars 2 shots 11 supply 9 frames 2400 lanterns 3 boosters 2"},
    };
    for (const Case& c : cases) {
        BotResult r{7, 3, true, 4200, 2, 11, 9, 2400, 0.25, 3};
        r.boostersCounted = c.counted;
        r.boosters = c.boosters;
        const std::string line = r.Line();
        EXPECT_EQ(line, std::string(c.expected) + " wall 0.250");
        const auto back = BotResult::Parse(line);
        ASSERT_TRUE(back) << line;
        EXPECT_EQ(back->boostersCounted, c.counted) << line;
        EXPECT_EQ(back->boosters, c.counted ? c.boosters : 0) << line;
        // Exact comparison works because 0.25 has an exact binary form and three printed decimals
        // keep all of it.
        EXPECT_EQ(back->wallSeconds, 0.25) << line;
    }
    // The optional field must still be well formed: a name without a number, a line that ends
    // before the wall time and an unknown name in that place are all refused.
    for (const char* other : {"bot level 1 seed 2 won score 1 stars 0 shots 1 supply 0 frames 1 lanterns 0 boosters wall 0.1",
                              "bot level 1 seed 2 won score 1 stars 0 shots 1 supply 0 frames 1 lanterns 0 boosters 2",
                              "bot level 1 seed 2 won score 1 stars 0 shots 1 supply 0 frames 1 lanterns 0 kits 2 wall 0.1"})
        EXPECT_FALSE(BotResult::Parse(other)) << other;
}

TEST(BotBatchTest, LevelRanges) {
    struct Case {
        const char* text;
        bool ok;
        int first, last;
    };
    // A single number gives both ends of the range, and equal ends are allowed. Reversed ends,
    // level 0, a missing or non-numeric end and trailing characters are refused; for those the
    // output values are not checked.
    for (const Case& c : {Case{"1-10", true, 1, 10}, Case{"4", true, 4, 4}, Case{"3-3", true, 3, 3},
                          Case{"10-1", false, 0, 0}, Case{"0-2", false, 0, 0}, Case{"1-", false, 0, 0},
                          Case{"a-b", false, 0, 0}, Case{"1-2x", false, 0, 0}}) {
        int first = 0, last = 0;
        EXPECT_EQ(BotBatch::ParseLevels(c.text, first, last), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(first, c.first) << c.text;
            EXPECT_EQ(last, c.last) << c.text;
        }
    }
}

TEST(BotBatchTest, LevelRangeRefusalsSayWhatIsWrong) {
    struct Case {
        const char* text;
        const char* reason;  // empty: read
    };
    // ReadLevels reports success as an empty string. "1-5" is well formed but passes the highest
    // level, 4, so its refusal names the levels that exist, whereas "5-1" is refused for its
    // order.
    for (const Case& c : {Case{"1-4", ""}, Case{"4", ""}, Case{"5-1", "--levels A-B: A must not exceed B, not \"5-1\""},
                          Case{"1-5", "--levels 1-5: not every level exists; the levels are 1-4"},
                          Case{"0-2", "--levels 0-2: not every level exists; the levels are 1-4"},
                          Case{"x", "--levels wants A-B (or one level N), not \"x\""}}) {
        int first = 0, last = 0;
        const std::string reason = BotBatch::ReadLevels(c.text, 4, "1-4", first, last);
        // Only the start of the message is compared, so more text may follow. For an accepted
        // range the expected prefix has length 0 and matches anything, which is why the next check
        // on emptiness is needed.
        EXPECT_EQ(reason.substr(0, std::strlen(c.reason)), c.reason) << c.text;
        EXPECT_EQ(reason.empty(), c.reason[0] == '\0') << c.text << ": " << reason;
    }
}

TEST(BotBatchTest, SummaryPerLevelCountsWinsShotsAndScorePercentiles) {
    std::vector<BotResult> results;
    auto add = [&results](int level, bool won, int shots, int score, int lanterns) {
        BotResult r;
        r.level = level;
        r.won = won;
        r.shots = shots;
        r.score = score;
        r.lanterns = lanterns;
        results.push_back(r);
    };
    // wins with 1..4 shots, the first and the third with lanterns; a loss with lanterns too
    for (int i = 1; i <= 10; ++i) add(2, i <= 4, i, 100 * i, i == 1 || i == 3 || i == 9 ? i : 0);
    // Level 1 is added last but expected first, so the summary must order by level and not by
    // arrival.
    add(1, false, 30, 50, 2);
    const auto stats = BotBatch::Summarise(results);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0].level, 1);
    EXPECT_EQ(stats[0].wins, 0);
    // Without a win there are no shots to take a median of, and the value stays 0.
    EXPECT_EQ(stats[0].medianShotsToWin, 0);
    EXPECT_EQ(stats[1].runs, 10);
    EXPECT_EQ(stats[1].wins, 4);
    // Only wins count here: shots 1, 2, 3 and 4 give (2 + 3) / 2 = 2.5. The losses with 5 to 10
    // shots must not shift it.
    EXPECT_DOUBLE_EQ(stats[1].medianShotsToWin, 2.5);
    // The scores are 100 to 1000 in steps of 100. The percentiles are actual scores and not
    // interpolated: the 5th of 10 is 500 and the 9th is 900.
    EXPECT_EQ(stats[1].scoreP50, 500);
    EXPECT_EQ(stats[1].scoreP90, 900);
    EXPECT_EQ(stats[0].lanternUses, 2);
    EXPECT_EQ(stats[0].winsWithLanterns, 0);
    // Uses are summed over wins and losses, so the lost ninth play adds its 9; winsWithLanterns
    // counts only the first and third plays.
    EXPECT_EQ(stats[1].lanternUses, 1 + 3 + 9);
    EXPECT_EQ(stats[1].winsWithLanterns, 2);
    const std::string csv = BotBatch::Csv(stats);
    EXPECT_NE(csv.find("2,10,4,0.400,2.5,500,900,13,2\n"), std::string::npos) << csv;
    const std::string table = BotBatch::Table(stats);
    EXPECT_NE(table.find("40.0%"), std::string::npos);
    EXPECT_NE(table.find("lantern uses"), std::string::npos) << table;
    // Plays without boosters keep the table and CSV without their column.
    EXPECT_EQ(table.find("booster"), std::string::npos) << table;
    EXPECT_EQ(csv.find("booster"), std::string::npos) << csv;
}

TEST(BotBatchTest, PlaysWithBoostersAddTheirUsesPerLevel) {
    std::vector<BotResult> results;
    for (int uses : {2, 0, 3}) {
        BotResult r;
        r.level = 4;
        r.boosters = uses;
        r.boostersCounted = true;
        results.push_back(r);
    }
    const auto stats = BotBatch::Summarise(results);
    ASSERT_EQ(stats.size(), 1u);
    EXPECT_EQ(stats[0].boosterUses, 5);
    const std::string table = BotBatch::Table(stats);
    EXPECT_NE(table.find("wins with lanterns  booster uses\n"), std::string::npos) << table;
    EXPECT_NE(table.find("             5\n"), std::string::npos) << table;
    const std::string csv = BotBatch::Csv(stats);
    // One counted play is enough to need the column; here all three are counted, and 2 + 0 + 3
    // gives the final 5.
    EXPECT_NE(csv.find(",wins_with_lanterns,booster_uses\n4,3,0,0.000,0.0,0,0,0,0,5\n"), std::string::npos) << csv;
}

TEST(BotBatchTest, SplitGivesEverySeedOnceInOrderWithinTheChildLimit) {
    struct Case {
        int firstLevel, lastLevel, runs, jobs, seedsPerChild;
        // A positive seedsPerChild is itself the limit. For 0 the expected limits equal all plays
        // divided by four times the jobs, rounded up and capped at 16: 10 levels of 20 runs on 4
        // jobs give 200 / 16, so 13.
        int most;  // seeds a child may play
    };
    for (const Case& c : {Case{1, 10, 20, 4, 0, 13}, Case{1, 10, 400, 15, 0, 16}, Case{3, 3, 7, 1, 0, 2}, Case{1, 2, 9, 2, 4, 4},
                          Case{5, 6, 1, 8, 0, 1}, Case{1, 1, 5, 1, 10, 10}}) {
        BotBatch::Plan plan;
        plan.firstLevel = c.firstLevel;
        plan.lastLevel = c.lastLevel;
        plan.runs = c.runs;
        plan.jobs = c.jobs;
        plan.seedsPerChild = c.seedsPerChild;
        plan.firstSeed = 100;
        std::vector<std::pair<int, unsigned long long>> played;
        for (const BotBatch::Chunk& chunk : BotBatch::Split(plan)) {
            EXPECT_GE(chunk.plays, 1);
            EXPECT_LE(chunk.plays, c.most) << "levels " << c.firstLevel << "-" << c.lastLevel;
            for (int i = 0; i < chunk.plays; ++i)
                played.push_back({chunk.level, chunk.firstSeed + static_cast<unsigned>(i)});
        }
        std::vector<std::pair<int, unsigned long long>> wanted;
        for (int level = c.firstLevel; level <= c.lastLevel; ++level)
            for (int run = 0; run < c.runs; ++run) wanted.push_back({level, 100 + static_cast<unsigned>(run)});
        // Comparing the expanded chunks with the full ordered list catches a gap, a repeated seed,
        // a wrong first seed and a chunk that runs over into the next level.
        EXPECT_EQ(played, wanted) << "levels " << c.firstLevel << "-" << c.lastLevel << " runs " << c.runs;
    }
}

TEST(ChildRunTest, OutputsComeBackInCommandOrder) {
    std::vector<ChildRun::Command> commands;
    for (int i = 0; i < 5; ++i) commands.push_back({"/bin/sh", "-c", "echo line " + std::to_string(i)});
    // A program that cannot be started must yield an empty output in its own slot and leave the
    // others alone.
    commands.push_back({"/nonexistent/program"});
    const auto outputs = ChildRun::RunAll(commands, 2);
    ASSERT_EQ(outputs.size(), commands.size());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(outputs[static_cast<size_t>(i)], "line " + std::to_string(i) + "\n");
    EXPECT_EQ(outputs.back(), "");
}

}  // namespace
