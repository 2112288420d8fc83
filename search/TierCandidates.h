#pragma once

#include "Playout.h"
#include "SearchBoard.h"

#include <array>
#include <cstdint>

// Colours not held come first, then the second colour, the lead last. Looked
// up by colour: the playouts ask for a ball's tier at almost every step.
class Tiers {
public:
    static constexpr int Count = 3;

    explicit Tiers(HeldColors held)
    {
        byColor.fill(0);
        if (held.Second >= 0)
            byColor[static_cast<std::size_t>(held.Second)] = 1;
        if (held.Lead >= 0)
            byColor[static_cast<std::size_t>(held.Lead)] = 2;
    }

    int Of(int color) const { return byColor[static_cast<std::size_t>(color)]; }

private:
    std::array<std::int8_t, MaxColors> byColor;
};

inline bool HasNeighbourOfItsColor(const SearchBoard &board, int cell)
{
    const int color = board.Cell[cell];
    return board.Cell[cell + 1] == color || board.Cell[cell - 1] == color ||
           board.Cell[cell + SearchBoard::Stride] == color || board.Cell[cell - SearchBoard::Stride] == color;
}

// The balls that touch another of their colour, counted per column and tier.
// After a move only the columns it changed and the two beside them are
// counted again, so a playout finds the tier to play, and a group of it,
// without reading the whole board at every move.
class TierCandidates {
public:
    TierCandidates(const SearchBoard &board, const Tiers &tiers);

    void Update(const SearchBoard &board, ChangedColumns changed);

    // The first tier with a move, or -1 for a board without one.
    int FirstTier() const;

    int Count(int tier) const { return total[static_cast<std::size_t>(tier)]; }

    // The candidate of the tier with this index, counting column by column
    // from the bottom.
    int Find(const SearchBoard &board, int tier, int index) const;

private:
    void Recount(const SearchBoard &board, int first, int last);

    const Tiers &tiers;
    std::array<std::array<std::int16_t, Tiers::Count>, MaxBoardSize> perColumn{};
    std::array<int, Tiers::Count> total{};
};
