#pragma once
#include <string>
#include <vector>

#include "bot/BotResult.h"

/// Many bot plays at once: every level of a range, several seeds each, played by headless
/// child processes of this program (a few seeds of one level per child); then a table and CSV
/// of win rate, median shots to win, score percentiles and lantern uses per level.
class BotBatch {
public:
    struct Plan {
        std::string program;  // path of this program
        std::string strength;
        int firstLevel = 1, lastLevel = 1;
        int runs = 1;
        int jobs = 1;
        unsigned long long firstSeed = 1;
        int seedsPerChild = 0;  // 0: chosen from the plays and jobs
        std::vector<std::string> tuning;  // the casual bot's and the booster options, passed on to every child
    };
    /// The seeds one child plays one after another, all on one level.
    struct Chunk {
        int level = 1;
        unsigned long long firstSeed = 1;
        int plays = 1;
    };
    struct LevelStats {
        int level = 0;
        int runs = 0;
        int wins = 0;
        double medianShotsToWin = 0;  // 0 when never won
        int scoreP50 = 0, scoreP90 = 0;
        int lanternUses = 0;      // over all plays
        int winsWithLanterns = 0;  // won plays that used a lantern
        /// Over all plays, when the bot was let use boosters (the table and CSV then show it).
        int boosterUses = 0;
        bool boostersCounted = false;
    };

    /// Reads "A-B" (or a single level); false on anything else.
    static bool ParseLevels(const std::string& text, int& first, int& last);
    /// Reads --levels as ParseLevels does, of levels 1 to `levelCount`; empty on success, else a
    /// one-line reason (not A-B, A above B, or levels that do not exist, then naming `existing`).
    static std::string ReadLevels(const std::string& text, int levelCount, const std::string& existing, int& first,
                                  int& last);
    /// When the command line asks for a batch (--bot with --levels), runs it and gives the exit
    /// code; -1 when it does not ask for one.
    static int RunFromCommandLine(int argc, char** argv);

    /// Splits the plays into children: every (level, seed) once, in level and seed order, a
    /// child never spanning two levels nor more seeds than the plan allows.
    static std::vector<Chunk> Split(const Plan& plan);
    /// Runs every play; results in level and seed order. Plays whose child failed are missing.
    static std::vector<BotResult> Run(const Plan& plan);
    static std::vector<LevelStats> Summarise(const std::vector<BotResult>& results);
    static std::string Table(const std::vector<LevelStats>& stats);
    static std::string Csv(const std::vector<LevelStats>& stats);
};
