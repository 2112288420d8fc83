// Guards a running search seen from another thread: cancelling, the progress figure and the best line so far.
#include "GameState.h"
#include "LineReplay.h"
#include "Solver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

GameState Deal(int width, int height, int colors)
{
    GameState game(7);
    game.StartGame(width, height, colors);
    return game;
}

GameState BigDeal()
{
    return Deal(30, 30, 6);
}

SolverLimits Limits(std::uint64_t nodes, Clock::duration clock)
{
    SolverLimits limits;
    limits.Nodes = nodes;
    limits.WallClock = clock;
    return limits;
}

// Waits, without a fixed sleep, until the running search has a line to show.
void WaitForALine(const Solver &solver)
{
    while (solver.BestSoFar().Moves.empty())
        std::this_thread::yield();
}

}

TEST(SolverRun, CancelFromAnotherThreadEndsTheRunPromptly)
{
    const GameState game = BigDeal();
    for (const std::uint64_t nodes : {std::uint64_t{0}, std::uint64_t{1} << 40}) {
        Solver solver(SolverBoardFrom(game));
        auto run = std::async(std::launch::async, [&] { return solver.Run(Limits(nodes, 1h)); });
        WaitForALine(solver);
        const Clock::time_point cancelled = Clock::now();
        solver.Cancel();
        const SolverLine line = run.get();
        // The promise is 50 ms; the margin absorbs a loaded machine and the
        // sanitizers, and is still far below the hour the search was given.
        EXPECT_LT(Clock::now() - cancelled, 500ms) << nodes << " nodes";
        EXPECT_TRUE(ReplaysToItsScore(game, line));
    }
}

TEST(SolverRun, CancelBeforeRunStillGivesACompleteLine)
{
    const GameState game = BigDeal();
    Solver solver(SolverBoardFrom(game));
    solver.Cancel();
    const Clock::time_point start = Clock::now();
    const SolverLine line = solver.Run(Limits(0, 1h));
    EXPECT_LT(Clock::now() - start, 500ms);
    EXPECT_TRUE(ReplaysToItsScore(game, line));
}

TEST(SolverRun, ProgressAndBestLineCanBeReadWhileItRuns)
{
    const GameState game = Deal(15, 15, 4);
    Solver solver(SolverBoardFrom(game));
    EXPECT_EQ(solver.Progress(), 0.0);
    EXPECT_TRUE(solver.BestSoFar().Moves.empty());

    const std::uint64_t nodes = 50'000;
    auto run = std::async(std::launch::async, [&] { return solver.Run(Limits(nodes, 1h)); });
    WaitForALine(solver);
    double last = 0;
    int seenBetween = 0;
    SolverLine seenWhileRunning;
    while (run.wait_for(0ms) != std::future_status::ready) {
        const double progress = solver.Progress();
        EXPECT_GE(progress, last);
        EXPECT_LE(progress, 1.0);
        if (progress > 0 && progress < 1) {
            ++seenBetween;
            seenWhileRunning = solver.BestSoFar();
        }
        last = progress;
        // Leaves the core to the search between looks.
        std::this_thread::sleep_for(1ms);
    }
    const SolverLine line = run.get();
    EXPECT_GT(seenBetween, 0);
    EXPECT_TRUE(ReplaysToItsScore(game, seenWhileRunning));
    EXPECT_LE(seenWhileRunning.Score, line.Score);
    EXPECT_EQ(solver.Progress(), 1.0);
    EXPECT_EQ(solver.BestSoFar().Moves, line.Moves);
    EXPECT_EQ(solver.BestSoFar().Score, line.Score);
}

TEST(SolverRun, WithoutANodeLimitTheClockEndsItAndGivesTheProgress)
{
    const GameState game = BigDeal();
    Solver solver(SolverBoardFrom(game));
    const Clock::time_point start = Clock::now();
    auto run = std::async(std::launch::async, [&] { return solver.Run(Limits(0, 300ms)); });
    WaitForALine(solver);
    while (solver.Progress() < 0.5)
        std::this_thread::yield();
    EXPECT_GE(Clock::now() - start, 150ms);
    const SolverLine line = run.get();
    EXPECT_GE(Clock::now() - start, 300ms);
    EXPECT_LT(Clock::now() - start, 300ms + 500ms);
    EXPECT_EQ(solver.Progress(), 1.0);
    EXPECT_TRUE(ReplaysToItsScore(game, line));
}
