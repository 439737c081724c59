/*
 * Keeps the cells in one flat vector, row after row, so row 2, column 3 of a 12-column grid is
 * index 27, and reading or writing a cell by row and column passes the Inside check first.
 */
#include "board/BubbleGrid.h"

#include "board/Bubble.h"

BubbleGrid::BubbleGrid(int rows, int columns)
    : m_rows(rows < 0 ? 0 : rows), m_columns(columns < 0 ? 0 : columns),
      m_cells(static_cast<size_t>(m_rows) * static_cast<size_t>(m_columns)) {}

Bubble* BubbleGrid::At(int row, int column) const {
    if (!Inside(row, column)) return nullptr;
    return m_cells[static_cast<size_t>(row * m_columns + column)].get();
}

void BubbleGrid::Set(int row, int column, Bubble* bubble) {
    if (Inside(row, column)) m_cells[static_cast<size_t>(row * m_columns + column)] = bubble;
}

void BubbleGrid::ClearIf(int row, int column, const Bubble* bubble) {
    if (Inside(row, column) && At(row, column) == bubble) Set(row, column, nullptr);
}

void BubbleGrid::Grow(int extraRows) {
    if (extraRows <= 0) return;
    m_rows += extraRows;
    m_cells.resize(static_cast<size_t>(m_rows) * static_cast<size_t>(m_columns));
}

// Shifts each stored bubble one array row down, so a row number kept from before the call must be
// raised by one.
void BubbleGrid::InsertTopRow() {
    m_cells.insert(m_cells.begin(), static_cast<size_t>(m_columns), Ref<Bubble>());
    ++m_rows;
}
