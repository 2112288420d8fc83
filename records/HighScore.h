#pragma once

#include <cstddef>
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

    // Records live side by side in a few large blocks rather than in one
    // allocation each: a long history is loaded at every start, and each
    // allocation of its own costs a fresh process time it can feel.
    static void *operator new(std::size_t size);
    static void operator delete(void *record, std::size_t size) noexcept;
};

// Makes room for that many more records in one block, so a history of about
// that length is held in as few pages as it fits in.
void ReserveRecords(std::size_t count);

// Every finished game: the stored ones in file order, then each new one
// appended. Never reordered; records keep their address while the list grows.
using HighScoreList = std::vector<std::unique_ptr<t_HS>>;
