/*
 * Runs the game as a separate process on a fresh temporary folder and judges it from outside, by
 * its exit code, its output and the files it leaves. A run that plays ends with 0. A level that
 * cannot be played ends with 2 and a reason on the error stream, and the absence of "frames" in
 * the output shows that no play took place.
 */
#include <gtest/gtest.h>
#include <sys/file.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include <string>

#include <nlohmann/json.hpp>

#include "level/FixtureSource.h"
#include "level/MapData.h"
#include "platform/storage/FolderLock.h"
#include "scenes/ShippedLevels.h"
#include "support/GameProgram.h"
#include "support/ScopedEnv.h"

namespace {

TEST(GameSceneProgramTest, LevelOptionStartsTheGameSceneOnThatLevel) {
    ScopedTempDir dir;
    const ProgramRun run = Kitrescue(dir, "--headless --frames 300 --level 3 --screenshot '" + dir.path() + "/level3.png'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("0 placeholders"), std::string::npos) << run.out;
    // The two streams are joined because the test does not care which of them carries the log.
    EXPECT_NE((run.out + run.err).find("scene loaded: GameScene"), std::string::npos);
    EXPECT_EQ((run.out + run.err).find("[error]"), std::string::npos) << run.out << run.err;
}

// Levels past the shipped files used to start an empty board and end with success.
TEST(GameSceneProgramTest, ALevelWithoutItsFileIsRefusedNamingTheLevelsThatExist) {
    const int count = ShippedLevels::Count();
    ASSERT_GE(count, 1);
    // Built from the shipped count, so the expected message follows when levels are added.
    const std::string range = "the levels are 1-" + std::to_string(count);
    // The first number past the end is the edge itself. The others lie around the game's limit of
    // 300 and well beyond it.
    for (const int level : {count + 1, 299, 300, 301, 5000}) {
        ScopedTempDir dir;
        const ProgramRun run = Kitrescue(dir, "--headless --frames 120 --level " + std::to_string(level));
        EXPECT_EQ(run.exitCode, 2) << level;
        EXPECT_NE(run.err.find("there is no level " + std::to_string(level) + ": " + range), std::string::npos)
            << run.err;
        EXPECT_EQ(run.out.find("frames"), std::string::npos) << "it ran: " << run.out;
    }
    ScopedTempDir dir;
    // The other side of the edge: the last shipped level must still start.
    const ProgramRun last = Kitrescue(dir, "--headless --frames 1 --level " + std::to_string(count));
    EXPECT_EQ(last.exitCode, 0) << last.err;
}

// A level whose file is there but refused used to start a board that could not be played.
TEST(GameSceneProgramTest, ARefusedLevelIsRefusedOnTheCommandLineWithItsReason) {
    ScopedTempDir assets;
    for (int level = 1; level <= 3; ++level) {
        const std::string name = MapData::ResourceName(level);
        std::string text = FixtureSource::Asset(name);
        // Only level 2 is spoiled, and its count is written as a string because the expected
        // message quotes the key with its value. Levels 1 and 3 keep their shipped text.
        if (level == 2) {
            nlohmann::json document = nlohmann::json::parse(text);
            document["Level"]["@remainingBubble"] = "0";
            text = document.dump();
        }
        assets.Write(name + ".json", text);
    }
    // Set before the run, because the program finds its assets through its environment.
    ScopedEnv folder("KITRESCUE_ASSETS", assets.path());
    ScopedTempDir dir;
    const ProgramRun run = Kitrescue(dir, "--headless --frames 1 --level 2");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("kitrescue: level 2 cannot be played: level file levels/json/Level_1_2: key "
                           "Level/@remainingBubble = 0"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find("frames"), std::string::npos) << "it ran: " << run.out;
}

TEST(GameSceneProgramTest, HelpPrintsTheUsageAndTheLevelsThatExist) {
    ScopedTempDir dir;
    const ProgramRun run = Kitrescue(dir, "--help");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Position 0 means that the usage text comes first, with nothing printed ahead of it.
    EXPECT_EQ(run.out.find("usage: kitrescue"), 0u) << run.out;
    EXPECT_NE(run.out.find("levels: " + ShippedLevels::Range()), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("scene loaded"), std::string::npos) << "it played: " << run.out;
}

}  // namespace

namespace {

// The stores release the folder's lock and their notices when the program ends; that once ran
// after the lock table was gone and crashed the exit.
TEST(GameSceneProgramTest, ASecondCopyOnAFolderInUseRunsWithoutSavingAndEndsCleanly) {
    ScopedTempDir dir;
    // This descriptor plays the other copy of the game. O_CLOEXEC keeps it out of the started
    // program, so closing it here is enough to release the lock.
    const int other = ::open((dir / FolderLock::kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // LOCK_NB makes a lock that is already taken fail at once instead of hanging the test.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    const ProgramRun run = Kitrescue(dir, "--headless --frames 120 --level 1");
    ::close(other);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("in use by another copy of the game"), std::string::npos) << run.err;
    // Neither store may write while the other copy holds the folder.
    EXPECT_FALSE(std::filesystem::exists(dir / "PlayerPrefs.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json"));

    // The same folder with the lock released: the notice must depend on the lock being held.
    const ProgramRun alone = Kitrescue(dir, "--headless --frames 120 --level 1");
    EXPECT_EQ(alone.exitCode, 0) << alone.err;
    EXPECT_EQ(alone.err.find("in use"), std::string::npos) << alone.err;
}

}  // namespace
