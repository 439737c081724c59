#pragma once
#include <string>

class ProgressStore;

/// The progress keys of a puzzle level and the rules by which a victory writes them.
class LevelProgress {
public:
    /// The last level that can be unlocked.
    static constexpr int LAST_LEVEL = 300;

    /// "LevelHighScore-" + level, in plain decimal.
    static std::string HighScoreKey(int level);
    /// "LevelStar-" + level.
    static std::string StarKey(int level);
    /// "LevelUnlocked-" + level.
    static std::string UnlockKey(int level);

    /// Stars earned by a won level's score: 3, 2 or 1 by the thresholds; never fewer than 1.
    static int StarsForScore(int score, const int (&starTargets)[3]);

    /// Stores a victory of the level: its high score, the better of the stored and the new star
    /// count, and the unlock of the next level when there is one; flushes the store. Returns the
    /// newly unlocked level, or -1 when the level was the last.
    static int RecordVictory(ProgressStore& store, int level, int highScore, int stars);
};
