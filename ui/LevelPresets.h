#pragma once

#include <array>

// The entries of the "Układ planszy" list and what choosing one puts into
// the width and colour boxes; every preset board is square.
struct LevelPreset {
    const char *Item;
    const char *Width;
    const char *Colors;
};

inline constexpr std::array<LevelPreset, 9> LevelPresets{{
    {"5x5x3 Bobo", "5", "3"},
    {"9x9x3 Nuda", "9", "3"},
    {"25x25x3 Relax", "25", "3"},
    {"11x11x4 Łatwy", "11", "4"},
    {"15x15x4 Miły", "15", "4"},
    {"11x11x5 Kom", "11", "5"},
    {"17x17x5 Ekspert", "17", "5"},
    {"23x23x5 Maniak", "23", "5"},
    {"30x30x6 Ja pier...!", "30", "6"},
}};

inline constexpr int DefaultLevel = 4;
