#pragma once

#include "SearchBoard.h"
#include "SearchLine.h"

class SearchBudget;

// The search behind Solver: offers every better complete line it finds to
// best until the budget ends. True when it proved its line the best there is.
bool SearchBestLine(const SearchBoard &root, SearchBudget &budget, BestLine &best);
