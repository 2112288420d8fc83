#pragma once

#include <array>
#include <cstdint>

// One cell of the grid. Colour and mark always travel together: a falling
// ball, the undo snapshot and its restore copy the whole cell.
struct t_Cell {
    std::int32_t Color = 0; // 0..5, or -1 when the cell is empty
    bool Mark = false;      // under the pointer, or in the group under it
};

constexpr int MaxBoardSize = 30;
constexpr int MaxColors = 6;
constexpr int EmptyCell = -1;

// Indexed [column][row]; only the BoardWidth x BoardHeight corner is in play.
using t_Board = std::array<std::array<t_Cell, MaxBoardSize>, MaxBoardSize>;
