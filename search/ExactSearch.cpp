/*
 * Searches depth first through every group removal, keeping each finished position's best value
 * and move in a table keyed by BoardKey, then replays the stored moves from the starting board to
 * give the line.
 */
#include "ExactSearch.h"

#include "SearchBudget.h"

#include <unordered_map>

namespace {

struct Known {
    int Value = 0;
    std::int16_t Move = -1; // -1: no move left
};

class Exhaustive {
public:
    explicit Exhaustive(SearchBudget &budget) : budget(budget) {}

    // -1 when the budget ran out somewhere below.
    int Value(const SearchBoard &board)
    {
        const std::uint64_t key = BoardKey(board);
        if (const auto found = known.find(key); found != known.end())
            return found->second.Value;
        GroupList groups;
        FindGroups(board, groups);
        // Without a group the end bonus is the whole value; with one, -1 lets the first finished
        // move replace it.
        Known best{board.EmptyCells(), -1};
        if (groups.Count > 0)
            best.Value = -1;
        for (int g = 0; g < groups.Count; ++g) {
            if (!budget.Spend())
                return -1;
            SearchBoard next = board;
            RemoveGroup(next, groups.Groups[g].Cell);
            const int rest = Value(next);
            // Leaving before the table is written keeps half-searched positions out of it.
            if (rest < 0)
                return -1;
            const int value = MoveValue(groups.Groups[g].Size) + rest;
            if (value > best.Value)
                best = Known{value, groups.Groups[g].Cell};
        }
        known.emplace(key, best);
        return best.Value;
    }

    void AppendLine(SearchBoard board, std::vector<std::int16_t> &moves) const
    {
        for (;;) {
            // at() throws for a position not stored, so this may run only after Value has finished
            // for the same board.
            const Known &step = known.at(BoardKey(board));
            if (step.Move < 0)
                return;
            moves.push_back(step.Move);
            RemoveGroup(board, step.Move);
        }
    }

private:
    SearchBudget &budget;
    std::unordered_map<std::uint64_t, Known> known;
};

}

int SolveExactly(const SearchBoard &board, SearchBudget &budget, std::vector<std::int16_t> &moves)
{
    Exhaustive search(budget);
    const int value = search.Value(board);
    if (value >= 0)
        search.AppendLine(board, moves);
    return value;
}
