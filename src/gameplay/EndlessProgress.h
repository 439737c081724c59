#pragma once

class ProgressStore;

/// The endless mode's record in the progress store: the best score of every endless play.
class EndlessProgress {
public:
    /// Key of the best endless score (an integer).
    static constexpr const char* kBestKey = "EndlessHighScore";

    /// The best endless score stored so far (0 before the first play).
    static int Best(const ProgressStore& store);
    /// Keeps the score when it beats the stored best and flushes the store; returns the best.
    static int RecordScore(ProgressStore& store, int score);
};
