#pragma once

#include "SearchBoard.h"

#include <cstdint>
#include <vector>

class SearchBudget;

// Tries every line from the board, remembering the value of each position
// met, and appends the best line's moves. Returns its points including the
// end bonus, or -1 when the budget ran out first. Meant for the few balls of
// a small board or an endgame.
int SolveExactly(const SearchBoard &board, SearchBudget &budget, std::vector<std::int16_t> &moves);
