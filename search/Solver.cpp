/*
 * Runs a search over a copy of a board and lets other threads watch it. Run divides the node limit
 * into one budget per thread, gives each its own best line, hands both to SearchBestLine and then
 * picks the winner. Meanwhile improvements go into best_ under a mutex and the counters are
 * atomics, so Progress, BestSoFar and NodesUsed can be read before the search ends.
 */
#include "Solver.h"

#include "GameState.h"
#include "SearchBoard.h"
#include "SearchBudget.h"
#include "SearchLine.h"
#include "SolverSearch.h"

#include <algorithm>
#include <limits>
#include <thread>
#include <vector>

namespace {

SolverLine ToSolverLine(const SearchBoard &root, const SearchLine &line)
{
    SolverLine out;
    out.Score = line.Score;
    out.Moves.reserve(line.Cells.size());
    // Cells count rows from the bottom, moves from the top: on a board 10 high, cell 99 is column
    // 2, row 3 and becomes row 10 - 1 - 3 = 6.
    for (const std::int16_t cell : line.Cells)
        out.Moves.push_back(SolverMove{SearchBoard::ColOf(cell), root.GameRow(SearchBoard::RowOf(cell))});
    return out;
}

}

int SearchThreads(const SolverBoard &board, const SolverLimits &limits)
{
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of one.
    const int threads =
        limits.Threads > 0 ? limits.Threads : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return UsefulThreads(SearchBoardFrom(board), threads);
}

SolverBoard SolverBoardFrom(const GameState &game)
{
    SolverBoard board;
    board.Width = game.BoardWidth;
    board.Height = game.BoardHeight;
    // The array starts as zeros, and 0 would be read as a colour, so cells outside the game's
    // board must be emptied.
    for (auto &column : board.Color)
        column.fill(EmptyCell);
    for (int x = 0; x < game.BoardWidth; ++x)
        for (int y = 0; y < game.BoardHeight; ++y)
            board.Color[x][y] = static_cast<std::int8_t>(game.Board[x][y].Color);
    return board;
}

Solver::Solver(const SolverBoard &board, SolverClock clock) : start_(board), clock_(std::move(clock)) {}

SolverLine Solver::Run(const SolverLimits &limits)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = clock_();
    nodesUsed_ = 0;
    nodeBudget_ = limits.Nodes;
    startTicks_ = start.time_since_epoch().count();
    // At least 1, since Progress divides by it.
    clockTicks_ = std::max<Clock::rep>(limits.WallClock.count(), 1);
    endTicks_ = std::numeric_limits<Clock::rep>::max();
    proved_ = false;
    {
        const std::lock_guard lock(bestMutex_);
        best_ = SolverLine{};
    }

    const SearchBoard root = SearchBoardFrom(start_);
    // Compared by subtraction, because start plus a very long WallClock would overflow.
    const Clock::time_point deadline = limits.WallClock >= Clock::time_point::max() - start
                                           ? Clock::time_point::max()
                                           : start + limits.WallClock;
    const int threads = SearchThreads(start_, limits);
    std::vector<SearchBudget> budgets;
    budgets.reserve(static_cast<std::size_t>(threads));
    for (int thread = 0; thread < threads; ++thread) {
        // The remainder goes to the first threads: 10 nodes over 4 threads are 3, 3, 2 and 2, and
        // 3 nodes over 4 threads make only three budgets.
        const std::uint64_t share = limits.Nodes / static_cast<std::uint64_t>(threads) +
                                    (static_cast<std::uint64_t>(thread) < limits.Nodes % threads ? 1 : 0);
        // A thread left without a node of its own must not take the clock's
        // word for it and search on.
        if (limits.Nodes != 0 && share == 0)
            break;
        budgets.emplace_back(share, deadline, cancelled_, nodesUsed_, clock_);
    }
    std::vector<BestLine> bests;
    bests.reserve(budgets.size());
    for (std::size_t thread = 0; thread < budgets.size(); ++thread)
        bests.emplace_back([&](const SearchLine &line) {
            SolverLine converted = ToSolverLine(root, line);
            const std::lock_guard lock(bestMutex_);
            // best_ starts with score 0 and no moves, so the second test lets the first line in
            // even when it does not score above 0.
            if (converted.Score > best_.Score || best_.Moves.empty())
                best_ = std::move(converted);
        });
    const bool proved = SearchBestLine(root, budgets, bests, limits.Seed);

    // The first thread's line wins a tie, so the line does not depend on
    // which thread happened to find its score first.
    const SearchLine *chosen = &bests.front().Get();
    std::uint64_t used = 0;
    for (std::size_t thread = 0; thread < budgets.size(); ++thread) {
        used += budgets[thread].Used();
        if (bests[thread].Get().Score > chosen->Score)
            chosen = &bests[thread].Get();
    }
    {
        SolverLine final = ToSolverLine(root, *chosen);
        const std::lock_guard lock(bestMutex_);
        best_ = std::move(final);
    }
    // The budgets publish in steps of 16, so a thread that spent 40 nodes has added only 32. The
    // exact sum replaces that count.
    nodesUsed_ = used;
    // From here on Progress measures up to this time instead of the present.
    endTicks_ = clock_().time_since_epoch().count();
    proved_ = proved;
    return BestSoFar();
}

void Solver::Cancel()
{
    cancelled_ = true;
}

double Solver::Progress() const
{
    if (proved_)
        return 1.0;
    const std::uint64_t budget = nodeBudget_;
    if (budget != 0)
        return std::min(1.0, static_cast<double>(nodesUsed_) / static_cast<double>(budget));
    const auto now = std::min(clock_().time_since_epoch().count(), endTicks_.load());
    const double elapsed = static_cast<double>(now - startTicks_);
    return std::clamp(elapsed / static_cast<double>(clockTicks_), 0.0, 1.0);
}

SolverLine Solver::BestSoFar() const
{
    const std::lock_guard lock(bestMutex_);
    return best_;
}

std::uint64_t Solver::NodesUsed() const
{
    return nodesUsed_;
}
