#pragma once

#include <cstdint>

// The search's own generator (SplitMix64): fixed arithmetic, so one seed
// gives the same choices with every compiler and standard library.
class SolverRandom {
public:
    explicit SolverRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0..n-1 for n >= 1, from the top 32 bits by multiply and shift.
    int Below(int n) { return Scale(Next() >> 32, n); }

    // 32 random bits scaled to 0..n-1, for drawing two numbers from one Next.
    static int Scale(std::uint64_t bits, int n)
    {
        return static_cast<int>(((bits & 0xFFFFFFFFull) * static_cast<std::uint64_t>(n)) >> 32);
    }

private:
    std::uint64_t state;
};
