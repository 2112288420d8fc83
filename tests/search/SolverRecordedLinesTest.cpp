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
    {10, 10, 3, 7, 20000, 1454,
     "3,6 9,1 0,9 0,3 2,6 4,6 1,8 6,9 0,6 0,8 0,9 5,9 4,8 6,9 5,8 1,9"
    },
    {15, 15, 4, 1, 100000, 4448,
     "8,8 3,10 10,9 0,6 4,7 1,9 7,10 7,7 12,13 5,5 0,9 5,12 2,3 14,10 6,14 4,10 14,8 7,14 12,12 3,11 "
     "8,11 1,8 3,11 10,13 2,7 1,13 6,11 11,2 12,8 10,7 3,14 0,8 11,5 8,14 13,8 7,13 0,14 1,10 0,13 "
     "1,14 8,14 6,14 2,14 3,12 3,12 1,14 1,14"
    },
    {20, 20, 5, 42, 50000, 4715,
     "10,13 2,17 7,10 10,18 18,7 15,7 17,7 11,19 9,1 9,15 0,4 4,10 18,4 11,16 13,13 1,11 7,15 13,10 "
     "17,11 16,17 10,4 3,10 6,9 17,6 19,3 15,14 5,4 4,11 11,18 11,9 3,18 16,16 12,5 10,16 13,19 13,16 "
     "12,12 11,11 19,17 10,12 2,19 4,9 13,13 8,8 2,10 19,14 2,14 14,11 14,19 7,19 6,10 15,18 13,19 "
     "15,12 17,6 5,8 14,16 14,17 7,16 8,9 4,13 6,18 8,16 4,17 10,16 0,7 3,16 0,14 0,19 17,8 6,15 16,16 "
     "16,16 16,12 17,9 17,13 1,17 0,14 8,8 0,14 2,15 17,19 17,16 9,15 8,15 8,16 9,17 0,15 8,13 7,19 "
     "3,13 11,18 6,16 8,18 4,16 12,19 15,19 11,19 12,17 10,18 3,16 10,19 2,19 3,18 1,19 3,18 3,18 1,18"
    },
    {30, 30, 6, 3, 20000, 7040,
     "5,18 23,28 12,29 12,18 9,14 23,23 11,22 9,12 28,5 26,12 12,10 6,29 29,27 26,24 9,5 20,21 18,24 "
     "6,8 23,14 22,20 17,13 1,26 1,15 26,23 8,20 10,5 1,5 20,8 16,11 3,28 29,20 21,2 3,2 28,21 4,10 "
     "27,4 6,27 4,13 17,24 9,8 7,5 22,10 11,27 1,27 18,13 5,27 1,26 7,14 11,28 18,10 13,3 13,27 15,4 "
     "3,18 21,14 9,28 26,22 11,19 25,12 24,8 25,9 6,25 8,21 0,20 26,15 26,19 19,24 27,12 3,18 13,10 "
     "23,20 21,24 28,21 7,24 9,18 19,12 27,12 28,15 2,23 20,17 12,24 1,25 4,21 6,25 10,25 7,10 10,28 "
     "2,21 16,28 25,16 26,24 16,24 12,17 10,21 14,9 16,11 11,24 18,18 3,24 14,11 14,22 29,12 1,25 3,17 "
     "10,28 15,6 13,29 18,9 8,19 11,22 10,21 16,11 23,27 7,21 4,11 3,19 29,14 23,11 16,22 24,14 21,28 "
     "15,12 18,27 26,28 3,23 24,19 24,15 16,20 5,13 22,25 3,20 10,21 26,29 1,14 14,20 24,13 15,29 6,19 "
     "29,22 0,8 10,17 9,17 23,22 19,12 24,18 14,26 16,22 12,18 28,25 29,27 27,20 27,21 7,13 12,29 "
     "28,22 14,28 15,24 26,25 9,17 20,12 19,12 19,16 27,23 28,23 5,26 5,26 4,24 9,20 10,21 28,22 0,22 "
     "2,23 0,23 25,21 21,28 25,28 22,15 25,28 22,29 24,22 24,29 12,24 12,20 24,24 23,18 22,28 22,25 "
     "14,26 16,28 17,21 18,21 17,25 1,27 0,25 0,23 22,27 0,26 4,20 0,19 7,22 7,22 1,17 26,26 3,25 4,29 "
     "17,20 13,18 14,19 9,28 9,27 8,27 7,27 21,26 21,26 21,22 20,23 19,21 9,27 9,28 11,24 13,25 14,25 "
     "20,29 20,24 21,29 20,28 19,29 18,29 21,29 28,28 23,29 26,29 24,27 27,29 23,29 15,28 16,28 17,25 "
     "17,29 17,25 1,19 13,29 1,21 1,21 1,22 0,23 0,23 6,18 6,19 6,19 0,26 5,29 10,28 4,28 7,27 2,27 "
     "1,27 2,27 3,29 2,29 18,29"
    },
    {30, 1, 2, 9, 5000, 160,
     "22,0 14,0 19,0 4,0 3,0 2,0 1,0 0,0"
    },
    {1, 30, 3, 11, 5000, 130,
     "0,8 0,26 0,26 0,27 0,28 0,20 0,19 0,27 0,27"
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
