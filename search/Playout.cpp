#include "Playout.h"

#include "SearchBudget.h"
#include "SolverRandom.h"

#include <algorithm>

namespace {

bool HasNeighbourOfItsColor(const SearchBoard &board, int cell)
{
    const int color = board.Cell[cell];
    return board.Cell[cell + 1] == color || board.Cell[cell - 1] == color ||
           board.Cell[cell + SearchBoard::Stride] == color || board.Cell[cell - SearchBoard::Stride] == color;
}

// Sizes groups during one playout; a new stamp per count spares clearing the
// visited cells.
class GroupCounter {
public:
    int Size(const SearchBoard &board, int start)
    {
        ++stamp;
        return Mark(board, start);
    }

    // Marks the groups of one listing with one stamp.
    void NewListing() { ++stamp; }
    bool Marked(int cell) const { return seen[cell] == stamp; }

    int Mark(const SearchBoard &board, int start)
    {
        const int color = board.Cell[start];
        int top = 0;
        int size = 0;
        seen[start] = stamp;
        stack[top++] = static_cast<std::int16_t>(start);
        while (top > 0) {
            const int cell = stack[--top];
            ++size;
            ForNeighbours(cell, [&](int next) {
                if (board.Cell[next] == color && seen[next] != stamp) {
                    seen[next] = stamp;
                    stack[top++] = static_cast<std::int16_t>(next);
                }
            });
        }
        return size;
    }

private:
    std::uint32_t stamp = 0;
    std::array<std::uint32_t, SearchBoard::CellCount> seen{};
    std::array<std::int16_t, SearchBoard::CellCount> stack;
};

// Random cells find a move far faster than listing every group. A hit is
// kept with probability 2 / size, which evens out the pull of large groups
// towards choosing each group alike; only when the probes keep missing are
// the groups listed.
constexpr int Probes = 64;

// Colours not held come first, then the second colour, the lead last. Looked
// up by colour: the playouts ask for a ball's tier at almost every step.
class Tiers {
public:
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

// A random group of the first tier that has one, each alike, or -1 for a board
// without a move. Only that tier's groups are traced: late in a playout most
// balls are held, and listing every group at every move cost more than all
// the rest of the playout.
int ChooseFromFirstTier(const SearchBoard &board, const Tiers &tiers, SolverRandom &random, GroupCounter &counter)
{
    int tier = 3;
    // No group of the tier found has a ball before the place it was found.
    int startCol = 0;
    int startRow = 0;
    for (int col = 0; col < board.Width && tier > 0; ++col)
        for (int row = 0; row < board.Height[col]; ++row) {
            const int cell = SearchBoard::At(col, row);
            const int color = board.Cell[cell];
            if (tiers.Of(color) < tier && HasNeighbourOfItsColor(board, cell)) {
                tier = tiers.Of(color);
                startCol = col;
                startRow = row;
                if (tier == 0)
                    break;
            }
        }
    if (tier == 3)
        return -1;
    std::array<std::int16_t, GroupList::MaxGroups> groups;
    int count = 0;
    counter.NewListing();
    for (int col = startCol, row = startRow; col < board.Width; ++col, row = 0)
        for (; row < board.Height[col]; ++row) {
            const int cell = SearchBoard::At(col, row);
            if (tiers.Of(board.Cell[cell]) != tier || counter.Marked(cell))
                continue;
            if (counter.Mark(board, cell) >= 2)
                groups[count++] = static_cast<std::int16_t>(cell);
        }
    return groups[random.Below(count)];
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
    // Once the probes miss, few groups of colours not held are left, and
    // probing again would mostly miss again: the rest of the playout lists.
    bool probing = true;
    for (;;) {
        int cell = probing && board.Balls > 0 ? ProbeForMove(board, tiers, random, counter) : -1;
        if (cell < 0) {
            probing = false;
            cell = ChooseFromFirstTier(board, tiers, random, counter);
        }
        if (cell < 0)
            return points + board.EmptyCells();
        if (!budget.Spend())
            return -1;
        points += MoveValue(RemoveGroup(board, cell));
        moves.push_back(static_cast<std::int16_t>(cell));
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
