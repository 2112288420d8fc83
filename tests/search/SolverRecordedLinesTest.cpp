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
    //   pelorix-solver WxHxC SEED --nodes N | tail -n +3 | tr ' ' , | paste -sd ' '
    const Recorded recorded[] = {
    {5, 4, 3, 1, 100000, 77,
     "1,0 0,3 0,3 0,3"
    },
    {5, 4, 5, 3, 20, 28,
     "2,1 0,1 3,3 3,3"
    },
    {10, 10, 3, 7, 20000, 1365,
     "2,6 3,1 7,3 3,8 5,3 9,1 6,9 0,1 0,4 0,6 0,9 0,8 0,9 4,9 1,9 3,9 3,8 3,9"
    },
    {15, 15, 4, 1, 100000, 4356,
     "5,12 2,3 0,6 1,4 9,13 7,13 7,8 6,14 5,7 3,10 14,7 9,3 12,13 1,13 7,12 10,7 0,9 12,13 13,6 5,11 8,14 "
     "12,12 5,6 0,7 3,9 3,8 9,12 7,11 0,8 7,13 14,11 8,13 0,14 10,12 2,13 13,13 3,14 2,13 0,13 9,14 2,14 "
     "3,14 7,14 6,14 4,14 1,14 1,14 0,14"
    },
    {20, 20, 5, 42, 50000, 5618,
     "0,6 8,2 16,10 17,5 10,17 1,14 16,17 13,7 9,12 17,10 3,10 8,6 3,3 1,19 4,12 17,12 14,5 15,14 8,7 "
     "6,10 17,10 1,18 0,8 2,18 12,13 14,10 19,5 11,10 3,12 11,10 9,16 19,17 14,10 19,13 6,15 11,15 18,8 "
     "12,7 4,10 18,16 17,18 19,10 6,11 17,13 14,8 7,5 13,18 6,7 18,13 14,10 1,9 3,16 13,15 18,11 8,16 "
     "13,17 7,19 14,15 6,5 1,19 4,12 10,14 7,15 6,13 2,12 3,17 10,10 3,13 7,17 4,15 14,19 10,11 3,19 "
     "10,18 11,19 2,18 15,17 13,19 15,18 1,17 4,18 0,18 5,18 0,19 8,16 5,18 1,17 8,18 14,17 7,19 2,19 "
     "6,19 16,16 4,16 1,18 4,18 5,19 2,19 4,19 5,19 4,19 5,19 8,19 2,19 2,19 2,19 1,19 1,18 0,19"
    },
    {30, 30, 6, 3, 20000, 6554,
     "9,2 9,15 1,14 26,22 8,20 9,26 22,0 8,23 13,28 16,10 28,4 15,16 12,13 29,4 29,23 25,9 21,0 1,14 "
     "26,22 4,4 5,19 5,24 27,3 1,21 1,12 7,5 12,21 9,22 3,19 24,13 22,8 21,10 9,9 18,12 6,23 6,17 3,20 "
     "4,29 0,26 23,8 12,20 11,28 4,17 14,12 13,5 13,27 17,27 15,4 9,14 3,23 22,22 13,26 14,21 17,8 11,14 "
     "24,6 6,25 2,15 11,22 0,20 25,23 11,24 7,9 22,6 29,24 5,21 15,15 6,13 23,20 21,23 23,28 28,16 27,22 "
     "0,9 26,15 3,18 5,28 27,8 28,15 20,2 12,25 1,25 10,23 26,24 28,27 6,26 2,27 3,14 22,13 10,28 4,25 "
     "28,19 27,19 16,28 18,10 27,25 11,29 20,13 19,12 12,19 0,13 21,14 17,25 28,15 26,14 11,11 9,21 20,24 "
     "18,19 14,25 21,22 16,28 21,14 29,16 1,25 26,11 27,28 28,16 21,21 16,25 20,17 15,7 22,18 5,16 0,9 "
     "26,17 20,14 20,21 11,21 25,9 8,21 24,27 19,8 22,28 23,27 28,18 16,17 17,27 20,22 13,28 7,16 28,22 "
     "20,22 5,29 19,16 16,14 12,17 3,22 1,25 20,23 13,17 23,19 2,12 3,19 29,23 11,25 8,25 27,24 20,23 "
     "6,16 8,22 11,21 11,27 3,28 29,28 1,13 27,24 11,29 22,29 9,27 14,12 5,18 16,24 23,27 13,15 14,22 "
     "19,19 2,24 17,16 9,22 9,27 8,23 14,16 15,24 25,15 7,23 7,22 7,23 25,15 0,15 14,24 6,28 2,26 18,23 "
     "3,22 14,28 15,19 1,26 20,26 4,16 15,20 0,27 1,27 14,27 24,22 0,28 4,21 15,25 15,26 23,18 24,15 "
     "21,25 20,29 20,27 19,27 20,28 20,29 19,26 18,23 25,20 24,20 21,20 24,19 23,15 1,19 5,18 6,19 27,22 "
     "23,24 23,19 0,22 5,29 2,24 11,24 3,26 3,29 9,22 2,24 1,26 6,26 21,29 21,28 22,27 24,27 24,23 23,24 "
     "21,28 22,27 22,28 22,29 23,29 10,25 15,25 15,25 17,26 17,26 24,29 12,29 12,28 11,29 12,29 11,29 "
     "11,29 11,29 9,26 25,26 15,28 19,27 20,28"
    },
    {30, 1, 2, 9, 5000, 160,
     "4,0 9,0 4,0 2,0 2,0 8,0 7,0 0,0"
    },
    {1, 30, 3, 11, 5000, 130,
     "0,8 0,26 0,26 0,27 0,12 0,28 0,18 0,27 0,27"
    },
    };
    for (const Recorded &r : recorded) {
        GameState game(r.seed);
        game.StartGame(r.width, r.height, r.colors);
        Solver solver(SolverBoardFrom(game));
        SolverLimits limits;
        limits.Nodes = r.nodes;
        limits.WallClock = std::chrono::hours(1);
        const SolverLine line = solver.Run(limits);
        const std::string where = game.LayoutText() + " seed " + std::to_string(r.seed) + ", " +
                                  std::to_string(r.nodes) + " nodes";
        EXPECT_EQ(line.Score, r.score) << where;
        EXPECT_EQ(MovesText(line), r.moves) << where;
    }
}
