#include "Playout.h"

#include "SearchBudget.h"
#include "SolverRandom.h"
#include "TierCandidates.h"

#include <algorithm>

namespace {

// Sizes groups during one playout; a new stamp per count spares clearing the
// visited cells.
class GroupCounter {
public:
    int Size(const SearchBoard &board, int start)
    {
        ++stamp;
        return Mark(board, start);
    }

    // Sizes within one draw of a move remember the size of every ball they
    // reach, so a large group drawn again and again is flooded once.
    void NewDraw() { ++stamp; }

    int DrawnSize(const SearchBoard &board, int start)
    {
        if (seen[start] == stamp)
            return sizeAt[start];
        const int size = Mark(board, start);
        for (int i = 0; i < size; ++i)
            sizeAt[members[i]] = static_cast<std::int16_t>(size);
        return size;
    }

private:
    int Mark(const SearchBoard &board, int start)
    {
        const int color = board.Cell[start];
        int top = 0;
        int size = 0;
        seen[start] = stamp;
        stack[top++] = static_cast<std::int16_t>(start);
        while (top > 0) {
            const int cell = stack[--top];
            members[size++] = static_cast<std::int16_t>(cell);
            ForNeighbours(cell, [&](int next) {
                if (board.Cell[next] == color && seen[next] != stamp) {
                    seen[next] = stamp;
                    stack[top++] = static_cast<std::int16_t>(next);
                }
            });
        }
        return size;
    }

    std::uint32_t stamp = 0;
    std::array<std::uint32_t, SearchBoard::CellCount> seen{};
    std::array<std::int16_t, SearchBoard::CellCount> stack;
    std::array<std::int16_t, SearchBoard::CellCount> members;
    std::array<std::int16_t, SearchBoard::CellCount> sizeAt;
};

// A probe's hit is kept with probability 2 / size, which evens out the pull
// of large groups towards choosing each group alike.
constexpr int Probes = 64;

int ProbeForMove(const SearchBoard &board, const Tiers &tiers, SolverRandom &random, GroupCounter &counter)
{
    for (int probe = 0; probe < Probes; ++probe) {
        const std::uint64_t bits = random.Next();
        const int col = SolverRandom::Scale(bits >> 32, board.Width);
        const int row = SolverRandom::Scale(bits, board.Height[col]);
        const int cell = SearchBoard::At(col, row);
        if (tiers.Of(board.Cell[cell]) != 0 || !HasNeighbourOfItsColor(board, cell))
            continue;
        if (random.Below(counter.Size(board, cell)) < 2)
            return cell;
    }
    return -1;
}

// A random group of the first tier that has one, each alike, or -1 for a
// board without a move. A ball drawn alike from the tier's candidates, kept
// with probability 2 / size as the probes keep theirs, chooses each group
// alike.
int ChooseFromFirstTier(const SearchBoard &board, const TierCandidates &candidates, SolverRandom &random,
                        GroupCounter &counter)
{
    const int tier = candidates.FirstTier();
    if (tier < 0)
        return -1;
    counter.NewDraw();
    for (;;) {
        const int cell = candidates.Find(board, tier, random.Below(candidates.Count(tier)));
        if (random.Below(counter.DrawnSize(board, cell)) < 2)
            return cell;
    }
}

// The colours on the board, the most frequent first, the lower colour first on
// a tie; returns how many there are.
int ColorsByCount(const SearchBoard &board, std::array<int, MaxColors> &order)
{
    int present = 0;
    for (int color = 0; color < MaxColors; ++color)
        if (board.Count[color] > 0)
            order[present++] = color;
    std::stable_sort(order.begin(), order.begin() + present,
                     [&](int a, int b) { return board.Count[a] > board.Count[b]; });
    return present;
}

}

HeldColors HeldColorsFor(const SearchBoard &board, int leadRank, int secondRank)
{
    std::array<int, MaxColors> order{};
    const int present = ColorsByCount(board, order);
    HeldColors held;
    if (present == 0)
        return held;
    held.Lead = order[std::min(leadRank, present - 1)];
    if (secondRank < present && order[secondRank] != held.Lead)
        held.Second = order[secondRank];
    return held;
}

int ColorsPresent(const SearchBoard &board)
{
    std::array<int, MaxColors> order{};
    return ColorsByCount(board, order);
}

int HoldingPlayout(SearchBoard &board, HeldColors held, SolverRandom &random, SearchBudget &budget,
                   std::vector<std::int16_t> &moves)
{
    GroupCounter counter;
    const Tiers tiers(held);
    int points = 0;
    // Random cells find a move at almost no cost while groups of colours not
    // held abound. Once the probes miss, few are left and probing again would
    // mostly miss again, so the rest of the playout keeps count of its
    // candidates instead.
    for (;;) {
        const int cell = board.Balls > 0 ? ProbeForMove(board, tiers, random, counter) : -1;
        if (cell < 0)
            break;
        if (!budget.Spend())
            return -1;
        points += MoveValue(RemoveGroup(board, cell));
        moves.push_back(static_cast<std::int16_t>(cell));
    }
    TierCandidates candidates(board, tiers);
    for (;;) {
        const int cell = ChooseFromFirstTier(board, candidates, random, counter);
        if (cell < 0)
            return points + board.EmptyCells();
        if (!budget.Spend())
            return -1;
        ChangedColumns changed;
        points += MoveValue(RemoveGroup(board, cell, &changed));
        moves.push_back(static_cast<std::int16_t>(cell));
        candidates.Update(board, changed);
    }
}

int LargestGroupPlayout(SearchBoard &board, std::vector<std::int16_t> &moves)
{
    GroupList groups;
    int points = 0;
    for (;;) {
        FindGroups(board, groups);
        if (groups.Count == 0)
            return points + board.EmptyCells();
        int best = 0;
        for (int g = 1; g < groups.Count; ++g)
            if (groups.Groups[g].Size > groups.Groups[best].Size)
                best = g;
        RemoveGroup(board, groups.Groups[best].Cell);
        points += MoveValue(groups.Groups[best].Size);
        moves.push_back(groups.Groups[best].Cell);
    }
}
