#pragma once
#include <optional>
#include <string>

/// The outcome of one level played by the bot, as one line of text and back.
struct BotResult {
    int level = 0;
    unsigned long long seed = 0;
    bool won = false;
    int score = 0;
    int stars = 0;
    int shots = 0;
    int supplyLeft = 0;
    long long frames = 0;
    double wallSeconds = 0;
    /// Lanterns used on the play's shots (a shot charged by two lanterns counts two).
    int lanterns = 0;
    /// Boosters used in the play; in the line only when the bot was let use them, so that the
    /// lines of plays without boosters stay as they always were.
    int boosters = 0;
    bool boostersCounted = false;

    /// "bot level 3 seed 7 won score 1200 stars 2 shots 9 supply 4 frames 2100 lanterns 1
    /// wall 0.412", with "boosters 2" before "wall" when they are counted
    std::string Line() const;
    /// Reads a line written by Line; nothing for any other line.
    static std::optional<BotResult> Parse(const std::string& line);
};
