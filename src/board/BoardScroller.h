#pragma once
#include "platform/core/Routine.h"

class BubbleBoard;

/// Keeps the lowest row in its band above the launcher: the fit after each shot, and the
/// excursion that shows an elemental shot which landed above the top wall, then its return.
class BoardScroller {
public:
    /// The scroll routine of the board; d = 0 fits, otherwise an excursion (or its return).
    static Routine UpdateMoving(BubbleBoard* board, float d);
    /// Records the lowest bubble's height and grid_y (board and controller).
    static void UpdateBoardedBubbles(BubbleBoard& board);
    /// Records a bubble placed in a row below the lowest one (world height of its cell, grid_y).
    static void NoteLowerBubble(BubbleBoard& board, float height, int gridY);

private:
    /// Steps the origin by movingspeed per frame until it reaches the destination.
    static Routine Step(BubbleBoard* board, float destination);
    static void Finish(BubbleBoard& board);
    static void Record(BubbleBoard& board, float height, int gridY);
};
