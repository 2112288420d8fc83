#pragma once

#include "GameState.h"

#include <string>
#include <vector>

// Boards as text pictures, top row first, one character per cell: 'A'..'F'
// are colours 0..5, '.' is an empty cell.
inline void SetBoard(GameState &game, const std::vector<std::string> &rows)
{
    game.BoardHeight = static_cast<int>(rows.size());
    game.BoardWidth = static_cast<int>(rows.at(0).size());
    for (int y = 0; y < game.BoardHeight; ++y)
        for (int x = 0; x < game.BoardWidth; ++x) {
            const char c = rows[y].at(x);
            game.Board[x][y] = t_Cell{c == '.' ? EmptyCell : c - 'A', false};
        }
    game.GameOver = false;
}

// A game in progress on the pictured board, the pointer not over any cell yet.
inline GameState GameFrom(const std::vector<std::string> &rows)
{
    GameState game(1);
    SetBoard(game, rows);
    game.CurX = game.CurY = -1;
    return game;
}

inline std::vector<std::string> Picture(const GameState &game)
{
    std::vector<std::string> rows;
    for (int y = 0; y < game.BoardHeight; ++y) {
        std::string row;
        for (int x = 0; x < game.BoardWidth; ++x) {
            const int color = game.Board[x][y].Color;
            row += color == EmptyCell ? '.' : static_cast<char>('A' + color);
        }
        rows.push_back(row);
    }
    return rows;
}

// The marked cells, '#' for a mark, '.' otherwise.
inline std::vector<std::string> Marks(const GameState &game)
{
    std::vector<std::string> rows;
    for (int y = 0; y < game.BoardHeight; ++y) {
        std::string row;
        for (int x = 0; x < game.BoardWidth; ++x)
            row += game.Board[x][y].Mark ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// Puts the pointer over cell (col, row) of a board drawn at the given size.
inline void HoverCell(GameState &game, int col, int row)
{
    game.OnPointerMove(100 + col * game.CellSize + game.CellSize / 2, 10 + row * game.CellSize + game.CellSize / 2);
}
