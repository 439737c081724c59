#include <gtest/gtest.h>

#include <string>

#include "scenes/ShippedLevels.h"
#include "support/GameProgram.h"

namespace {

TEST(GameSceneProgramTest, LevelOptionStartsTheGameSceneOnThatLevel) {
    ScopedTempDir dir;
    const ProgramRun run = Kitrescue(dir, "--headless --frames 300 --level 3 --screenshot '" + dir.path() + "/level3.png'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("0 placeholders"), std::string::npos) << run.out;
    EXPECT_NE((run.out + run.err).find("scene loaded: GameScene"), std::string::npos);
    EXPECT_EQ((run.out + run.err).find("[error]"), std::string::npos) << run.out << run.err;
}

// Levels past the shipped files used to start an empty board and end with success.
TEST(GameSceneProgramTest, ALevelWithoutItsFileIsRefusedNamingTheLevelsThatExist) {
    const int count = ShippedLevels::Count();
    ASSERT_GE(count, 1);
    const std::string range = "the levels are 1-" + std::to_string(count);
    for (const int level : {count + 1, 299, 300, 301, 5000}) {
        ScopedTempDir dir;
        const ProgramRun run = Kitrescue(dir, "--headless --frames 120 --level " + std::to_string(level));
        EXPECT_EQ(run.exitCode, 2) << level;
        EXPECT_NE(run.err.find("there is no level " + std::to_string(level) + ": " + range), std::string::npos)
            << run.err;
        EXPECT_EQ(run.out.find("frames"), std::string::npos) << "it ran: " << run.out;
    }
    ScopedTempDir dir;
    const ProgramRun last = Kitrescue(dir, "--headless --frames 1 --level " + std::to_string(count));
    EXPECT_EQ(last.exitCode, 0) << last.err;
}

TEST(GameSceneProgramTest, HelpPrintsTheUsageAndTheLevelsThatExist) {
    ScopedTempDir dir;
    const ProgramRun run = Kitrescue(dir, "--help");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.find("usage: kitrescue"), 0u) << run.out;
    EXPECT_NE(run.out.find("levels: " + ShippedLevels::Range()), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("scene loaded"), std::string::npos) << "it played: " << run.out;
}

}  // namespace
