/*
 * Sets up the empty opening board and spells the layout key.
 */
#include "GameState.h"

GameState::GameState(std::uint32_t seed)
{
    Random.Seed(seed);
    // A default cell has colour 0, a real ball, so emptiness must be written.
    for (int x = 0; x < BoardWidth; ++x)
        for (int y = 0; y < BoardHeight; ++y)
            Board[x][y].Color = EmptyCell;
}

std::string GameState::LayoutText() const
{
    return std::to_string(BoardWidth) + "x" + std::to_string(BoardHeight) + "x" +
           std::to_string(BoardColors);
}
