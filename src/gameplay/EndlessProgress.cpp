/*
 * Writes and flushes only for a new best; an equal or lower score leaves the store untouched.
 */
#include "gameplay/EndlessProgress.h"

#include "gameplay/ProgressStore.h"

int EndlessProgress::Best(const ProgressStore& store) { return store.GetInt(kBestKey, 0); }

int EndlessProgress::RecordScore(ProgressStore& store, int score) {
    const int best = Best(store);
    if (score <= best) return best;
    store.SetInt(kBestKey, score);
    store.Flush();
    return score;
}
