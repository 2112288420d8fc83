// Guards a running search seen from another thread: cancelling, the clock ending it, the progress figure and the best line so far.
#include "GameState.h"
#include "LineReplay.h"
#include "Solver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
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

// A search looks at the cancel and the clock every few hundred nodes; this
// many more nodes after either says it to stop means it did not listen.
constexpr std::uint64_t NextLookWithin = 1000;

// Past every clock limit given here.
constexpr Clock::duration Forever = 1000h;

// The test's own clock for the search. Its time moves only when the test sets
// it, so the clock runs out when the test says and never because the machine
// was slow. It can also hold the search at its looks at the clock, so that
// the test sees it between two steps however the threads are scheduled.
class TestClock {
public:
    SolverClock Reader()
    {
        return [this] { return Look(); };
    }

    void Set(Clock::duration sinceZero)
    {
        const std::lock_guard lock(mutex);
        time = Clock::time_point(sinceZero);
    }

    // From now on the search waits at every `every`-th look until Release;
    // 0 holds it no more. The test's own looks (through Progress) never wait.
    void HoldEvery(int every)
    {
        const std::lock_guard lock(mutex);
        holdEvery = every;
        looks = 0;
    }

    // True once the search stands held; false when the run ended first.
    bool WaitForHold(const std::future<SolverLine> &run)
    {
        std::unique_lock lock(mutex);
        while (!held) {
            if (run.wait_for(0ms) == std::future_status::ready)
                return false;
            changed.wait_for(lock, 1ms);
        }
        return true;
    }

    void Release()
    {
        const std::lock_guard lock(mutex);
        held = false;
        changed.notify_all();
    }

private:
    Clock::time_point Look()
    {
        std::unique_lock lock(mutex);
        if (holdEvery > 0 && std::this_thread::get_id() != test && ++looks % holdEvery == 0) {
            held = true;
            changed.notify_all();
            changed.wait(lock, [&] { return !held; });
        }
        return time;
    }

    const std::thread::id test = std::this_thread::get_id();
    std::mutex mutex;
    std::condition_variable changed;
    Clock::time_point time{};
    int holdEvery = 0;
    int looks = 0;
    bool held = false;
};

// Waits, without a fixed sleep, until the running search has a line to show.
void WaitForALine(const Solver &solver)
{
    while (solver.BestSoFar().Moves.empty())
        std::this_thread::yield();
}

// Waits until the search has used this many nodes; fails if it ended before.
::testing::AssertionResult SearchesOnTo(const std::future<SolverLine> &run, const Solver &solver,
                                        std::uint64_t nodes)
{
    while (solver.NodesUsed() < nodes) {
        if (run.wait_for(0ms) == std::future_status::ready)
            return ::testing::AssertionFailure() << "the search ended at " << solver.NodesUsed() << " nodes";
        std::this_thread::yield();
    }
    return ::testing::AssertionSuccess();
}

// The line of a run told to stop when the search had used `told` nodes. One
// still searching well past that fails the test and is ended by both the
// cancel and the clock, whichever of them still works.
SolverLine StopsSoonAfter(std::future<SolverLine> &run, Solver &solver, TestClock &clock, std::uint64_t told)
{
    while (run.wait_for(1ms) != std::future_status::ready)
        if (solver.NodesUsed() > told + NextLookWithin) {
            ADD_FAILURE() << "still searching at " << solver.NodesUsed() << " nodes, told to stop at " << told;
            solver.Cancel();
            clock.Set(Forever);
            break;
        }
    const SolverLine line = run.get();
    EXPECT_LE(solver.NodesUsed(), told + NextLookWithin);
    return line;
}

}

TEST(SolverRun, CancelFromAnotherThreadEndsTheRunWithinAFewHundredNodes)
{
    const GameState game = BigDeal();
    for (const std::uint64_t nodes : {std::uint64_t{0}, std::uint64_t{1} << 40}) {
        SCOPED_TRACE(nodes);
        // The clock stands still: only the cancel ends the run.
        TestClock clock;
        Solver solver(SolverBoardFrom(game), clock.Reader());
        auto run = std::async(std::launch::async, [&] { return solver.Run(Limits(nodes, 1h)); });
        WaitForALine(solver);
        solver.Cancel();
        // Read after the cancel: however long this thread waited before it,
        // the search can only have gone further.
        const std::uint64_t told = solver.NodesUsed();
        const SolverLine line = StopsSoonAfter(run, solver, clock, told);
        EXPECT_TRUE(ReplaysToItsScore(game, line));
    }
}

TEST(SolverRun, CancelBeforeRunStillGivesACompleteLine)
{
    const GameState game = BigDeal();
    Solver solver(SolverBoardFrom(game));
    solver.Cancel();
    // Nodes enough to show a cancel not heeded, and an end should it happen.
    const SolverLine line = solver.Run(Limits(100 * NextLookWithin, 1h));
    EXPECT_LE(solver.NodesUsed(), NextLookWithin);
    EXPECT_TRUE(ReplaysToItsScore(game, line));
}

TEST(SolverRun, ProgressAndBestLineCanBeReadWhileItRuns)
{
    const GameState game = Deal(15, 15, 4);
    TestClock clock;
    Solver solver(SolverBoardFrom(game), clock.Reader());
    EXPECT_EQ(solver.Progress(), 0.0);
    EXPECT_TRUE(solver.BestSoFar().Moves.empty());

    const std::uint64_t nodes = 50'000;
    // Held every few thousand nodes, so the test looks at the search at
    // several points of its run.
    clock.HoldEvery(10);
    auto run = std::async(std::launch::async, [&] { return solver.Run(Limits(nodes, 1h)); });
    double last = 0;
    int seenBetween = 0;
    SolverLine seenWhileRunning;
    while (clock.WaitForHold(run)) {
        const double progress = solver.Progress();
        EXPECT_GE(progress, last);
        EXPECT_LE(progress, 1.0);
        if (progress > 0 && progress < 1) {
            ++seenBetween;
            seenWhileRunning = solver.BestSoFar();
            EXPECT_TRUE(ReplaysToItsScore(game, seenWhileRunning)) << "at " << progress;
        }
        last = progress;
        clock.Release();
    }
    const SolverLine line = run.get();
    EXPECT_GE(seenBetween, 3);
    EXPECT_LE(seenWhileRunning.Score, line.Score);
    EXPECT_EQ(solver.Progress(), 1.0);
    EXPECT_EQ(solver.BestSoFar().Moves, line.Moves);
    EXPECT_EQ(solver.BestSoFar().Score, line.Score);
}

TEST(SolverRun, WithoutANodeLimitTheClockEndsItAndGivesTheProgress)
{
    const GameState game = BigDeal();
    TestClock clock;
    Solver solver(SolverBoardFrom(game), clock.Reader());
    auto run = std::async(std::launch::async, [&] { return solver.Run(Limits(0, 300ms)); });
    WaitForALine(solver);

    // While the clock stands before its end the search goes on, and the
    // progress is the share of the clock used.
    ASSERT_TRUE(SearchesOnTo(run, solver, 10 * NextLookWithin));
    EXPECT_EQ(solver.Progress(), 0.0);
    clock.Set(150ms);
    EXPECT_EQ(solver.Progress(), 0.5);
    ASSERT_TRUE(SearchesOnTo(run, solver, solver.NodesUsed() + 10 * NextLookWithin));

    clock.Set(300ms);
    const SolverLine line = StopsSoonAfter(run, solver, clock, solver.NodesUsed());
    EXPECT_EQ(solver.Progress(), 1.0);
    EXPECT_TRUE(ReplaysToItsScore(game, line));
}
