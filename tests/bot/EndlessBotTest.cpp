// The bot's endless plays: their result lines, and whole runs of the built program.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bot/BotResult.h"
#include "gameplay/EndlessProgress.h"
#include "gameplay/ProgressStore.h"
#include "support/GameProgram.h"

namespace {

// Lines that do not parse as results are skipped, and the rest keep the order of the plays.
std::vector<BotResult> Results(const std::string& out) {
    std::vector<BotResult> results;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (auto r = BotResult::Parse(line)) results.push_back(*r);
    return results;
}

TEST(EndlessBotTest, AnEndlessResultLineReadsBackAsWritten) {
    for (const bool capped : {false, true}) {
        BotResult r;
        r.endless = true;
        r.capped = capped;
        r.seed = 9;
        r.score = 5200;
        r.best = 8100;
        r.shots = 61;
        r.rows = 9;
        r.frames = 9000;
        r.wallSeconds = 1.25;
        const std::string line = r.Line();
        EXPECT_EQ(line.find("level"), std::string::npos) << "an endless play has no level: " << line;
        EXPECT_NE(line.find(capped ? " capped " : " lost "), std::string::npos) << line;
        const std::optional<BotResult> back = BotResult::Parse(line);
        ASSERT_TRUE(back) << line;
        EXPECT_TRUE(back->endless);
        EXPECT_EQ(back->capped, capped);
        // Comparing the whole written line covers every printed field at once, so a field lost in
        // parsing shows up here.
        EXPECT_EQ(back->Line(), line);
    }
    // Each line has one defect: an ending that endless plays do not have, a missing best score,
    // and a keyword that merely starts with the right word.
    for (const char* bad : {"bot endless seed 1 won score 1 best 1 shots 1 rows 1 frames 1 wall 0",
                            "bot endless seed 1 lost score 1 shots 1 rows 1 frames 1 wall 0",
                            "bot endlessly seed 1 lost score 1 best 1 shots 1 rows 1 frames 1 wall 0"})
        EXPECT_FALSE(BotResult::Parse(bad)) << bad;
    // Level lines read as they always did.
    const std::string level = "bot level 3 seed 7 won score 1200 stars 2 shots 9 supply 4 frames 2100 lanterns 1 wall 0.412";
    ASSERT_TRUE(BotResult::Parse(level));
    EXPECT_EQ(BotResult::Parse(level)->Line(), level);
}

// All runs share one folder, so the capped plays come first: had they stored a score, it would
// show in their own best.
TEST(EndlessBotTest, APlayIsCalledOffAtTheCapAndAPlayToTheLineKeepsItsBest) {
    ScopedTempDir dir;
    const ProgramRun capped = Kitrescue(dir, "--headless --bot expert --endless --seed 3 --plays 2 --shot-cap 12");
    ASSERT_EQ(capped.exitCode, 0) << capped.err;
    const std::vector<BotResult> short_ = Results(capped.out);
    ASSERT_EQ(short_.size(), 2u) << capped.out;
    for (const BotResult& r : short_) {
        EXPECT_TRUE(r.endless && r.capped) << r.Line();
        EXPECT_EQ(r.shots, 12) << r.Line();
        // The folder starts empty, so the second play's zero also proves that the first one left
        // nothing behind.
        EXPECT_EQ(r.best, 0) << "a play called off stores no score: " << r.Line();
        EXPECT_GE(r.rows, 1) << "twelve shots bring a row in: " << r.Line();
    }
    // One command with two plays must move on to another seed, not repeat the first.
    EXPECT_NE(short_[0].seed, short_[1].seed);

    // Played to the end, twice in the same folder: the best is the better of the two scores.
    int best = 0;
    for (const char* seed : {"4", "5"}) {
        const ProgramRun run = Kitrescue(dir, std::string("--headless --bot expert --endless --seed ") + seed);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<BotResult> lines = Results(run.out);
        ASSERT_EQ(lines.size(), 1u) << run.out;
        const BotResult& r = lines[0];
        EXPECT_FALSE(r.capped) << "the bot does not outlast the rows: " << r.Line();
        EXPECT_GT(r.score, 0) << r.Line();
        // The running maximum mirrors what the folder should hold after each run: scores of 500
        // and then 400 must report a best of 500 both times.
        best = std::max(best, r.score);
        EXPECT_EQ(r.best, best) << r.Line();
    }
    // Opened only after the last run has ended, so it reads what the program left on disk and not
    // just what it printed.
    const ProgressStore stored{FileStore(dir.path())};
    EXPECT_EQ(EndlessProgress::Best(stored), best);
}

}  // namespace
