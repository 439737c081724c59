#pragma once
#include "board/BubbleList.h"

class Bubble;
class BubbleBoard;

/// What an elemental shot, or an element bubble of the board that is set off, takes from the
/// board: the sweeps of its element code put the bubbles into the pop list with delays that
/// ripple out with the effect, and set how long the scroll and the falling bubbles wait.
/// Element bubbles caught in a sweep set off their own sweeps in turn.
class ElementSweeps {
public:
    /// Runs the sweeps of root's element code in their order and sets the play's finish wait.
    static void UpdateProccessListForSpecialBubble(BubbleBoard& board, Bubble* root, BubbleList& container,
                                                   BubbleList& checkList);
    /// Every removable bubble within two cells; plain ones are marked as swept by fire.
    static void FireProcess(BubbleBoard& board, Bubble* root, BubbleList& checkList);
    /// The rows fromRow to toRow (grid_y), all columns.
    static void WaterProcess(BubbleBoard& board, Bubble* root, int fromRow, int toRow);
    /// The columns and rows the vine grows through; what cannot be removed is left standing.
    static void VineBubbleProcess(BubbleBoard& board, Bubble* root, int fromCol, int toCol, int fromRow, int toRow);
    /// root's direct neighbours.
    static void SunBubbleProcess(BubbleBoard& board, Bubble* root);
    /// Seven rows around root, the blast running left to right.
    static void FVSBubbleProcess(BubbleBoard& board, Bubble* root);
    /// Seven rows around root, the blast running right to left.
    static void WVSBubbleProcess(BubbleBoard& board, Bubble* root);

    /// Whether the bubble is already in the board's pop list.
    static bool InProcess(const BubbleBoard& board, const Bubble* b);
    /// A new landing: no bubble has been set off by it yet.
    static void BeginLanding(BubbleBoard& board);
    /// Whether the bubble's sweeps have run for this landing.
    static bool HasSetOff(const BubbleBoard& board, const Bubble* b);

    /// One sweep of a combination, its rows and columns relative to root's cell.
    struct Sweep;

private:
    static void ApplyDelays(BubbleBoard& board, float moving, float drop, bool add);
    static void RunSweep(BubbleBoard& board, Bubble* root, const Sweep& sweep, BubbleList& checkList);
    /// Appends b to the pop list unless it is there: a bubble popped twice would count its kit,
    /// badboon or plus twice.
    static void Append(BubbleBoard& board, Bubble* b);
    static void Take(BubbleBoard& board, Bubble* b);
    /// The fire and sun rule: b's delay counts from root's, by columns, plus a step of its own.
    static void DelayFrom(Bubble* root, Bubble* b, int extra);
    /// The pop delay a water sweep of root's code gives to the bubbles of its rows.
    static void WaterDelay(const Bubble* root, Bubble* b);
    static int VineDelay(int rootCode);
    /// The seven rows of the block sweeps, one column at a time in the given order.
    static void BlockSweep(BubbleBoard& board, Bubble* root, bool leftToRight);
};
