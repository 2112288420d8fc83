#pragma once

#include "Cell.h"

#include <array>

struct GameState;

// For every cell in play, how many balls its group holds: 0 for an empty
// cell, 1 for a ball with no neighbour of its colour. Indexed [column][row],
// like the board.
using t_GroupSizes = std::array<std::array<int, MaxBoardSize>, MaxBoardSize>;

t_GroupSizes GroupSizes(const GameState &game);
