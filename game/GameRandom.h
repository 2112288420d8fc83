#pragma once

#include <cstdint>

// The program's one 32-bit linear congruential generator. Its 15-bit output
// and the rejection loop of the deal decide which boards a seed produces, so
// both stay exactly as they are.
class GameRandom {
public:
    void Seed(std::uint32_t value);
    int Next(); // 0..32767

private:
    std::uint32_t state = 0;
};
