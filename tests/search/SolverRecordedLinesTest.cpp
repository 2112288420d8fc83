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
    {10, 10, 3, 7, 20000, 1471,
     "3,6 0,6 4,6 0,9 1,7 6,9 0,4 0,8 0,8 0,9 3,9 2,8 2,9 1,7 1,9"
    },
    {15, 15, 4, 1, 100000, 4519,
     "1,3 5,12 0,6 3,10 12,13 1,9 4,7 3,9 9,13 0,7 7,10 3,7 5,8 14,8 12,13 14,11 7,13 2,4 7,10 12,10 "
     "6,14 5,6 2,12 9,2 9,3 6,8 5,11 1,11 10,10 0,14 2,7 1,13 8,14 13,8 3,14 0,11 11,6 7,13 0,13 0,14 "
     "8,14 2,14 1,14 4,14 3,14"
    },
    {20, 20, 5, 42, 50000, 4094,
     "11,6 6,13 19,1 2,17 9,15 10,12 11,4 16,17 12,8 11,18 6,11 10,7 15,9 9,9 1,19 2,10 1,12 7,13 12,6 "
     "10,14 9,6 19,12 1,4 5,1 11,18 18,0 12,12 16,9 19,18 17,6 15,16 8,8 11,16 17,11 10,16 1,5 11,19 "
     "2,18 3,11 2,16 3,19 12,13 13,19 14,12 2,12 0,16 14,12 7,19 4,14 16,15 4,14 18,7 15,19 16,18 19,9 "
     "15,8 14,13 15,10 13,19 13,17 17,19 17,14 7,16 6,10 5,4 6,12 5,11 16,11 16,12 2,18 1,14 6,18 17,9 "
     "17,14 16,14 0,9 0,16 0,14 4,13 9,13 1,15 14,17 0,19 3,16 12,14 12,15 12,16 6,15 18,16 17,13 "
     "16,16 8,9 10,18 8,10 8,11 7,19 0,17 1,19 0,19 0,19 2,18 1,18 2,19 1,19 1,19 4,18 10,17 7,19 4,19 "
     "5,19 4,18 0,17 0,18"
    },
    {30, 30, 6, 3, 20000, 12596,
     "11,1 23,13 23,13 26,5 27,29 11,21 27,18 27,8 29,27 11,24 26,10 25,10 12,7 17,12 13,28 7,26 20,21 "
     "14,22 11,29 27,7 12,9 21,12 24,5 2,27 1,24 24,10 9,5 6,5 14,15 29,10 28,16 13,11 0,0 21,20 22,7 "
     "3,13 11,19 8,16 4,9 4,4 18,27 29,25 10,5 16,22 20,16 5,29 22,28 12,24 16,15 24,24 29,23 15,5 0,5 "
     "24,12 3,28 7,13 1,22 17,17 0,15 3,16 18,29 18,11 17,27 20,11 9,14 3,16 23,20 6,24 4,27 6,17 "
     "20,21 23,13 2,11 5,20 7,21 3,18 4,24 4,23 2,15 26,28 15,29 0,19 17,14 9,23 22,18 11,27 14,23 "
     "6,10 23,12 10,26 21,14 20,8 15,7 25,22 18,26 15,26 29,16 12,13 2,22 4,18 24,21 11,28 17,17 16,16 "
     "0,13 11,22 28,22 3,24 28,17 10,21 22,24 21,17 16,18 23,21 19,14 10,16 11,21 19,25 17,13 21,27 "
     "23,15 1,22 10,28 9,27 27,21 15,12 19,15 24,19 7,27 7,18 6,9 7,8 1,24 23,25 29,26 27,13 5,25 "
     "14,16 11,22 7,18 13,28 0,26 7,25 4,13 25,15 15,13 8,18 7,14 0,25 0,14 9,17 9,15 10,16 27,16 "
     "23,17 18,21 19,21 20,23 28,19 0,23 0,24 1,20 7,13 28,27 27,20 27,17 28,20 27,18 27,23 26,14 "
     "18,25 19,26 20,26 14,28 14,23 13,18 15,16 13,16 16,28 22,26 9,28 11,26 9,24 12,28 8,22 0,26 8,23 "
     "7,22 7,23 24,22 24,19 25,15 15,25 14,25 28,21 4,29 14,27 13,19 14,28 21,24 24,27 24,23 14,23 "
     "7,23 10,23 10,24 21,28 24,27 25,28 26,27 26,28 25,28 22,29 17,18 17,17 4,27 3,22 12,29 3,25 4,20 "
     "9,25 1,23 17,28 20,29 19,28 19,29 19,29 18,24 27,25 6,27 5,27 10,28 11,29 10,29 3,26 3,27 9,29 "
     "9,28 10,29 10,22 23,22 23,22 1,28 6,26 13,26 17,29 5,29 17,27 13,29 11,29 8,28 15,27 21,29 6,27 "
     "15,28 12,29 21,24 21,25 4,28 4,28 4,28 4,27 13,29 0,23 0,24 0,23 1,20 2,24 2,25 21,29 20,29 "
     "24,29 23,28 0,26 1,28 0,28"
    },
    {30, 1, 2, 9, 5000, 160,
     "22,0 4,0 15,0 3,0 6,0 2,0 1,0 0,0"
    },
    {1, 30, 3, 11, 5000, 130,
     "0,8 0,26 0,25 0,15 0,14 0,27 0,24 0,25 0,29"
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
