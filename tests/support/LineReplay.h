#pragma once

#include "BoardPicture.h"
#include "GameState.h"
#include "Solver.h"

#include <gtest/gtest.h>

// Plays a solver's line through the game itself, pointer and click, and
// checks that every move removes a group, the game ends with the last move and
// the points earned from the given position equal the line's score.
inline ::testing::AssertionResult ReplaysToItsScore(GameState game, const SolverLine &line)
{
    const int before = game.Points;
    for (std::size_t i = 0; i < line.Moves.size(); ++i) {
        const SolverMove &move = line.Moves[i];
        if (game.GameOver)
            return ::testing::AssertionFailure() << "move " << i << " comes after the end of the game";
        // In from outside the board, as a player's pointer would come, so
        // that the cell is valued afresh even where the pointer already was.
        game.OnPointerMove(0, 0);
        HoverCell(game, move.Col, move.Row);
        if (game.TmpPoints <= 0)
            return ::testing::AssertionFailure()
                   << "move " << i << " at " << move.Col << " " << move.Row << " removes no group";
        game.MakeMove();
    }
    if (!game.IsGameOver())
        return ::testing::AssertionFailure() << "the line stops before the end of the game";
    const int earned = game.Points - before;
    if (earned != line.Score)
        return ::testing::AssertionFailure() << "the line earns " << earned << " but claims " << line.Score;
    return ::testing::AssertionSuccess();
}
