#pragma once
#include <vector>

/// The rules of the endless board, apart from the board itself: how many rows it starts with,
/// how many shots pass between two new rows (fewer as the score grows), which colours the rows
/// are drawn from (more as the score grows) and how a new row is drawn.
class EndlessRules {
public:
    /// Rows on the board when an endless play starts.
    static constexpr int START_ROWS = 6;
    /// Shots between two rows at the start, the fewest they come down to, and the score that
    /// takes one shot off.
    static constexpr int FIRST_SHOTS_PER_ROW = 7;
    static constexpr int FEWEST_SHOTS_PER_ROW = 2;
    static constexpr int SCORE_PER_STEP = 2500;
    /// Scores from which the fifth (purple) and the sixth (pink) colour come into the rows.
    static constexpr int FIFTH_COLOUR_SCORE = 4000;
    static constexpr int SIXTH_COLOUR_SCORE = 12000;
    /// Chance that a cell takes its left neighbour's colour, so that rows hold small groups.
    static constexpr float SAME_AS_LEFT_CHANCE = 0.4f;

    /// Shots from one new row to the next at that score.
    static int ShotsPerRow(int score);
    /// The colours new rows are drawn from at that score.
    static std::vector<int> Palette(int score);
    /// The colours of a new row of `cells` bubbles, drawn from the palette with the game's
    /// random source.
    static std::vector<int> MakeRow(int cells, const std::vector<int>& palette);
};
