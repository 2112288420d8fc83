#pragma once

#include "SearchBoard.h"
#include "SearchLine.h"

#include <cstdint>
#include <span>

class SearchBudget;

// The search behind Solver, on one thread per budget (the first on the
// calling one). Each thread offers every better complete line it finds to
// its own best until its budget ends, so that with node budgets each thread's
// line is the same however the threads are scheduled. True when one of them
// proved its line the best there is. The seed chooses the random play.
bool SearchBestLine(const SearchBoard &root, std::span<SearchBudget> budgets, std::span<BestLine> bests,
                    std::uint64_t seed);

// The threads worth giving a search of this board, at most the given count:
// one for a board small enough to be solved exactly.
int UsefulThreads(const SearchBoard &root, int threads);
