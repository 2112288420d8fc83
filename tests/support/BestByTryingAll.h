/*
 * Finds the most points still to be earned from a position by depth-first search, playing each
 * group on a copy of the game and adding the best of what follows. Results are remembered by board
 * picture as points still to come, not totals, so positions reached with different scores share
 * one entry.
 */
#pragma once

#include "BoardPicture.h"
#include "GameState.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// The most the game's position can still earn, by trying every group of
// every position through the game's own pointer and click.
inline int BestByTryingAll(const GameState &game, std::map<std::vector<std::string>, int> &known)
{
    const std::vector<std::string> picture = Picture(game);
    if (const auto found = known.find(picture); found != known.end())
        return found->second;
    int best = 0;
    std::vector<bool> tried(static_cast<std::size_t>(game.BoardWidth * game.BoardHeight), false);
    for (int x = 0; x < game.BoardWidth; ++x)
        for (int y = 0; y < game.BoardHeight; ++y) {
            if (tried[static_cast<std::size_t>(x * game.BoardHeight + y)])
                continue;
            GameState next = game;
            // The copy inherits the pointer, so it is moved off the board first to have the hover
            // value the cell afresh.
            next.OnPointerMove(0, 0);
            HoverCell(next, x, y);
            if (next.TmpPoints <= 0)
                continue;
            // Any cell of the marked group gives the same move, so all of them count as tried. The
            // marks are read before MakeMove changes the board.
            for (int gx = 0; gx < next.BoardWidth; ++gx)
                for (int gy = 0; gy < next.BoardHeight; ++gy)
                    if (next.Board[gx][gy].Mark)
                        tried[static_cast<std::size_t>(gx * game.BoardHeight + gy)] = true;
            next.MakeMove();
            const int earned = next.Points - game.Points;
            best = std::max(best, earned + (next.GameOver ? 0 : BestByTryingAll(next, known)));
        }
    known.emplace(picture, best);
    return best;
}

inline int BestByTryingAll(const GameState &game)
{
    std::map<std::vector<std::string>, int> known;
    return BestByTryingAll(game, known);
}

