/*
 * Finds the bubbles a sweep may take: rings of cells, whole rows or a block of columns. Results go
 * into the caller's container without duplicates. Row and vine searches also add the distance
 * delay, while the ring search leaves delays to its caller.
 */
#include "board/SweepCollector.h"

#include <algorithm>
#include <cstdlib>

#include "board/Bubble.h"
#include "board/BubbleBoard.h"
#include "board/BubbleGrid.h"
#include "level/BubbleIds.h"

namespace {
// The ring search looks left, upper-left, upper-right, right, then lower-left before
// lower-right: the order in which a fire's cells are taken.
constexpr int kRingOrder[] = {0, 1, 2, 3, 5, 4};
}  // namespace

bool SweepCollector::Contains(const BubbleList& list, const Bubble* b) {
    return std::any_of(list.begin(), list.end(), [b](const Ref<Bubble>& r) { return r.get() == b; });
}

// Array rows count down from the top: with mapSizeY 5 and lengthY 6, row 5 is array row 0, row 0
// is 5, and row 6 gives -1, outside.
bool SweepCollector::RowInside(const BubbleBoard& board, int row) {
    const int arrayRow = board.mapData.mapSizeY - row;
    return arrayRow >= 0 && arrayRow < board.lengthY;
}

Bubble* SweepCollector::DelayBase(Bubble* root) { return root->rootDelay ? root->rootDelay.get() : root; }

void SweepCollector::AddToContainer(Bubble* root, BubbleList& container, Bubble* b) {
    // Tested before the delay is added, so one search cannot count a bubble's distance twice.
    if (!b || Contains(container, b)) return;
    Bubble* base = DelayBase(root);
    // From a base at column 3, row 5, a bubble at column 5, row 7 gains 2 + 2 = 4.
    b->dieDelayCount += std::abs(b->_positionX - base->_positionX) + std::abs(b->_positionY - base->_positionY);
    b->rootDelay = base;
    container.emplace_back(b);
}

void SweepCollector::GetBubbleAround(BubbleBoard& board, Bubble* root, BubbleList& container,
                                     BubbleList& /*checkList*/, int times) {
    if (!root || times <= 0) return;
    Cells cells;
    UpdateAroundList(board, cells, container, root->_positionX, root->_positionY, times);
}

void SweepCollector::UpdateAroundList(BubbleBoard& board, Cells& cells, BubbleList& container, int x, int y,
                                      int times) {
    for (int direction : kRingOrder) {
        int nx = 0, ny = 0;
        if (board.NeighbourCell(x, y, direction, nx, ny)) AddBubbleAround(board, cells, container, nx, ny);
    }
    if (times - 1 == 0) return;
    // The nested calls append to cells, which would invalidate a loop running over it directly.
    const Cells snapshot = cells;
    for (const auto& [cx, cy] : snapshot) UpdateAroundList(board, cells, container, cx, cy, times - 1);
}

void SweepCollector::AddBubbleAround(BubbleBoard& board, Cells& cells, BubbleList& container, int x, int y) {
    if (std::find(cells.begin(), cells.end(), std::make_pair(x, y)) != cells.end()) return;
    // Noted even when the cell is empty or its bubble cannot be removed, so the next ring spreads
    // across gaps.
    cells.emplace_back(x, y);
    Bubble* b = board.BubbleAtCell(x, y);
    if (b && board.CanRemovable(b) && !Contains(container, b)) container.emplace_back(b);
}

void SweepCollector::GetBubblesOnRows(BubbleBoard& board, Bubble* root, BubbleList& container, int fromRow,
                                      int toRow) {
    for (int row = fromRow; row <= toRow; ++row) {
        // Callers may pass rows beyond the board; those are passed over.
        if (!RowInside(board, row)) continue;
        for (int column = 0; column < BubbleGrid::kColumns; ++column) {
            Bubble* b = board.BubbleAtCell(column, row);
            if (b && board.CanRemovable(b) && b->effectID <= kTakesUpTo) AddToContainer(root, container, b);
        }
    }
}

// Does not test whether a bubble can be removed; VineBubbleProcess does that afterwards.
void SweepCollector::GetBubbleByGrowedVine(BubbleBoard& board, Bubble* root, BubbleList& container, int fromCol,
                                           int toCol, int fromRow, int toRow) {
    const int first = std::max(fromCol, 0);
    const int last = std::min(toCol, BubbleGrid::kColumns - 1);
    for (int column = first; column <= last; ++column)
        for (int row = fromRow; row <= toRow; ++row)
            if (RowInside(board, row)) AddToContainer(root, container, board.BubbleAtCell(column, row));
}
