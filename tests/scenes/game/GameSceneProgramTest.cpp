#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ScopedTempDir.h"

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string out, err;
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

ProgramRun Kitrescue(const ScopedTempDir& dir, const std::string& args) {
    const std::string command = "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy BUBBLE_DATA_DIR='" + dir.path() +
                                "' '" KR_GAME_BINARY "' " + args + " >'" + dir.path() + "/out.txt' 2>'" +
                                dir.path() + "/err.txt'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(dir.path() + "/out.txt"), Slurp(dir.path() + "/err.txt")};
}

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
