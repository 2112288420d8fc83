#include "SolverSearch.h"

#include "ExactSearch.h"
#include "Playout.h"
#include "SearchBudget.h"
#include "SolverRandom.h"

namespace {

// Up to this many balls every line can be tried within a modest budget.
constexpr int ExactBalls = 20;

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

    const int tabu = TabuColor(root);
    SolverRandom random(RandomSeed);
    while (!budget.Stopped()) {
        moves.clear();
        board = root;
        const int score = TabuPlayout(board, tabu, random, budget, moves);
        if (score >= 0)
            best.Offer(score, moves);
    }
    return false;
}
