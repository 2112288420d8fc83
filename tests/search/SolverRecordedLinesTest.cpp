// Guards the solver's results against change: fixed deals at fixed node budgets give the lines recorded from an earlier build.
#include "GameState.h"
#include "Solver.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Moves as "column,row" pairs, the way the recorded lines are written.
std::string MovesText(const SolverLine &line)
{
    std::string text;
    for (const SolverMove &move : line.Moves) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(move.Col) + ',' + std::to_string(move.Row);
    }
    return text;
}

}

TEST(SolverRecordedLines, FixedBudgetsGiveTheRecordedLines)
{
    struct Recorded {
        int width, height, colors;
        std::uint32_t seed;
        std::uint64_t nodes;
        int score;
        const char *moves;
    };
    // Every search path: a small board proved best, one whose exact search
    // runs out and keeps the largest-group line, beam passes on boards up to
    // the largest, and single rows and columns. Recorded with
    //   pelorix-solver WxHxC SEED --nodes N --threads 1 | tail -n +3 | tr ' ' , | paste -sd ' '
    const Recorded recorded[] = {
    {5, 4, 3, 1, 100000, 77,
     "1,0 0,3 0,3 0,3"
    },
    {5, 4, 5, 3, 20, 28,
     "2,1 0,1 3,3 3,3"
    },
    {10, 10, 3, 7, 20000, 1396,
     "4,6 3,6 9,9 2,6 0,0 0,9 1,8 4,9 0,9 7,9 9,2 8,4 1,8 3,5 7,5 8,8"
    },
    // Long enough for the colour pairs to be halved down to one and for
    // several wider passes after that.
    {10, 10, 3, 7, 200000, 1442,
     "4,6 0,9 0,3 9,9 2,2 7,9 3,6 1,8 7,4 4,7 0,9 1,8 9,6 0,4 5,8 1,8"
    },
    {15, 15, 4, 1, 100000, 4513,
     "4,6 9,13 9,10 10,10 3,8 12,13 12,13 0,4 7,10 14,8 3,6 3,10 0,6 6,14 12,9 2,2 8,4 7,14 8,5 10,6 "
     "6,8 4,14 7,10 2,11 14,10 11,2 1,5 2,13 5,6 5,10 11,4 12,13 8,11 14,8 8,12 2,9 1,11 0,13 9,12 9,14 "
     "5,13 7,14 5,13 5,13 5,14"
    },
    {20, 20, 5, 42, 50000, 4338,
     "8,2 12,4 15,1 9,2 13,2 6,13 18,0 12,12 10,2 17,11 7,14 10,18 7,12 8,8 17,7 11,18 13,19 19,4 8,9 19,2 "
     "3,14 3,16 9,5 15,7 1,15 16,13 14,19 14,12 13,10 19,17 7,18 16,18 1,12 15,6 7,12 11,18 1,17 15,11 2,19 1,9 "
     "11,11 4,19 12,5 11,17 14,18 8,12 3,7 18,6 14,11 1,15 1,11 4,11 8,15 3,16 19,14 10,14 13,16 13,10 19,9 13,16 "
     "5,11 3,12 4,14 4,19 4,18 0,12 18,18 1,17 14,18 13,17 14,18 4,18 17,8 8,11 11,17 5,7 4,16 17,11 0,10 18,17 "
     "16,15 1,19 1,17 8,19 8,17 5,9 6,9 3,19 1,17 16,15 13,18 9,18 11,19 3,16 10,19 12,17 3,17 11,18 11,17"
    },
    {30, 30, 6, 3, 20000, 9037,
     "1,21 23,19 28,11 27,8 11,16 4,3 10,28 27,5 20,11 26,12 19,21 12,1 5,6 18,27 29,28 14,23 1,22 26,24 28,21 18,26 "
     "4,7 9,6 6,19 7,13 20,15 24,7 16,15 2,15 3,7 20,5 15,2 1,26 10,28 4,12 0,19 22,25 23,23 29,12 12,29 4,20 "
     "19,10 20,6 5,18 21,7 25,9 5,29 24,28 13,21 3,23 24,20 15,13 26,28 7,26 3,8 15,29 12,7 22,10 7,21 19,9 26,29 "
     "29,12 15,10 19,13 21,24 12,10 0,25 10,23 6,16 3,18 3,21 25,26 6,25 2,11 20,21 25,10 18,21 5,27 19,26 27,9 25,14 "
     "8,19 8,23 7,10 28,25 25,25 10,9 0,10 10,29 4,24 7,19 17,7 3,16 28,23 28,11 14,26 22,17 11,28 10,19 16,16 1,16 "
     "20,25 24,16 1,25 25,27 9,22 16,15 14,21 7,9 4,22 29,26 27,24 8,15 22,10 21,3 23,16 8,14 22,28 26,18 0,7 26,27 "
     "12,14 27,20 11,16 14,17 13,12 18,13 8,20 19,22 22,25 10,28 16,10 23,15 3,28 27,19 3,21 13,26 11,17 0,13 6,27 29,26 "
     "15,21 21,22 27,19 11,28 8,25 27,22 6,25 11,19 17,26 14,24 16,26 15,17 22,20 21,16 12,17 1,26 7,24 15,15 13,28 3,22 "
     "13,25 8,15 12,26 7,15 14,21 13,26 11,16 11,24 17,16 1,27 3,22 0,26 0,27 12,28 1,24 26,18 6,27 4,28 0,17 14,26 "
     "14,26 14,28 15,23 27,22 9,18 17,28 17,25 18,20 28,21 29,20 20,22 19,23 8,22 28,19 18,25 18,24 24,28 22,29 22,27 21,27 "
     "21,23 21,27 8,18 16,26 22,20 28,27 24,19 18,23 21,29 22,29 19,28 19,27 19,29 20,25 19,29 20,28 14,28 28,28 11,28 11,28 "
     "26,29 15,28 24,29 26,29 26,28 24,28 24,26 11,29 10,27 9,28 11,28 12,27 24,29 22,29 21,29 22,24 22,24 7,18 5,18 6,19 "
     "7,19 7,27 1,27 9,26 7,27 5,27 7,23 7,24 2,21 21,21 5,23 0,26 3,29 2,26 5,27 4,28"
    },
    {30, 1, 2, 9, 5000, 160,
     "4,0 4,0 6,0 2,0 1,0 9,0 7,0 1,0"
    },
    {1, 30, 3, 11, 5000, 130,
     "0,8 0,10 0,24 0,12 0,12 0,25 0,27 0,24 0,28"
    },
    };
    for (const Recorded &r : recorded) {
        GameState game(r.seed);
        game.StartGame(r.width, r.height, r.colors);
        Solver solver(SolverBoardFrom(game));
        SolverLimits limits;
        limits.Nodes = r.nodes;
        limits.WallClock = std::chrono::hours(1);
        limits.Threads = 1;
        const SolverLine line = solver.Run(limits);
        const std::string where = game.LayoutText() + " seed " + std::to_string(r.seed) + ", " +
                                  std::to_string(r.nodes) + " nodes";
        EXPECT_EQ(line.Score, r.score) << where;
        EXPECT_EQ(MovesText(line), r.moves) << where;
    }
}
