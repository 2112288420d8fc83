// Dealing, hovering over and removing the largest possible group.
#include "GameState.h"

#include <benchmark/benchmark.h>

namespace {

constexpr std::uint32_t Seed = 20261215;

// How many generator steps the deals of a 30 x 30 six-colour board take on
// average, so the bare loop below does the same amount of work.
long StepsPerDeal()
{
    constexpr int deals = 20;
    GameRandom random;
    random.Seed(Seed);
    long steps = 0;
    for (int d = 0; d < deals * 30 * 30; ++d) {
        int v;
        do {
            v = random.Next();
            ++steps;
        } while (v >= 6);
    }
    return steps / deals;
}

void BM_Deal30x30x6(benchmark::State &state)
{
    GameState game(Seed);
    for (auto _ : state) {
        game.StartGame(30, 30, 6);
        benchmark::DoNotOptimize(game.Board);
    }
}
BENCHMARK(BM_Deal30x30x6)->Unit(benchmark::kMillisecond);

void BM_BareGeneratorStepsOfOneDeal(benchmark::State &state)
{
    const long steps = StepsPerDeal();
    GameRandom random;
    random.Seed(Seed);
    for (auto _ : state)
        for (long i = 0; i < steps; ++i)
            benchmark::DoNotOptimize(random.Next());
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_BareGeneratorStepsOfOneDeal)->Unit(benchmark::kMillisecond);

GameState OneColourBoard()
{
    GameState game(Seed);
    game.StartGame(30, 30, 1);
    game.CellSize = 12;
    return game;
}

void BM_PointerMoveOntoWholeBoardGroup(benchmark::State &state)
{
    GameState game = OneColourBoard();
    int column = 0;
    for (auto _ : state) {
        // Alternate between two cells so that every call recomputes the group.
        column ^= 1;
        game.OnPointerMove(100 + column * 12 + 5, 15);
        benchmark::DoNotOptimize(game.TmpPoints);
    }
}
BENCHMARK(BM_PointerMoveOntoWholeBoardGroup)->Unit(benchmark::kMicrosecond);

void BM_MakeMoveRemovingWholeBoard(benchmark::State &state)
{
    GameState marked = OneColourBoard();
    marked.CurX = -1;
    marked.OnPointerMove(105, 15);
    for (auto _ : state) {
        state.PauseTiming();
        GameState game = marked;
        state.ResumeTiming();
        game.MakeMove();
        if (game.Moves != 1)
            state.SkipWithError("the group was not removed");
        benchmark::DoNotOptimize(game.Points);
    }
}
BENCHMARK(BM_MakeMoveRemovingWholeBoard)->Unit(benchmark::kMicrosecond);

}
