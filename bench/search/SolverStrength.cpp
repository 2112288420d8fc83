// Mean final score of the solver on a fixed table of deals at several time
// budgets per board, beside the line that always removes the largest group.
//   solver_strength [--seconds 0.1,1,10]
#include "BoardGeometry.h"
#include "GameState.h"
#include "Playout.h"
#include "SearchBoard.h"
#include "Solver.h"

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Layout {
    int Width, Height, Colors;
    std::uint32_t Seeds; // seeds 1..Seeds, each the first deal after start-up
};

const Layout Table[] = {{15, 15, 4, 20}, {10, 10, 3, 10}, {20, 20, 5, 10}};

GameState FirstDeal(const Layout &layout, std::uint32_t seed)
{
    GameState game(seed);
    game.StartGame(layout.Width, layout.Height, layout.Colors);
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

std::vector<double> ParseSeconds(int argc, char **argv)
{
    std::vector<double> seconds = {0.1, 1, 10};
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) != "--seconds")
            continue;
        seconds.clear();
        std::stringstream list(argv[i + 1]);
        std::string item;
        while (std::getline(list, item, ','))
            seconds.push_back(std::atof(item.c_str()));
    }
    return seconds;
}

}

int main(int argc, char **argv)
{
    const std::vector<double> budgets = ParseSeconds(argc, argv);

    // "cpu" is the share of the wall clock the process had; on a shared
    // machine it shows how far the scores fall short of an idle core's.
    std::printf("| layout | deals | largest group |");
    for (const double s : budgets)
        std::printf(" %g s | x baseline | nodes/s | cpu |", s);
    std::printf("\n|---|---|---|");
    for (std::size_t i = 0; i < budgets.size(); ++i)
        std::printf("---|---|---|---|");
    std::printf("\n");

    bool allReplayed = true;
    for (const Layout &layout : Table) {
        double baseline = 0;
        std::vector<double> score(budgets.size(), 0), nodes(budgets.size(), 0), time(budgets.size(), 0),
            cpu(budgets.size(), 0);
        for (std::uint32_t seed = 1; seed <= layout.Seeds; ++seed) {
            const GameState game = FirstDeal(layout, seed);
            const SolverBoard deal = SolverBoardFrom(game);
            SearchBoard board = SearchBoardFrom(deal);
            std::vector<std::int16_t> moves;
            baseline += LargestGroupPlayout(board, moves);
            for (std::size_t b = 0; b < budgets.size(); ++b) {
                Solver solver(deal);
                SolverLimits limits;
                limits.Nodes = 0;
                limits.WallClock = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(budgets[b]));
                const auto start = std::chrono::steady_clock::now();
                const std::clock_t cpuStart = std::clock();
                const SolverLine line = solver.Run(limits);
                cpu[b] += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
                time[b] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                nodes[b] += static_cast<double>(solver.NodesUsed());
                score[b] += line.Score;
                if (Replayed(game, line) != line.Score) {
                    std::fprintf(stderr, "seed %u %dx%dx%d: the line does not replay to %d\n", seed, layout.Width,
                                 layout.Height, layout.Colors, line.Score);
                    allReplayed = false;
                }
            }
        }
        const double deals = layout.Seeds;
        std::printf("| %dx%dx%d | %u | %.0f |", layout.Width, layout.Height, layout.Colors, layout.Seeds,
                    baseline / deals);
        for (std::size_t b = 0; b < budgets.size(); ++b)
            std::printf(" %.0f | %.2f | %.0f | %.0f%% |", score[b] / deals, score[b] / baseline, nodes[b] / time[b],
                        100 * cpu[b] / time[b]);
        std::printf("\n");
        std::fflush(stdout);
    }
    return allReplayed ? 0 : 1;
}
