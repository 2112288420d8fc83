#pragma once

#include "SearchBoard.h"

#include <cstdint>
#include <vector>

class SearchBudget;
class SolverRandom;

// The colour held back in random play: the most frequent one (the lowest on
// a tie), whose balls are worth most when they come together in one group.
int TabuColor(const SearchBoard &board);

// Plays to the end at random, never removing the tabu colour while another
// move exists. Appends the moves and returns the points earned including the
// end bonus, or -1 when the budget ran out first.
int TabuPlayout(SearchBoard &board, int tabu, SolverRandom &random, SearchBudget &budget,
                std::vector<std::int16_t> &moves);

// Always removes the largest group (the first of equals in the group order),
// without counting nodes: the line every search starts from, and the measure
// its strength is compared with.
int LargestGroupPlayout(SearchBoard &board, std::vector<std::int16_t> &moves);
