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
    /// An endless play: no level, ended by the line ("lost") or by the shot cap ("capped"),
    /// with the best endless score stored after it and the rows pushed in.
    bool endless = false;
    bool capped = false;
    int best = 0;
    int rows = 0;

    /// "bot level 3 seed 7 won score 1200 stars 2 shots 9 supply 4 frames 2100 lanterns 1
    /// wall 0.412", with "boosters 2" before "wall" when they are counted
    std::string Line() const;
    /// An endless play's line: "bot endless seed 7 lost score 5200 best 8100 shots 61 rows 9
    /// frames 9000 wall 1.204" ("capped" in place of "lost" when the shot cap ended it).
    /// Reads a line written by Line; nothing for any other line.
    static std::optional<BotResult> Parse(const std::string& line);
};
