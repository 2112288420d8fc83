// The solver's strength on fixed deals at several time budgets per board, as
// the game's Analiza runs it (every core, no node limit): 15x15x4 against
// scores an independent, far longer search found, and 20x20x5 beside the
// line that always removes the largest group. Node budgets instead give the
// same table on every machine, however busy, for a given thread count.
// Another search seed shows how far luck in the search's random play moves
// the figures.
//   solver_strength [--seconds 1,5,30 | --nodes 2600000,13000000] [--threads T] [--search-seed S]
#include "BoardGeometry.h"
#include "GameState.h"
#include "Playout.h"
#include "SearchBoard.h"
#include "Solver.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The best scores an independent search found on the first 15x15x4 deals of
// seeds 1..10 in 120 s on 2 threads; none is known to be the best possible.
constexpr int Reference[] = {5613, 6211, 4963, 6120, 5401, 5863, 5521, 5661, 5360, 6279};
constexpr std::uint32_t LargeSeeds = 5;

GameState FirstDeal(int width, int height, int colors, std::uint32_t seed)
{
    GameState game(seed);
    game.StartGame(width, height, colors);
    return game;
}

// The points the game itself gives the line, or -1 if a move removes nothing.
int Replayed(GameState game, const SolverLine &line)
{
    for (const SolverMove &move : line.Moves) {
        game.OnPointerMove(0, 0);
        game.OnPointerMove(BoardLeft + move.Col * game.CellSize, BoardTop + move.Row * game.CellSize);
        if (game.TmpPoints <= 0)
            return -1;
        game.MakeMove();
    }
    return game.GameOver ? game.Points : -1;
}

// A search's limit: seconds on the clock, or a node count.
struct Budget {
    double Seconds = 0;
    std::uint64_t Nodes = 0;

    std::string Label() const
    {
        char text[32];
        if (Nodes > 0)
            std::snprintf(text, sizeof text, "%.4g M nodes", static_cast<double>(Nodes) / 1e6);
        else
            std::snprintf(text, sizeof text, "%g s", Seconds);
        return text;
    }
};

struct Options {
    std::vector<Budget> Budgets;
    int Threads = 0;
    std::uint64_t SearchSeed = 0;
};

Options ParseOptions(int argc, char **argv)
{
    Options options;
    for (const double seconds : {1.0, 5.0, 30.0})
        options.Budgets.push_back(Budget{seconds, 0});
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--threads") {
            options.Threads = std::atoi(argv[i + 1]);
            continue;
        }
        if (option == "--search-seed") {
            options.SearchSeed = std::strtoull(argv[i + 1], nullptr, 10);
            continue;
        }
        if (option != "--seconds" && option != "--nodes")
            continue;
        options.Budgets.clear();
        std::stringstream list(argv[i + 1]);
        std::string item;
        while (std::getline(list, item, ','))
            options.Budgets.push_back(option == "--nodes" ? Budget{0, std::strtoull(item.c_str(), nullptr, 10)}
                                                          : Budget{std::atof(item.c_str()), 0});
    }
    return options;
}

struct Run {
    int Score = 0;
    double CpuShare = 0; // of the cores the search ran on, over its wall time
    double Nodes = 0;
    double CpuSeconds = 0;
};

// Nodes a second of processor time over a table's runs, summed over the
// threads: how fast the search plays, which other work on the machine moves
// far less than it moves the clock.
struct Speed {
    double Nodes = 0;
    double Seconds = 0;

    void Add(const Run &run)
    {
        Nodes += run.Nodes;
        Seconds += run.CpuSeconds;
    }

    void Print(const char *boards) const
    {
        std::printf("%s: %.2f M nodes a processor second\n\n", boards, Seconds > 0 ? Nodes / Seconds / 1e6 : 0.0);
    }
};

bool allReplayed = true;

Run Solve(const GameState &game, std::uint32_t seed, const Budget &budget, const Options &options)
{
    SolverLimits limits;
    limits.Nodes = budget.Nodes;
    limits.WallClock = budget.Nodes > 0 ? std::chrono::steady_clock::duration(std::chrono::hours(24))
                                        : std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              std::chrono::duration<double>(budget.Seconds));
    limits.Threads = options.Threads;
    limits.Seed = options.SearchSeed;
    const SolverBoard deal = SolverBoardFrom(game);
    Solver solver(deal);
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    const SolverLine line = solver.Run(limits);
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (Replayed(game, line) != line.Score) {
        std::fprintf(stderr, "seed %u %s: the line does not replay to %d\n", seed,
                     game.LayoutText().c_str(), line.Score);
        allReplayed = false;
    }
    return Run{line.Score, cpu / (wall * SearchThreads(deal, limits)), static_cast<double>(solver.NodesUsed()), cpu};
}

}

int main(int argc, char **argv)
{
    const Options options = ParseOptions(argc, argv);
    const std::vector<Budget> &budgets = options.Budgets;
    // "cpu" is the share of its cores' time the search had; on a shared
    // machine it shows how far the scores fall short of idle cores'.
    std::printf("cores: %u\n", std::thread::hardware_concurrency());
    if (options.Threads > 0)
        std::printf("threads: %d\n", options.Threads);
    if (options.SearchSeed != 0)
        std::printf("search seed: %llu\n", static_cast<unsigned long long>(options.SearchSeed));
    std::printf("\n");

    std::printf("| 15x15x4 seed | reference |");
    for (const Budget &budget : budgets)
        std::printf(" %s | ratio | cpu |", budget.Label().c_str());
    std::printf("\n|---|---|");
    for (std::size_t i = 0; i < budgets.size(); ++i)
        std::printf("---|---|---|");
    std::printf("\n");
    std::vector<double> ratioSum(budgets.size(), 0);
    Speed smallSpeed;
    const std::uint32_t deals = std::size(Reference);
    for (std::uint32_t seed = 1; seed <= deals; ++seed) {
        const GameState game = FirstDeal(15, 15, 4, seed);
        const int reference = Reference[seed - 1];
        std::printf("| %u | %d |", seed, reference);
        for (std::size_t b = 0; b < budgets.size(); ++b) {
            const Run run = Solve(game, seed, budgets[b], options);
            const double ratio = static_cast<double>(run.Score) / reference;
            ratioSum[b] += ratio;
            smallSpeed.Add(run);
            std::printf(" %d | %.3f | %.0f%% |", run.Score, ratio, 100 * run.CpuShare);
            std::fflush(stdout);
        }
        std::printf("\n");
    }
    std::printf("| **mean** | |");
    for (std::size_t b = 0; b < budgets.size(); ++b)
        std::printf(" | **%.3f** | |", ratioSum[b] / deals);
    std::printf("\n\n");
    smallSpeed.Print("15x15x4");

    std::printf("| 20x20x5 seed | largest group |");
    for (const Budget &budget : budgets)
        std::printf(" %s | cpu |", budget.Label().c_str());
    std::printf("\n|---|---|");
    for (std::size_t i = 0; i < budgets.size(); ++i)
        std::printf("---|---|");
    std::printf("\n");
    double baselineSum = 0;
    std::vector<double> scoreSum(budgets.size(), 0);
    Speed largeSpeed;
    for (std::uint32_t seed = 1; seed <= LargeSeeds; ++seed) {
        const GameState game = FirstDeal(20, 20, 5, seed);
        SearchBoard board = SearchBoardFrom(SolverBoardFrom(game));
        std::vector<std::int16_t> moves;
        const int baseline = LargestGroupPlayout(board, moves);
        baselineSum += baseline;
        std::printf("| %u | %d |", seed, baseline);
        for (std::size_t b = 0; b < budgets.size(); ++b) {
            const Run run = Solve(game, seed, budgets[b], options);
            scoreSum[b] += run.Score;
            largeSpeed.Add(run);
            std::printf(" %d | %.0f%% |", run.Score, 100 * run.CpuShare);
            std::fflush(stdout);
        }
        std::printf("\n");
    }
    std::printf("| **mean** | %.0f |", baselineSum / LargeSeeds);
    for (std::size_t b = 0; b < budgets.size(); ++b)
        std::printf(" **%.0f** (%.1f x) | |", scoreSum[b] / LargeSeeds, scoreSum[b] / baselineSum);
    std::printf("\n\n");
    largeSpeed.Print("20x20x5");
    return allReplayed ? 0 : 1;
}
