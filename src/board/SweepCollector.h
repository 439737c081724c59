#pragma once
#include <utility>
#include <vector>

#include "board/BubbleList.h"
#include "level/BubbleIds.h"

class Bubble;
class BubbleBoard;

/// The shapes the elemental sweeps take from the board: the ring around a bubble, whole rows,
/// and the columns a vine grows through. Collecting only gathers; the sweeps decide what pops.
class SweepCollector {
public:
    /// Water and sun take bubbles up to this element code: the sun's combinations (codes above
    /// 8) stand.
    static constexpr int kTakesUpTo = ElementCode::SunBit;

    /// Every removable bubble within `times` hex steps of root's cell (root's own cell included
    /// from two steps on), nearest ring first.
    static void GetBubbleAround(BubbleBoard& board, Bubble* root, BubbleList& container, BubbleList& checkList,
                                int times);
    /// The removable bubbles of element code 8 or less on the rows fromRow to toRow (grid_y),
    /// with the delay bookkeeping from root.
    static void GetBubblesOnRows(BubbleBoard& board, Bubble* root, BubbleList& container, int fromRow, int toRow);
    /// Every bubble, of any kind, in the columns and rows of the vine, with the delay bookkeeping.
    static void GetBubbleByGrowedVine(BubbleBoard& board, Bubble* root, BubbleList& container, int fromCol,
                                      int toCol, int fromRow, int toRow);
    /// Adds b once, counting its pop delay from root's delay base.
    static void AddToContainer(Bubble* root, BubbleList& container, Bubble* b);
    /// The delay base of a sweep from root: root's rootDelay, or root itself.
    static Bubble* DelayBase(Bubble* root);
    static bool Contains(const BubbleList& list, const Bubble* b);
    /// Whether the row (grid_y) has an array row on the board.
    static bool RowInside(const BubbleBoard& board, int row);

private:
    using Cells = std::vector<std::pair<int, int>>;
    static void UpdateAroundList(BubbleBoard& board, Cells& cells, BubbleList& container, int x, int y, int times);
    static void AddBubbleAround(BubbleBoard& board, Cells& cells, BubbleList& container, int x, int y);
};
