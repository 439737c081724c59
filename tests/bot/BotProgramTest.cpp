// Runs the built program as a batch child and checks that plays in one process match fresh ones.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bot/BotResult.h"
#include "support/GameProgram.h"

namespace {

// The result lines of a run, without the wall time, which no two runs share.
std::vector<std::string> Results(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (auto r = BotResult::Parse(line)) {
            r->wallSeconds = 0;
            lines.push_back(r->Line());
        }
    }
    return lines;
}

TEST(BotProgramTest, SeedsPlayedInOneChildMatchFreshProcesses) {
    ScopedTempDir dir;
    // On level 3 seed 1 wins sooner than seed 2, so a leftover of the first play would show.
    const ProgramRun batch = Kitrescue(dir, "--headless --bot expert --level 3 --seed 1 --plays 2");
    ASSERT_EQ(batch.exitCode, 0) << batch.err;
    const std::vector<std::string> lines = Results(batch.out);
    ASSERT_EQ(lines.size(), 2u) << batch.out;
    EXPECT_NE(lines[0].find("seed 1 "), std::string::npos) << lines[0];
    const ProgramRun alone = Kitrescue(dir, "--headless --bot expert --level 3 --seed 2");
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_EQ(Results(alone.out), std::vector<std::string>{lines[1]});
}

TEST(BotProgramTest, HeadlessPlayWithoutAPictureDrawsNothingAndLogsNoError) {
    ScopedTempDir dir;
    const ProgramRun run = Kitrescue(dir, "--headless --bot expert --level 1 --seed 2");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(" 0 rendered, 0 placeholders"), std::string::npos) << run.out;
    EXPECT_NE((run.out + run.err).find("scene loaded: GameScene"), std::string::npos);
    EXPECT_EQ((run.out + run.err).find("[error]"), std::string::npos) << run.out << run.err;
}

TEST(BotProgramTest, ALevelThatCannotBeLoadedFailsWithoutAResult) {
    ScopedTempDir dir;
    const ProgramRun run = Kitrescue(dir, "--headless --bot casual --level 299 --seed 1");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(Results(run.out).empty()) << run.out;
    EXPECT_NE((run.out + run.err).find("could not be loaded"), std::string::npos) << run.out << run.err;
    // A batch names the child that failed, ready to be run again alone.
    const ProgramRun batch = Kitrescue(dir, "--bot casual --levels 299-299 --runs 2 --jobs 2");
    EXPECT_EQ(batch.exitCode, 1);
    for (const char* child : {"1 of 1 plays gave no result: --headless --bot casual --level 299 --seed 1 --plays 1",
                              "1 of 1 plays gave no result: --headless --bot casual --level 299 --seed 2 --plays 1"})
        EXPECT_NE(batch.err.find(child), std::string::npos) << batch.err;
}

}  // namespace
