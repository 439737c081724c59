/*
 * Builds the store keys of a level and writes a victory under them: score, stars and the next
 * unlock, then one flush for all of them.
 */
#include "gameplay/LevelProgress.h"

#include <algorithm>

#include "gameplay/ProgressStore.h"
#include "platform/core/Log.h"

std::string LevelProgress::HighScoreKey(int level) { return "LevelHighScore-" + std::to_string(level); }
std::string LevelProgress::StarKey(int level) { return "LevelStar-" + std::to_string(level); }
std::string LevelProgress::UnlockKey(int level) { return "LevelUnlocked-" + std::to_string(level); }

// Targets 100, 200 and 300 give 2 stars for 200 and 1 for 199. The first target is not consulted,
// so a score of 50 also earns 1.
int LevelProgress::StarsForScore(int score, const int (&starTargets)[3]) {
    if (score >= starTargets[2]) return 3;
    if (score >= starTargets[1]) return 2;
    return 1;
}

int LevelProgress::RecordVictory(ProgressStore& store, int level, int highScore, int stars) {
    int storedStars = store.GetInt(StarKey(level), 0);
    if (storedStars < 0 || storedStars > 3) {
        // An edited file; the larger of it and the new stars would be stored for good.
        Log::Warning("progress: \"" + StarKey(level) + "\" holds " + std::to_string(storedStars) + " stars, read as " +
                     (storedStars < 0 ? "0" : "3"));
        storedStars = std::clamp(storedStars, 0, 3);
    }
    // The score replaces the stored one without a comparison, unlike the stars below.
    store.SetInt(HighScoreKey(level), highScore);
    store.SetInt(StarKey(level), std::max(storedStars, stars));
    int unlocked = -1;
    // Level 299 unlocks 300; level 300 unlocks nothing and returns -1. A replayed level returns
    // its successor again, even if that was open already.
    if (level + 1 <= LAST_LEVEL) {
        store.SetBool(UnlockKey(level + 1), true);
        unlocked = level + 1;
    }
    store.Flush();
    return unlocked;
}
