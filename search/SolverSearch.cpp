#include "SolverSearch.h"

#include "ExactSearch.h"
#include "Playout.h"
#include "PlayoutBeam.h"
#include "SearchBudget.h"
#include "SolverRandom.h"

namespace {

// Up to this many balls every line can be tried within a modest budget.
constexpr int ExactBalls = 20;

// Reached on a 15 x 15 board after some ten minutes; beyond it a pass of a
// 30 x 30 board would hold hundreds of megabytes, so later passes stay this
// wide and differ only in their playouts.
constexpr int MaxWidth = 1 << 14;

constexpr std::uint64_t RandomSeed = 0x5EED0F9E1041ull;

}

bool SearchBestLine(const SearchBoard &root, SearchBudget &budget, BestLine &best)
{
    std::vector<std::int16_t> moves;
    // The end bonus comes with the last move; a board without a move earns
    // nothing more.
    if (!HasMove(root)) {
        best.Offer(0, moves);
        return true;
    }
    SearchBoard board = root;
    best.Offer(LargestGroupPlayout(board, moves), moves);

    if (root.Balls <= ExactBalls) {
        moves.clear();
        const int value = SolveExactly(root, budget, moves);
        if (value >= 0) {
            best.Offer(value, moves);
            return true;
        }
        return false;
    }

    // Each pass twice as wide as the one before: a line comes quickly, and
    // every further doubling of the time buys a wider, stronger pass.
    const int tabu = TabuColor(root);
    SolverRandom random(RandomSeed);
    for (int width = 1;; width = width < MaxWidth ? width * 2 : width) {
        const BeamEnd end = PlayoutBeam(root, width, tabu, random, budget, best);
        if (end == BeamEnd::BudgetOut)
            return false;
        if (end == BeamEnd::Exhaustive)
            return true;
    }
}
