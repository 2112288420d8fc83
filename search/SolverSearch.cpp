#include "SolverSearch.h"

#include "ExactSearch.h"
#include "Playout.h"
#include "PlayoutBeam.h"
#include "SearchBudget.h"
#include "SolverRandom.h"

#include <algorithm>
#include <atomic>
#include <memory>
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
// Each seed's threads draw from their own streams, as long as there are
// fewer threads than this.
constexpr std::uint64_t SeedStride = 1000;

// Which two colours are held back decides most of a score: the best pair
// differs from deal to deal, and is not always the two most frequent. So the
// pairs of the four most frequent colours are tried on short passes, the
// worse half dropped after each round, and the last one left gets the rest of
// the budget. Threads share the pairs out, the two most frequent colours in
// either order going to the first two threads.
constexpr int PlanColors = 4;

// A pair of held colours with its own random playouts and its own best line,
// every line of which goes on to the thread's best.
struct Plan {
    Plan(HeldColors held, std::uint64_t seed, BestLine &threadBest)
        : Held(held), Random(seed),
          Best([&threadBest](const SearchLine &line) { threadBest.Offer(line.Score, line.Cells); })
    {
    }

    HeldColors Held;
    SolverRandom Random;
    BestLine Best;
};

// The held pairs by the ranks of lead and second: 01, 10, 02, 20, 03, 30, 12 ...
std::vector<HeldColors> HeldPairs(const SearchBoard &root)
{
    const int colors = std::min(ColorsPresent(root), PlanColors);
    std::vector<HeldColors> pairs;
    if (colors < 2) {
        pairs.push_back(HeldColorsFor(root, 0, 0));
        return pairs;
    }
    for (int first = 0; first < colors; ++first)
        for (int second = first + 1; second < colors; ++second) {
            pairs.push_back(HeldColorsFor(root, first, second));
            pairs.push_back(HeldColorsFor(root, second, first));
        }
    return pairs;
}

// The thread's plans, each half as wide again in a pass as in the one before:
// a line comes quickly, and more time buys wider, stronger passes. Growing by
// half rather than doubling leaves less of the budget to a last pass cut
// short before it ends, and gave better pars. True when a pass tried every
// line.
bool BeamPasses(const SearchBoard &root, int thread, int threads, std::uint64_t seed, SearchBudget &budget,
                BestLine &best)
{
    const std::vector<HeldColors> pairs = HeldPairs(root);
    const int count = static_cast<int>(pairs.size());
    std::vector<std::unique_ptr<Plan>> plans;
    for (int pair = thread % count; pair < count; pair += threads)
        plans.push_back(std::make_unique<Plan>(pairs[static_cast<std::size_t>(pair)],
                                               RandomSeed + seed * SeedStride + static_cast<std::uint64_t>(thread),
                                               best));
    for (int width = 1;; width = std::min(width + std::max(width / 2, 1), MaxWidth)) {
        for (const std::unique_ptr<Plan> &plan : plans) {
            const BeamEnd end = PlayoutBeam(root, width, plan->Held, plan->Random, budget, plan->Best);
            if (end == BeamEnd::BudgetOut)
                return false;
            if (end == BeamEnd::Exhaustive)
                return true;
        }
        // On a tie the pair that came first stays.
        std::stable_sort(plans.begin(), plans.end(),
                         [](const std::unique_ptr<Plan> &a, const std::unique_ptr<Plan> &b) {
                             return a->Best.Get().Score > b->Best.Get().Score;
                         });
        plans.resize((plans.size() + 1) / 2);
    }
}

}

int UsefulThreads(const SearchBoard &root, int threads)
{
    return root.Balls <= ExactBalls ? 1 : threads;
}

bool SearchBestLine(const SearchBoard &root, std::span<SearchBudget> budgets, std::span<BestLine> bests,
                    std::uint64_t seed)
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
        if (BeamPasses(root, thread, static_cast<int>(budgets.size()), seed, budgets[static_cast<std::size_t>(thread)],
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
