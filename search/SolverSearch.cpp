#include "SolverSearch.h"

#include "ExactSearch.h"
#include "Playout.h"
#include "PlayoutBeam.h"
#include "SearchBudget.h"
#include "SolverRandom.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Up to this many balls every line can be tried within a modest budget.
constexpr int ExactBalls = 20;

// Reached on a 15 x 15 board after some ten minutes; beyond it a pass of a
// 30 x 30 board would hold hundreds of megabytes, so later passes stay this
// wide and differ only in their playouts.
constexpr int MaxWidth = 1 << 14;

constexpr std::uint64_t RandomSeed = 0x5EED0F9E1041ull;

// Which colour gathers into the largest group decides most of a score, and
// the most frequent one is not always the best: where colours are near even,
// the second makes the better pair. Threads take the two in turn, so a second
// core buys a second plan rather than a slightly wider beam.
constexpr int LeadRanks = 2;

// Each pass twice as wide as the one before: a line comes quickly, and every
// further doubling of the time buys a wider, stronger pass. True when a pass
// tried every line.
bool BeamPasses(const SearchBoard &root, int thread, SearchBudget &budget, BestLine &best)
{
    const HeldColors held = HeldColorsFor(root, thread % LeadRanks);
    SolverRandom random(RandomSeed + static_cast<std::uint64_t>(thread));
    for (int width = 1;; width = width < MaxWidth ? width * 2 : width) {
        const BeamEnd end = PlayoutBeam(root, width, held, random, budget, best);
        if (end == BeamEnd::BudgetOut)
            return false;
        if (end == BeamEnd::Exhaustive)
            return true;
    }
}

}

int UsefulThreads(const SearchBoard &root, int threads)
{
    return root.Balls <= ExactBalls ? 1 : threads;
}

bool SearchBestLine(const SearchBoard &root, std::span<SearchBudget> budgets, std::span<BestLine> bests)
{
    std::vector<std::int16_t> moves;
    // The end bonus comes with the last move; a board without a move earns
    // nothing more.
    if (!HasMove(root)) {
        bests[0].Offer(0, moves);
        return true;
    }
    SearchBoard board = root;
    bests[0].Offer(LargestGroupPlayout(board, moves), moves);

    if (root.Balls <= ExactBalls) {
        moves.clear();
        const int value = SolveExactly(root, budgets[0], moves);
        if (value >= 0) {
            bests[0].Offer(value, moves);
            return true;
        }
        return false;
    }

    std::atomic<bool> proved{false};
    for (SearchBudget &budget : budgets)
        budget.EndAlsoWhen(proved);
    const auto run = [&](int thread) {
        if (BeamPasses(root, thread, budgets[static_cast<std::size_t>(thread)],
                       bests[static_cast<std::size_t>(thread)]))
            proved = true;
    };
    std::vector<std::jthread> others;
    for (int thread = 1; thread < static_cast<int>(budgets.size()); ++thread)
        others.emplace_back(run, thread);
    run(0);
    others.clear();
    return proved;
}
