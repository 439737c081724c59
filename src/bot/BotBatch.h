#pragma once
#include <string>
#include <vector>

#include "bot/BotResult.h"

/// Many bot plays at once: every level of a range, several seeds each, each play a headless
/// child process of this program; then a table and CSV of win rate, median shots to win and
/// score percentiles per level.
class BotBatch {
public:
    struct Plan {
        std::string program;  // path of this program
        std::string strength;
        int firstLevel = 1, lastLevel = 1;
        int runs = 1;
        int jobs = 1;
        unsigned long long firstSeed = 1;
    };
    struct LevelStats {
        int level = 0;
        int runs = 0;
        int wins = 0;
        double medianShotsToWin = 0;  // 0 when never won
        int scoreP50 = 0, scoreP90 = 0;
    };

    /// Reads "A-B" (or a single level); false on anything else.
    static bool ParseLevels(const std::string& text, int& first, int& last);
    /// When the command line asks for a batch (--bot with --levels), runs it and gives the exit
    /// code; -1 when it does not ask for one.
    static int RunFromCommandLine(int argc, char** argv);

    /// Runs every play; results in level and seed order. Plays whose child failed are missing.
    static std::vector<BotResult> Run(const Plan& plan);
    static std::vector<LevelStats> Summarise(const std::vector<BotResult>& results);
    static std::string Table(const std::vector<LevelStats>& stats);
    static std::string Csv(const std::vector<LevelStats>& stats);
};
