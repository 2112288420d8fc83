#pragma once

#include "Canvas.h"

#include <array>

// Ball colours, indexed by a cell's colour. The dimmed set marks a finished
// game: each channel halved, except purple, whose blue is quartered.
inline constexpr std::array<TColor, 6> BallColors{0xFF3344, 0x22CC33, 0x3311BB, 0x00AAEE, 0xAA0099, 0xAAAA22};
inline constexpr std::array<TColor, 6> BallColorsDim{0x7F1922, 0x116619, 0x19085D, 0x005577, 0x2A004C, 0x555511};

inline constexpr TColor ColorWhite = 0xFFFFFF;
inline constexpr TColor ColorBlack = 0x000000;
