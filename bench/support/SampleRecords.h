#pragma once

#include "HighScore.h"

#include <memory>
#include <string>

// A long history of finished games on layouts from 5x5 to 30x30, with scores,
// moves and bonuses spread out.
inline HighScoreList SampleRecords(int count)
{
    HighScoreList list;
    for (int i = 0; i < count; ++i) {
        const int side = 5 + i % 26;
        list.push_back(std::make_unique<t_HS>(t_HS{std::to_string(side) + "x" + std::to_string(side) + "x" +
                                                       std::to_string(3 + i % 4),
                                                   100 + (i * 7919) % 5000, 2 + i % 400, 10 + i % 90, i % 50}));
    }
    return list;
}
