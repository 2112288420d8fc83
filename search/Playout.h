#pragma once

#include "SearchBoard.h"

#include <cstdint>
#include <vector>

class SearchBudget;
class SolverRandom;

// The colours random play holds back, -1 for none. Lead waits while any other
// move exists, so that its balls come together in one large group at the end;
// Second waits while a move of a third colour exists, so that it can gather
// into a second large group before it goes.
struct HeldColors {
    int Lead = -1;
    int Second = -1;
};

// Lead and Second are the colours of the given ranks by the number of their
// balls (0 the most frequent, the lower colour first on a tie). A lead rank
// beyond the colours on the board means the last of them; a second rank equal
// to the lead's, or beyond the colours, holds no second colour.
HeldColors HeldColorsFor(const SearchBoard &board, int leadRank, int secondRank);

// The colours present on the board.
int ColorsPresent(const SearchBoard &board);

// Plays to the end at random, holding back the held colours. Appends the
// moves and returns the points earned including the end bonus, or -1 when the
// budget ran out first.
int HoldingPlayout(SearchBoard &board, HeldColors held, SolverRandom &random, SearchBudget &budget,
                   std::vector<std::int16_t> &moves);

// Always removes the largest group (the first of equals in the group order),
// without counting nodes: the line every search starts from, and the measure
// its strength is compared with.
int LargestGroupPlayout(SearchBoard &board, std::vector<std::int16_t> &moves);
