// Guards the solver's lines: legal in the game, scored as the game scores them, best possible on small boards, repeatable for each search seed.
#include "BestByTryingAll.h"
#include "BoardPicture.h"
#include "GameState.h"
#include "LineReplay.h"
#include "Solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// The node budget is meant to end the search; an hour on the clock is far more than it needs, so
// the result does not hang on the machine's speed.
SolverLine Solve(const GameState &game, std::uint64_t nodes, std::uint64_t searchSeed = 0)
{
    Solver solver(SolverBoardFrom(game));
    SolverLimits limits;
    limits.Nodes = nodes;
    limits.Seed = searchSeed;
    limits.WallClock = std::chrono::hours(1);
    return solver.Run(limits);
}

GameState Dealt(std::uint32_t seed, int width, int height, int colors)
{
    GameState game(seed);
    game.StartGame(width, height, colors);
    return game;
}

}

TEST(SolverLine, ReplaysInTheGameToItsScore)
{
    struct Case {
        std::uint32_t seed;
        int width, height, colors;
        int movesFirst; // moves played in the game before the search starts
    };
    const Case cases[] = {
        {1, 15, 15, 4, 0},  {2, 15, 15, 4, 0}, {3, 10, 10, 3, 0}, {4, 20, 20, 5, 0}, {5, 30, 30, 6, 0},
        {6, 5, 5, 1, 0},    {7, 30, 1, 2, 0},  {8, 1, 30, 2, 0},  {9, 12, 7, 6, 0},  {10, 15, 15, 4, 6},
        {11, 10, 10, 3, 9}, {12, 8, 13, 2, 4},
    };
    for (const Case &c : cases) {
        GameState game(c.seed);
        // A larger deal first leaves balls in the storage outside the board in play.
        game.StartGame(30, 30, 6);
        game.StartGame(c.width, c.height, c.colors);
        // The loop stops once the game is over, since a finished game has no first move for at(0)
        // to return.
        for (int i = 0; i < c.movesFirst && !game.GameOver; ++i) {
            // Only the first move of this one-node line is played; the next round solves again
            // from the new position.
            const SolverLine greedyStep = Solve(game, 1);
            game.OnPointerMove(0, 0);
            HoverCell(game, greedyStep.Moves.at(0).Col, greedyStep.Moves.at(0).Row);
            game.MakeMove();
        }
        const SolverLine line = Solve(game, 5000);
        EXPECT_TRUE(ReplaysToItsScore(game, line))
            << "seed " << c.seed << ", " << c.width << "x" << c.height << "x" << c.colors;
    }
}

// Compares the solver with a search that tries all lines, first on drawn boards and then on dealt
// ones.
TEST(SolverLine, FindsTheBestScoreOfSmallBoards)
{
    // Some boards have no move at all, such as "AB" and the 4 by 4 chequerboard. In others the
    // order matters: in the last column, taking AA first joins three B for a second move of 3,
    // while taking BB first leaves only AA, a move of 2.
    const std::vector<Rows> boards = {
        {"AA"},
        {"AB"},
        {"ABA", "ABA"},
        {"A..", "B..", "A.."},
        {"ABAB", "BABA", "ABAB", "BABA"},
        {"AAB.", "BBA.", "ABAB"},
        {"ABBA", "BAAB", "ABBA", "CCCC"},
        {"CA..", "BAB.", "ABCA", "CBAC"},
        {"ABCABC", "CABCAA"},
        {"A", "B", "A", "B", "A", "A", "B", "B"},
    };
    for (const Rows &board : boards) {
        const GameState game = GameFrom(board);
        const SolverLine line = Solve(game, 2'000'000);
        EXPECT_EQ(line.Score, BestByTryingAll(game)) << ::testing::PrintToString(board);
        EXPECT_TRUE(ReplaysToItsScore(game, line)) << ::testing::PrintToString(board);
    }

    struct Deal {
        int width, height, colors;
        std::uint32_t firstSeed, lastSeed;
    };
    // Up to 20 balls and beyond, where the search no longer tries every line
    // outright but widens its passes until none has to drop a position.
    const Deal deals[] = {{4, 4, 2, 1, 4}, {4, 4, 3, 1, 4}, {5, 3, 3, 1, 4}, {2, 8, 2, 1, 4}, {8, 2, 4, 1, 4},
                          {3, 5, 4, 1, 4}, {6, 4, 3, 1, 4}, {5, 5, 4, 1, 4}, {7, 4, 4, 1, 4}, {4, 6, 3, 1, 4},
                          {4, 4, 3, 283, 283}, {5, 4, 3, 252, 252}};
    // Ten deals run seeds 1 to 4 and the last two a single seed each, 42 boards in all.
    for (const Deal &d : deals)
        for (std::uint32_t seed = d.firstSeed; seed <= d.lastSeed; ++seed) {
            const GameState game = Dealt(seed, d.width, d.height, d.colors);
            // The solver is kept here instead of calling Solve, because Progress is asked after
            // the run.
            Solver solver(SolverBoardFrom(game));
            SolverLimits limits;
            limits.Nodes = 5'000'000;
            limits.WallClock = std::chrono::hours(1);
            const SolverLine line = solver.Run(limits);
            const std::string where = "seed " + std::to_string(seed) + ", " + game.LayoutText();
            EXPECT_EQ(line.Score, BestByTryingAll(game)) << where;
            // The right score could be found by luck; progress of exactly 1.0 is how the solver
            // says that nothing better is left.
            EXPECT_EQ(solver.Progress(), 1.0) << where << ": the line is not known to be the best";
            EXPECT_TRUE(ReplaysToItsScore(game, line)) << where;
        }
}

TEST(SolverLine, ABoardWithoutAMoveGivesAnEmptyLineWorthNothing)
{
    // The equal balls meet only at corners, and the third column is empty.
    const GameState game = GameFrom({"AB.", "BA."});
    const SolverLine line = Solve(game, 1000);
    EXPECT_EQ(line.Score, 0);
    EXPECT_TRUE(line.Moves.empty());
}

// Each call to Solve builds a new Solver, so the second run can take nothing over from the first.
// The budgets reach from a single node to 20,000, so that stopping early is covered as well.
TEST(SolverLine, TheSameBoardAndNodeBudgetGiveTheSameLine)
{
    const std::uint64_t budgets[] = {1, 777, 20'000};
    for (const std::uint64_t nodes : budgets) {
        const GameState game = Dealt(42, 15, 15, 4);
        const SolverLine first = Solve(game, nodes);
        const SolverLine second = Solve(game, nodes);
        EXPECT_EQ(first.Score, second.Score) << nodes << " nodes";
        EXPECT_EQ(first.Moves, second.Moves) << nodes << " nodes";
    }
}

TEST(SolverLine, EachSearchSeedPlaysItsOwnRepeatableLine)
{
    const GameState game = Dealt(42, 15, 15, 4);
    std::vector<SolverLine> lines;
    // Seed 0 is also the default of Solve, so the line other tests get is among those compared.
    for (const std::uint64_t searchSeed : {0, 1, 2}) {
        const SolverLine line = Solve(game, 20'000, searchSeed);
        EXPECT_TRUE(ReplaysToItsScore(game, line)) << "search seed " << searchSeed;
        EXPECT_EQ(Solve(game, 20'000, searchSeed).Moves, line.Moves) << "search seed " << searchSeed;
        // Each line is held against all earlier ones, seed 2 against 0 and 1. It joins the list
        // only afterwards, or it would be compared with itself.
        for (const SolverLine &other : lines)
            EXPECT_NE(other.Moves, line.Moves) << "search seed " << searchSeed;
        lines.push_back(line);
    }
}
