#pragma once
#include <string>

/// The points of popped, dropped and bonus bubbles and how the score fills the star bar.
class ScoreRules {
public:
    /// Points of each supply bubble left at a victory.
    static constexpr int VICTORY_BUBBLE_POINT = 500;
    /// Fill the star bar gains each frame while it animates.
    static constexpr float STAR_BAR_STEP = 0.006f;

    /// Points of a popped bubble in the scoringShots-th consecutive popping shot (s >= 1).
    static int PopPoint(int scoringShots, bool isKit);
    /// Points of a dropped bubble when droppingShots shots of the run dropped something.
    static int DropPoint(int droppingShots, bool isKit);

    /// The star bar's target fill for a puzzle score: a little ahead of the score, at most 1.
    static float StarBarTarget(int score, int threeStarScore);
    /// The target after a score change: puzzle mode recomputes it, other modes keep `current`;
    /// then the lead of 0.055 and the cap of 1 apply.
    static float NextStarBarTarget(float current, int score, int threeStarScore, bool puzzleMode);
    /// Horizontal anchored position of star flag i on the bar (the third flag stands at +50).
    static float StarFlagPosition(int starTarget, int threeStarScore);
    /// The star to light now: the lowest one reached and not shown, or -1.
    /// A score as the HUD writes it: thousands separated by commas, no decimals.
    static std::string FormatScore(int score);
    static int StarToLight(int score, const int (&starTargets)[3], const bool (&shown)[3]);
};
