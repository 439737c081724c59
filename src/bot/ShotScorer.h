#pragma once
#include "bot/BoardSnapshot.h"
#include "bot/ShotOutcome.h"

/// How much a predicted shot is worth to a player who wants to free every kit: freed kits
/// first, then popped and dropped bubbles, colours cleared and kits opened up; burying a kit
/// or losing supply costs.
class ShotScorer {
public:
    /// A shot that frees the last kits wins the level outright.
    static constexpr float kWin = 100000;

    /// kitsLeft: kits still to free before the shot.
    static float Score(const BoardSnapshot& before, const ShotOutcome& shot, int kitsLeft);
};
