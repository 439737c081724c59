/*
 * Pure functions for bubble points, the star bar and the score text; they hold no state, so
 * callers pass in the current fill and the stars already shown.
 */
#include "gameplay/ScoreRules.h"

#include "board/BubblePoints.h"

int ScoreRules::PopPoint(int scoringShots, bool isKit) { return BubblePoints::Points(false, isKit, scoringShots, 0); }

int ScoreRules::DropPoint(int droppingShots, bool isKit) { return BubblePoints::Points(true, isKit, 0, droppingShots); }

float ScoreRules::StarBarTarget(int score, int threeStarScore) {
    // At the three-star score itself this gives 1 / 1.072, about 0.933; the lead added by
    // NextStarBarTarget makes it about 0.988.
    return static_cast<float>(score) / (static_cast<float>(threeStarScore) * 1.072f);
}

float ScoreRules::NextStarBarTarget(float current, int score, int threeStarScore, bool puzzleMode) {
    float scale = puzzleMode ? StarBarTarget(score, threeStarScore) : current;
    // A level without a three-star score divides by zero; an empty bar is the sound reading.
    if (scale != scale) scale = 0;
    // A fill of 0 gets no lead, so the bar stays empty before the first points.
    if (scale > 0) scale += 0.055f;
    if (scale > 1) scale = 1;
    return scale;
}

float ScoreRules::StarFlagPosition(int starTarget, int threeStarScore) {
    if (threeStarScore == 0) return 50;
    // A star at half of the three-star score stands at 0, the middle.
    return static_cast<float>(starTarget) / static_cast<float>(threeStarScore) * 100.0f - 50.0f;
}

int ScoreRules::StarToLight(int score, const int (&starTargets)[3], const bool (&shown)[3]) {
    for (int i = 0; i < 3; ++i)
        if (score >= starTargets[i] && !shown[i]) return i;
    return -1;
}

std::string ScoreRules::FormatScore(int score) {
    // Widened first, because negating the lowest int would overflow.
    const long long value = score;
    const std::string digits = std::to_string(value < 0 ? -value : value);
    // Grouped while copied: g++ 12 warns falsely (-Wrestrict) on inserting commas into the digits.
    std::string text(value < 0 ? 1 : 0, '-');
    for (size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 commas go in with 6 and 3 digits left, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}
