#include "Solver.h"

#include "GameState.h"
#include "SearchBoard.h"
#include "SearchBudget.h"
#include "SearchLine.h"
#include "SolverSearch.h"

#include <algorithm>
#include <limits>

namespace {

SolverLine ToSolverLine(const SearchBoard &root, const SearchLine &line)
{
    SolverLine out;
    out.Score = line.Score;
    out.Moves.reserve(line.Cells.size());
    for (const std::int16_t cell : line.Cells)
        out.Moves.push_back(SolverMove{cell / SearchBoard::Stride, root.GameRow(cell % SearchBoard::Stride)});
    return out;
}

}

SolverBoard SolverBoardFrom(const GameState &game)
{
    SolverBoard board;
    board.Width = game.BoardWidth;
    board.Height = game.BoardHeight;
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
    clockTicks_ = std::max<Clock::rep>(limits.WallClock.count(), 1);
    endTicks_ = std::numeric_limits<Clock::rep>::max();
    proved_ = false;

    const SearchBoard root = SearchBoardFrom(start_);
    const Clock::time_point deadline = limits.WallClock >= Clock::time_point::max() - start
                                           ? Clock::time_point::max()
                                           : start + limits.WallClock;
    SearchBudget budget(limits.Nodes, deadline, cancelled_, nodesUsed_, clock_);
    BestLine best([&](const SearchLine &line) {
        SolverLine converted = ToSolverLine(root, line);
        const std::lock_guard lock(bestMutex_);
        best_ = std::move(converted);
    });
    const bool proved = SearchBestLine(root, budget, best);
    nodesUsed_ = budget.Used();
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
