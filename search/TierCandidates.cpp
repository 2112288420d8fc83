/*
 * Keeps the number of playable balls by column and tier, with a running total per tier, so that a
 * playout can pick a tier and then a ball in it. The constructor counts the whole board, and
 * Update has to follow each change before the next question is asked. The Tiers object is held by
 * reference and must outlive this one.
 */
#include "TierCandidates.h"

#include <algorithm>

TierCandidates::TierCandidates(const SearchBoard &board, const Tiers &tiers) : tiers(tiers)
{
    Recount(board, 0, board.Width - 1);
}

void TierCandidates::Update(const SearchBoard &board, ChangedColumns changed)
{
    // A ball's neighbours in the columns beside a changed one moved too.
    Recount(board, std::max(changed.First - 1, 0), std::min(changed.Last + 1, MaxBoardSize - 1));
}

int TierCandidates::FirstTier() const
{
    for (int tier = 0; tier < Tiers::Count; ++tier)
        if (total[static_cast<std::size_t>(tier)] > 0)
            return tier;
    return -1;
}

int TierCandidates::Find(const SearchBoard &board, int tier, int index) const
{
    int col = 0;
    // The index must be below Count(tier), or the walk leaves the array. With 2, 0 and 3
    // candidates in the first columns, index 3 becomes 1 and stops at the third column, at its
    // second candidate.
    while (index >= perColumn[static_cast<std::size_t>(col)][static_cast<std::size_t>(tier)])
        index -= perColumn[static_cast<std::size_t>(col++)][static_cast<std::size_t>(tier)];
    for (int row = 0;; ++row) {
        const int cell = SearchBoard::At(col, row);
        if (tiers.Of(board.Cell[cell]) == tier && HasNeighbourOfItsColor(board, cell) && index-- == 0)
            return cell;
    }
}

void TierCandidates::Recount(const SearchBoard &board, int first, int last)
{
    for (int col = first; col <= last; ++col) {
        auto &column = perColumn[static_cast<std::size_t>(col)];
        // Taking the column's old counts out first keeps the totals right without adding up the
        // other columns.
        for (int tier = 0; tier < Tiers::Count; ++tier)
            total[static_cast<std::size_t>(tier)] -= column[static_cast<std::size_t>(tier)];
        column.fill(0);
        for (int row = 0; row < board.Height[col]; ++row) {
            const int cell = SearchBoard::At(col, row);
            if (HasNeighbourOfItsColor(board, cell))
                ++column[static_cast<std::size_t>(tiers.Of(board.Cell[cell]))];
        }
        for (int tier = 0; tier < Tiers::Count; ++tier)
            total[static_cast<std::size_t>(tier)] += column[static_cast<std::size_t>(tier)];
    }
}
