/*
 * Steps the generator's state and returns bits 16 to 30 of it.
 */
#include "GameRandom.h"

void GameRandom::Seed(std::uint32_t value)
{
    state = value;
    Next();
}

int GameRandom::Next()
{
    state = state * 22695477u + 1u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}
