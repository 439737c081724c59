// Runs the built program as a batch child and checks that plays in one process match fresh ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bot/BotResult.h"
#include "economy/CoinManager.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/ProgressStore.h"
#include "level/MapData.h"
#include "platform/storage/Settings.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/ShippedLevels.h"
#include "support/GameProgram.h"
#include "support/ScopedEnv.h"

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

// A headless win must reach the disk as a player's would: the victory sequence's store step
// (stars, high score, unlock) and the win menu's coins, added to what the folder already held.
TEST(BotProgramTest, AHeadlessWinStoresItsProgressAndCoinsBeforeTheRunEnds) {
    struct Case {
        const char* name;
        int coinsBefore;  // -1: no settings file
        bool otherLevelBefore;
    };
    const Case cases[] = {{"empty folder", -1, false}, {"earlier progress and coins", 120, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempDir dir;
        if (c.coinsBefore >= 0) {
            SettingsStore settings(FileStore(dir.path()), Settings::kFileName);
            settings.SetInt("coin", c.coinsBefore);
            ASSERT_TRUE(settings.Save());
        }
        if (c.otherLevelBefore) {
            ProgressStore before{FileStore(dir.path())};
            before.SetInt(LevelProgress::StarKey(2), 3);
            before.SetBool(LevelProgress::UnlockKey(3), true);
            ASSERT_TRUE(before.Flush());
        }
        const ProgramRun run = Kitrescue(dir, "--headless --bot expert --level 5 --seed 3");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::optional<BotResult> result = BotResult::Parse(run.out.substr(0, run.out.find('\n')));
        ASSERT_TRUE(result && result->won) << run.out;
        const ProgressStore progress{FileStore(dir.path())};
        EXPECT_EQ(progress.GetInt(LevelProgress::StarKey(5), 0), result->stars);
        EXPECT_EQ(progress.GetInt(LevelProgress::HighScoreKey(5), 0), result->score);
        EXPECT_TRUE(progress.GetBool(LevelProgress::UnlockKey(6), false));
        EXPECT_EQ(progress.GetInt(LevelProgress::StarKey(2), 0), c.otherLevelBefore ? 3 : 0);
        EXPECT_EQ(progress.GetBool(LevelProgress::UnlockKey(3), false), c.otherLevelBefore);
        // One bonus coin per star.
        const SettingsStore settings(FileStore(dir.path()), Settings::kFileName);
        EXPECT_EQ(settings.GetInt("coin", -1), std::max(c.coinsBefore, 0) + result->stars);
    }
}

TEST(BotProgramTest, WithoutAChosenDataFolderABotWinSavesNothingOfThePlayers) {
    // The player's own folder comes from XDG_DATA_HOME; the run's scratch folder goes to TMPDIR.
    ScopedTempDir dir;
    const std::string home = dir / "xdg", tmp = dir / "tmp";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(tmp);
    const std::string command = "env -u BUBBLE_DATA_DIR SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                                home + "' TMPDIR='" + tmp + "' '" KR_GAME_BINARY "' --headless --bot expert --level 1 "
                                "--seed 1 >'" + (dir / "out.txt") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto filesUnder = [](const std::string& folder) {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path().string());
        return files;
    };
    EXPECT_TRUE(filesUnder(home).empty()) << filesUnder(home).front();
    EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "the scratch folder is removed";
}

// The stored counts of the seven boosters in a data folder (-1: no settings file).
std::vector<int> OwnedBoosters(const ScopedTempDir& dir) {
    const SettingsStore settings(FileStore(dir.path()), Settings::kFileName);
    std::vector<int> owned;
    for (int item = 0; item < CoinManager::kBoosterCount; ++item)
        owned.push_back(settings.GetInt(CoinManager::KEYITEM[item], -1));
    return owned;
}

TEST(BotProgramTest, WithoutBoostersOrWithNoneOwnedABotPlaysTheSameLine) {
    struct Case {
        const char* name;
        const char* options;
        int stored;  // of each booster in the folder before the run; -1: none stored
        bool counted;
    };
    const Case cases[] = {
        {"off, none owned", "", -1, false},
        {"off, three of each owned", "", 3, false},
        {"on, none owned", "--boosters", -1, true},
        {"on, a stock of none", "--boosters --booster-stock 0", 3, true},
    };
    std::string first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempDir dir;
        if (c.stored >= 0) {
            SettingsStore settings(FileStore(dir.path()), Settings::kFileName);
            for (int item = 0; item < CoinManager::kBoosterCount; ++item)
                settings.SetInt(CoinManager::KEYITEM[item], c.stored);
            ASSERT_TRUE(settings.Save());
        }
        const ProgramRun run = Kitrescue(dir, std::string("--headless --bot casual --level 3 --seed 4 ") + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::optional<BotResult> r = BotResult::Parse(run.out.substr(0, run.out.find('\n')));
        ASSERT_TRUE(r) << run.out;
        EXPECT_EQ(r->boostersCounted, c.counted);
        EXPECT_EQ(r->boosters, 0);
        EXPECT_EQ(run.out.find(" boosters "), c.counted ? run.out.find(" lanterns ") + 11 : std::string::npos) << run.out;
        r->wallSeconds = 0;
        r->boostersCounted = false;
        if (first.empty()) first = r->Line();
        EXPECT_EQ(r->Line(), first);
        // nothing spent: the folder holds what it held (the stock when one was given)
        const int expected = std::string(c.options).find("--booster-stock 0") != std::string::npos ? 0 : c.stored;
        for (int owned : OwnedBoosters(dir)) EXPECT_EQ(owned, expected);
    }
}

TEST(BotProgramTest, ABotGivenAStockOfBoostersSpendsWhatItCountsAndEveryPlayStartsWithTheStock) {
    ScopedTempDir dir;
    // Super aim goes on at the start of every play, so each spends one at least.
    const ProgramRun run = Kitrescue(dir, "--headless --bot expert --level 6 --seed 1 --plays 2 --boosters --booster-stock 3");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> lines = Results(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    int lastUses = 0;
    for (const std::string& line : lines) {
        const std::optional<BotResult> r = BotResult::Parse(line);
        ASSERT_TRUE(r && r->boostersCounted) << line;
        EXPECT_GE(r->boosters, 1) << line;
        lastUses = r->boosters;
    }
    // The folder holds the second play's stock less what that play spent.
    int spent = 0;
    for (int owned : OwnedBoosters(dir)) {
        EXPECT_GE(owned, 0);
        EXPECT_LE(owned, 3);
        spent += 3 - owned;
    }
    EXPECT_EQ(spent, lastUses);
}

// The shipped asset folder with one level file broken, for a level that exists but cannot load.
class BrokenLevelAssets {
public:
    explicit BrokenLevelAssets(int brokenLevel) {
        namespace fs = std::filesystem;
        const fs::path shipped = KR_SOURCE_ASSET_DIR;
        fs::copy(shipped / "levels", fs::path(m_dir.path()) / "levels", fs::copy_options::recursive);
        fs::copy(shipped / "TutorialList.json", fs::path(m_dir.path()) / "TutorialList.json");
        m_dir.Write(MapData::ResourceName(brokenLevel) + ".json", "{\"Level\": ");
    }

private:
    ScopedTempDir m_dir;
    ScopedEnv m_env{"KITRESCUE_ASSETS", m_dir.path()};
};

TEST(BotProgramTest, ALevelThatCannotBeLoadedIsRefusedWithoutAResultNamingTheLevel) {
    ScopedTempDir dir;
    const BrokenLevelAssets assets(3);
    // With a picture wanted the run used to blame the screenshot for the level.
    const ProgramRun run = Kitrescue(dir, "--headless --bot casual --level 3 --seed 1 --screenshot '" + dir / "x.png" + "'");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(Results(run.out).empty()) << run.out;
    EXPECT_NE(run.err.find("kitrescue: level 3 cannot be played: level file levels/json/Level_1_3: not JSON"),
              std::string::npos)
        << run.err;
    const size_t refusal = run.err.find("kitrescue: ");
    ASSERT_NE(refusal, std::string::npos) << run.err;
    const std::string refusalLine = run.err.substr(refusal, run.err.find('\n', refusal) - refusal);
    EXPECT_EQ(refusalLine.find("screenshot"), std::string::npos) << refusalLine;
    // A batch names the child that failed, ready to be run again alone.
    const ProgramRun batch = Kitrescue(dir, "--bot casual --levels 3-3 --runs 2 --jobs 2");
    EXPECT_EQ(batch.exitCode, 1);
    for (const char* child : {"1 of 1 plays gave no result: --headless --bot casual --level 3 --seed 1 --plays 1",
                              "1 of 1 plays gave no result: --headless --bot casual --level 3 --seed 2 --plays 1"})
        EXPECT_NE(batch.err.find(child), std::string::npos) << batch.err;
}

TEST(BotProgramTest, ABatchOfLevelsThatDoNotAllExistIsRefusedWithTheReason) {
    const std::string levels = "the levels are " + ShippedLevels::Range();
    const std::string past = std::to_string(ShippedLevels::Count() + 1);
    struct Case {
        std::string args, message;
    };
    const Case cases[] = {
        {"--bot casual --levels 1-" + past + " --runs 1", "--levels 1-" + past + ": not every level exists; " + levels},
        {"--bot casual --levels " + past + " --runs 1", "--levels " + past + ": not every level exists; " + levels},
        {"--bot casual --levels 299-300", "--levels 299-300: not every level exists; " + levels},
        {"--bot expert --levels 5-1", "--levels A-B: A must not exceed B, not \"5-1\""},
        {"--bot expert --levels 1-x", "--levels wants A-B (or one level N), not \"1-x\""},
        {"--bot expert --levels 1-2 --jobs 0", "--jobs wants 1-256, not \"0\""},
        {"--levels 1-2 --runs 5", "--levels needs --bot expert|casual"},
        {"--runs 5", "--runs needs --bot expert|casual"},
    };
    for (const Case& c : cases) {
        ScopedTempDir dir;
        const ProgramRun run = Kitrescue(dir, c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.err.find("kitrescue: " + c.message), std::string::npos) << c.args << "\n" << run.err;
        EXPECT_EQ(run.out.find("level  runs"), std::string::npos) << c.args << ": a table was printed";
    }
}

}  // namespace
