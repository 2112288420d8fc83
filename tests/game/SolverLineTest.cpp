// Guards the solver's lines: legal in the game, scored as the game scores them, best possible on small boards, repeatable.
#include "BoardPicture.h"
#include "GameState.h"
#include "LineReplay.h"
#include "Solver.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// The limit of an hour is there so that the node budget ends the search first. That keeps the
// result independent of the machine's speed, which the test for repeatable lines relies on.
SolverLine Solve(const GameState &game, std::uint64_t nodes)
{
    Solver solver(SolverBoardFrom(game));
    SolverLimits limits;
    limits.Nodes = nodes;
    limits.WallClock = std::chrono::hours(1);
    return solver.Run(limits);
}

GameState Dealt(std::uint32_t seed, int width, int height, int colors)
{
    GameState game(seed);
    game.StartGame(width, height, colors);
    return game;
}

// The most the game's position can still earn, by trying every group of
// every position through the game's own pointer and click.
int BestByTryingAll(const GameState &game, std::map<Rows, int> &known)
{
    // The picture alone can serve as the key because the result is what can still be earned from
    // here, not the points made so far. Positions reached by different orders of moves then share
    // one entry.
    const Rows picture = Picture(game);
    if (const auto found = known.find(picture); found != known.end())
        return found->second;
    int best = 0;
    // There is one flag per cell, stored column by column at x * BoardHeight + y. A group of five
    // cells is played once instead of five times.
    std::vector<bool> tried(static_cast<std::size_t>(game.BoardWidth * game.BoardHeight), false);
    for (int x = 0; x < game.BoardWidth; ++x)
        for (int y = 0; y < game.BoardHeight; ++y) {
            if (tried[static_cast<std::size_t>(x * game.BoardHeight + y)])
                continue;
            // Each try plays on its own copy, so the next group starts again from the same
            // position.
            GameState next = game;
            // Pixel 0,0 lies left of the board. Going there first makes the hover a change of cell
            // even if the copied state already had its pointer on x,y, and without a change
            // nothing would be marked or valued.
            next.OnPointerMove(0, 0);
            HoverCell(next, x, y);
            if (next.TmpPoints <= 0)
                continue;
            // The marks have to be read before MakeMove, which clears them.
            for (int gx = 0; gx < next.BoardWidth; ++gx)
                for (int gy = 0; gy < next.BoardHeight; ++gy)
                    if (next.Board[gx][gy].Mark)
                        tried[static_cast<std::size_t>(gx * game.BoardHeight + gy)] = true;
            next.MakeMove();
            // If this move ends the game, the difference already contains the bonus, so there is
            // nothing further to add below.
            const int earned = next.Points - game.Points;
            best = std::max(best, earned + (next.GameOver ? 0 : BestByTryingAll(next, known)));
        }
    known.emplace(picture, best);
    return best;
}

int BestByTryingAll(const GameState &game)
{
    std::map<Rows, int> known;
    return BestByTryingAll(game, known);
}

}

TEST(SolverLine, ReplaysInTheGameToItsScore)
{
    struct Case {
        std::uint32_t seed;
        int width, height, colors;
        int movesFirst; // moves played in the game before the search starts
    };
    // Besides ordinary boards the list has a single colour, a single row and a single column. The
    // last three cases start the search in the middle of a game, where columns have gaps at the
    // top or have closed.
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
        for (int i = 0; i < c.movesFirst && !game.GameOver; ++i) {
            // A budget of one node is enough to get a first move to play. The at call throws if
            // the line is empty, so these seeds must leave a move at each step.
            const SolverLine greedyStep = Solve(game, 1);
            game.OnPointerMove(0, 0);
            HoverCell(game, greedyStep.Moves.at(0).Col, greedyStep.Moves.at(0).Row);
            game.MakeMove();
        }
        // The search works on a board taken from the game, and the replay checks that both sides
        // agree on the moves and the points.
        const SolverLine line = Solve(game, 5000);
        EXPECT_TRUE(ReplaysToItsScore(game, line))
            << "seed " << c.seed << ", " << c.width << "x" << c.height << "x" << c.colors;
    }
}

TEST(SolverLine, FindsTheBestScoreOfSmallBoards)
{
    // The boards include some with no move at all, such as AB, whose best is 0. In ABA over ABA,
    // taking the Bs first earns 2, then 12 for the four joined As and 6 for the empty board, 20 in
    // all. Starting with an A column gives just 12.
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
        // The budget is far larger than in the other tests, because here the line must be the best
        // one and not merely a legal one.
        const SolverLine line = Solve(game, 2'000'000);
        EXPECT_EQ(line.Score, BestByTryingAll(game)) << ::testing::PrintToString(board);
        EXPECT_TRUE(ReplaysToItsScore(game, line)) << ::testing::PrintToString(board);
    }

    struct Deal {
        int width, height, colors;
    };
    // No deal has more than 16 cells. BestByTryingAll visits each position that can be reached,
    // and their number grows quickly with the board.
    const Deal deals[] = {{4, 4, 2}, {4, 4, 3}, {5, 3, 3}, {2, 8, 2}, {8, 2, 4}, {3, 5, 4}};
    for (const Deal &d : deals)
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            const GameState game = Dealt(seed, d.width, d.height, d.colors);
            const SolverLine line = Solve(game, 2'000'000);
            EXPECT_EQ(line.Score, BestByTryingAll(game))
                << "seed " << seed << ", " << d.width << "x" << d.height << "x" << d.colors;
            EXPECT_TRUE(ReplaysToItsScore(game, line)) << "seed " << seed;
        }
}

TEST(SolverLine, ABoardWithoutAMoveGivesAnEmptyLineWorthNothing)
{
    // The equal colours meet only at corners. The two empty cells earn no bonus either, since no
    // move was made to end the game.
    const GameState game = GameFrom({"AB.", "BA."});
    const SolverLine line = Solve(game, 1000);
    EXPECT_EQ(line.Score, 0);
    EXPECT_TRUE(line.Moves.empty());
}

TEST(SolverLine, TheSameBoardAndNodeBudgetGiveTheSameLine)
{
    // The budgets range from a single node to 20,000, so the search is cut off at quite different
    // points. Each call to Solve builds a new Solver, and nothing carries over from the first run
    // to the second.
    const std::uint64_t budgets[] = {1, 777, 20'000};
    for (const std::uint64_t nodes : budgets) {
        const GameState game = Dealt(42, 15, 15, 4);
        const SolverLine first = Solve(game, nodes);
        const SolverLine second = Solve(game, nodes);
        EXPECT_EQ(first.Score, second.Score) << nodes << " nodes";
        EXPECT_EQ(first.Moves, second.Moves) << nodes << " nodes";
    }
}
