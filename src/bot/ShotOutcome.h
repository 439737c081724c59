#pragma once
#include "bot/BoardSnapshot.h"

/// Where a predicted shot ends and what the board's resolution then does.
struct ShotOutcome {
    bool onBoard = false;  // false: the shot left through the bottom or never landed
    int x = -1, y = -1;
    int popped = 0;
    int dropped = 0;
    int kitsFreed = 0;
    int supplyLost = 0;    // badboons popped (two bubbles each)
    int supplyGained = 0;  // pluses popped (two bubbles each)
    int sameColourNeighbours = 0;  // of the shot, when it stayed on the board
    int kitsBuried = 0;            // trapped kits of another colour next to the shot's cell
    int kitExposure = 0;           // free cells next to the kits still trapped
    BoardSnapshot after;
};
