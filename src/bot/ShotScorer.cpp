/*
 * Adds weighted counts from a predicted shot into one number, while a shot that frees the last
 * kits returns early with kWin or more. Popping 3 and dropping 2 gives 30 + 28 = 58 before the
 * other terms.
 */
#include "bot/ShotScorer.h"

float ShotScorer::Score(const BoardSnapshot& before, const ShotOutcome& shot, int kitsLeft) {
    // Without the kitsLeft test, a board with no kits left would count any shot as a win, since 0
    // >= 0.
    if (kitsLeft > 0 && shot.kitsFreed >= kitsLeft) return kWin + 10.0f * static_cast<float>(shot.popped + shot.dropped);
    float score = 1000.0f * static_cast<float>(shot.kitsFreed);
    score += 10.0f * static_cast<float>(shot.popped) + 14.0f * static_cast<float>(shot.dropped);
    const int coloursCleared = static_cast<int>(before.Colours().size()) - static_cast<int>(shot.after.Colours().size());
    score += 60.0f * static_cast<float>(coloursCleared);
    score += 4.0f * static_cast<float>(shot.kitExposure);
    score += 300.0f * static_cast<float>(shot.supplyGained - shot.supplyLost);
    if (shot.popped == 0 && shot.onBoard) {
        // A shot that stays should sit with its colour and keep clear of kits.
        score += 7.0f * static_cast<float>(shot.sameColourNeighbours) - 5.0f;
        score -= 40.0f * static_cast<float>(shot.kitsBuried);
    }
    if (!shot.onBoard) score -= 20;
    return score;
}
