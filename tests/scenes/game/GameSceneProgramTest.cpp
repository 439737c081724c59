#include <gtest/gtest.h>

#include <string>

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

TEST(GameSceneProgramTest, LevelWithoutItsFileIsLoggedAndPlaysAnEmptyBoard) {
    ScopedTempDir dir;
    const ProgramRun run = Kitrescue(dir, "--headless --frames 120 --level 299");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE((run.out + run.err).find("level 299 could not be loaded"), std::string::npos) << run.out << run.err;
}

}  // namespace
