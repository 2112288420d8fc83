/*
 * Plays a board to its end and returns the points gained, empty-cell bonus included. Both policies
 * loop through finding groups, choosing one and removing it, and append each removed group's cell
 * to moves, changing the caller's board as they go.
 */
#include "Playout.h"

#include "SearchBudget.h"
#include "SolverRandom.h"

int TabuColor(const SearchBoard &board)
{
    // Equal counts keep the lower colour number.
    int tabu = 0;
    for (int color = 1; color < MaxColors; ++color)
        if (board.Count[color] > board.Count[tabu])
            tabu = color;
    return tabu;
}

int TabuPlayout(SearchBoard &board, int tabu, SolverRandom &random, SearchBudget &budget,
                std::vector<std::int16_t> &moves)
{
    GroupList groups;
    std::array<std::int16_t, GroupList::MaxGroups> allowed;
    int points = 0;
    for (;;) {
        FindGroups(board, groups);
        if (groups.Count == 0)
            return points + board.EmptyCells();
        int count = 0;
        for (int g = 0; g < groups.Count; ++g)
            if (groups.Groups[g].Color != tabu)
                allowed[count++] = static_cast<std::int16_t>(g);
        // The tabu colour is played only when no other colour has a group.
        const SearchGroup &group =
            count > 0 ? groups.Groups[allowed[random.Below(count)]] : groups.Groups[random.Below(groups.Count)];
        // Gives up before the removal, leaving board and moves at the position reached.
        if (!budget.Spend())
            return -1;
        RemoveGroup(board, group.Cell);
        points += MoveValue(group.Size);
        moves.push_back(group.Cell);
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
        // The strict comparison keeps the first of equally large groups.
        for (int g = 1; g < groups.Count; ++g)
            if (groups.Groups[g].Size > groups.Groups[best].Size)
                best = g;
        RemoveGroup(board, groups.Groups[best].Cell);
        points += MoveValue(groups.Groups[best].Size);
        moves.push_back(groups.Groups[best].Cell);
    }
}
