#pragma once

#include "Cell.h"

#include <array>
#include <cstdint>

struct SolverBoard;

// The board a search plays on. Columns are packed bottom-up (row 0 is the
// bottom ball) and the columns holding balls stand together at the left, the
// shape the game keeps after every move; a move is then a rewrite of a few
// columns, not of the whole grid.
//
// Every cell that holds no ball is EmptyCell, and the grid has a margin of
// such cells on every side: an empty column before the first and one after
// the last, and rows above the highest, which the cell below the bottom of a
// column also falls in. A cell's four neighbours can then be read without
// asking where the board ends.
struct SearchBoard {
    static constexpr int Stride = 32;
    static constexpr int CellCount = (MaxBoardSize + 2) * Stride;
    static_assert(Stride >= MaxBoardSize + 1);

    int FullWidth = 0;  // the rectangle whose empty cells make the end bonus
    int FullHeight = 0;
    int Width = 0;      // columns still holding a ball
    int Balls = 0;
    std::array<std::uint8_t, MaxBoardSize> Height{};
    std::array<std::int16_t, MaxColors> Count{};
    std::array<std::int8_t, CellCount> Cell = NoBalls();

    static int At(int col, int row) { return (col + 1) * Stride + row; }
    static int ColOf(int cell) { return cell / Stride - 1; }
    static int RowOf(int cell) { return cell % Stride; }
    int ColorAt(int col, int row) const { return Cell[At(col, row)]; }

    // Cells of the game's own rows are counted from the top.
    int GameRow(int row) const { return FullHeight - 1 - row; }
    int SearchRow(int gameRow) const { return FullHeight - 1 - gameRow; }

    int EmptyCells() const { return FullWidth * FullHeight - Balls; }

    static constexpr std::array<std::int8_t, CellCount> NoBalls()
    {
        std::array<std::int8_t, CellCount> cells{};
        cells.fill(EmptyCell);
        return cells;
    }
};

// Calls visit with each cell beside this one. Some may be empty, none is off
// the grid.
template <typename Visit>
void ForNeighbours(int cell, Visit visit)
{
    visit(cell - SearchBoard::Stride);
    visit(cell + SearchBoard::Stride);
    visit(cell - 1);
    visit(cell + 1);
}

// The balls of each column are taken from the bottom up, so a board dealt by
// the game maps cell for cell.
SearchBoard SearchBoardFrom(const SolverBoard &board);

// A group of two or more: any one of its cells, its size and colour.
struct SearchGroup {
    std::int16_t Cell = 0;
    std::int16_t Size = 0;
    std::int8_t Color = 0;
};

// Every move of a board, in a fixed order (by the lowest cell of each group,
// column by column), so that a search making the same choices by index plays
// the same line everywhere.
struct GroupList {
    static constexpr int MaxGroups = SearchBoard::CellCount / 2;
    int Count = 0;
    std::array<SearchGroup, MaxGroups> Groups;
};

void FindGroups(const SearchBoard &board, GroupList &out);

bool HasMove(const SearchBoard &board);

// The columns a move rewrote: those the group had balls in, and when one of
// them emptied, every column after it too, since they moved left.
struct ChangedColumns {
    int First = 0;
    int Last = -1;
};

// Removes the group holding the cell, lets the balls above fall and closes
// emptied columns; returns the group's size (0 or 1 changes nothing) and,
// when asked, the columns it changed.
int RemoveGroup(SearchBoard &board, int cell, ChangedColumns *changed = nullptr);

constexpr int MoveValue(int size) { return size * (size - 1); }

// A 64-bit key of the board's balls, for telling positions apart.
std::uint64_t BoardKey(const SearchBoard &board);
