#pragma once

#include <memory>
#include <string>
#include <vector>

// The result of one finished game.
struct t_HS {
    std::string Dims; // layout text, bytes as stored
    int Points = 0;   // bonus included
    int BestMove = 0;
    int Moves = 0;
    int Bonus = 0;

    friend bool operator==(const t_HS &, const t_HS &) = default;
};

// Every finished game: the stored ones in file order, then each new one
// appended. Never reordered; records keep their address while the list grows.
using HighScoreList = std::vector<std::unique_ptr<t_HS>>;
