#include "GameState.h"

#include <algorithm>

void GameState::StartGame(int width, int height, int colors)
{
    BoardWidth = std::clamp(width, 1, MaxBoardSize);
    BoardHeight = std::clamp(height, 1, MaxBoardSize);
    BoardColors = std::clamp(colors, 1, MaxColors);

    // Raw values outside the colour range are drawn again rather than reduced,
    // so every colour is equally likely. Marks, the pointer cell and the group
    // value of the previous board deliberately survive the deal.
    for (int x = 0; x < BoardWidth; ++x)
        for (int y = 0; y < BoardHeight; ++y) {
            int v;
            do
                v = Random.Next();
            while (v >= BoardColors);
            Board[x][y].Color = v;
        }

    Points = 0;
    Moves = 0;
    BestMove = 0;
    GameOver = false;
}
