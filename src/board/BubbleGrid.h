#pragma once
#include <vector>

#include "platform/core/Ref.h"

class Bubble;

/// The board's two-dimensional array of cells: [array row][column], array row 0 the top row.
/// Reads outside the array answer empty; writes outside it are ignored.
class BubbleGrid {
public:
    static constexpr int kColumns = 12;

    BubbleGrid() = default;
    BubbleGrid(int rows, int columns = kColumns);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    bool Inside(int row, int column) const { return row >= 0 && row < m_rows && column >= 0 && column < m_columns; }
    /// The bubble in the cell, or null.
    Bubble* At(int row, int column) const;
    void Set(int row, int column, Bubble* bubble);
    /// Empties the cell when it holds that bubble.
    void ClearIf(int row, int column, const Bubble* bubble);
    /// Adds rows at the bottom, keeping the contents.
    void Grow(int extraRows);
    /// Adds an empty row on top (array row 0), moving every row one down and keeping them all.
    void InsertTopRow();

private:
    int m_rows = 0;
    int m_columns = kColumns;
    std::vector<Ref<Bubble>> m_cells;
};
