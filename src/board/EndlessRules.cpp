/*
 * Works out the endless board's pace, colours and rows from the score, keeping no state of its
 * own.
 */
#include "board/EndlessRules.h"

#include <algorithm>

#include "level/BubbleIds.h"
#include "platform/core/Random.h"

int EndlessRules::ShotsPerRow(int score) {
    // Whole steps only, and a negative score counts as 0: 6000 gives 7 - 2 = 5 shots, and from
    // 12500 on it stays at 2.
    const int steps = std::max(score, 0) / SCORE_PER_STEP;
    return std::max(FIRST_SHOTS_PER_ROW - steps, FEWEST_SHOTS_PER_ROW);
}

std::vector<int> EndlessRules::Palette(int score) {
    std::vector<int> colours = {BubbleId::Blue, BubbleId::Red, BubbleId::Yellow, BubbleId::Green};
    if (score >= FIFTH_COLOUR_SCORE) colours.push_back(BubbleId::Purple);
    if (score >= SIXTH_COLOUR_SCORE) colours.push_back(BubbleId::Pink);
    return colours;
}

std::vector<int> EndlessRules::MakeRow(int cells, const std::vector<int>& palette) {
    std::vector<int> row;
    if (palette.empty()) return row;
    for (int i = 0; i < cells; ++i) {
        // The first cell has no left neighbour, so it is drawn from the palette.
        if (!row.empty() && Random::value() < SAME_AS_LEFT_CHANCE) {
            row.push_back(row.back());
            continue;
        }
        row.push_back(palette[static_cast<size_t>(Random::Range(0, static_cast<int>(palette.size())))]);
    }
    return row;
}
