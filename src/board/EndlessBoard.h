#pragma once
#include "board/BubbleBoard.h"

/// The board of the endless mode. It builds its own rows instead of reading a level file, keeps
/// its top row at the top limit, and pushes a new row in from the top every few shots, more
/// often as the score grows. The play is lost when a row comes down to the thrower's line.
/// Attaching, resolving and dropping are the puzzle board's.
class EndlessBoard : public Behaviour<EndlessBoard, BubbleBoard> {
public:
    /// Shots left before the next row comes in.
    int shotsUntilRow = 0;
    /// Rows pushed in since the play started.
    int rowsPushed = 0;
    /// True once a row came down to the thrower's line.
    bool reachedLine = false;

    /// World height of the thrower's line: a row whose centres rest below it ends the play. It
    /// lies one row pitch above the field's bottom edge, where the launcher band begins.
    static float LoseLine();

    using BubbleBoard::InitBubbleBoard;
    /// Builds the starting rows and arms the row counter.
    void InitBubbleBoard() override;
    /// After each settled shot: the puzzle board's test (which never wins an endless play), the
    /// combo, the row counter and the line test.
    void UpdateWinLose() override;
    /// The top row always rests at the top limit: the board comes down as rows come in.
    float RestHeight() const override;

    /// Pushes a new row in above the top one. Every bubble keeps its place on screen; the board
    /// then slides down one row as it settles.
    void PushRow();
    /// World height at which the lowest row's centres rest once the board has settled.
    float LowestRowRestHeight() const;

private:
    /// Draws a row of the palette of that score into grid_y `y`.
    void FillRow(int y, int score);
    int RowCells(int y) const { return IsShiftedRow(y) ? _bubbleEachRow - 1 : _bubbleEachRow; }
};
