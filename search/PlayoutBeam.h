#pragma once

#include "Playout.h"
#include "SearchBoard.h"
#include "SearchLine.h"

class SearchBudget;
class SolverRandom;

enum class BeamEnd {
    BudgetOut,  // the budget ran out during the pass
    Done,       // the pass reached the end of every line it kept
    Exhaustive, // it never had to drop a position, so it tried every line
};

// One pass of a beam search that ranks each new position by a random playout
// from it (holding back the held colours): at every depth the width best
// positions go on. Positions reached by several orders of moves are kept once,
// with the most points any of them earned. Every playout that beats the best
// line is offered to it at once, so a pass gives lines long before it ends.
BeamEnd PlayoutBeam(const SearchBoard &root, int width, HeldColors held, SolverRandom &random, SearchBudget &budget,
                    BestLine &best);
