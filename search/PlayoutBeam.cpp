/*
 * Searches one depth at a time, keeping a limited set of positions, each with its best known
 * ending. Every group of a beam position gives a candidate; those with the same balls left are
 * merged, and a random playout from each new one finds an ending to rank it by. Endings sit in a
 * pool that lasts for one depth, and the survivors are rebuilt as full nodes before it is cleared.
 * Improvements are offered as they appear, so running out of budget loses none of them.
 */
#include "PlayoutBeam.h"

#include "Playout.h"
#include "SearchBudget.h"

#include <algorithm>
#include <unordered_map>

namespace {

struct BeamNode {
    SearchBoard Board;
    int Points = 0;
    std::vector<std::int16_t> Line;
    // The best ending known from here and what it earns: passed on to the
    // child it starts with, so a good line found once is never lost again.
    std::vector<std::int16_t> Ending;
    int EndingValue = 0;
};

// A position of the next depth, kept as its parent and move until it is
// chosen; most of them never are. Its best known ending sits in a shared pool.
struct Candidate {
    int Parent = 0;
    std::int16_t Cell = 0;
    int Points = 0;
    int EndingValue = 0;
    std::size_t EndingStart = 0;
    std::size_t EndingLength = 0;

    // Points counts from the root and EndingValue includes the end bonus, so the sum is the score
    // of a complete line.
    int Rank() const { return Points + EndingValue; }
};

class PassState {
public:
    explicit PassState(BestLine &best) : best(best) {}

    // The ending from the candidate's position is added to the pool.
    void SetEnding(Candidate &c, int value, const std::int16_t *moves, std::size_t count)
    {
        c.EndingValue = value;
        // Kept as an offset because the pool may reallocate as it grows. A replaced ending stays
        // in the pool unused until Clear.
        c.EndingStart = pool.size();
        c.EndingLength = count;
        pool.insert(pool.end(), moves, moves + count);
    }

    void OfferIfBetter(const BeamNode &parent, const Candidate &c)
    {
        if (c.Rank() <= best.Get().Score)
            return;
        line = parent.Line;
        line.push_back(c.Cell);
        line.insert(line.end(), pool.begin() + static_cast<std::ptrdiff_t>(c.EndingStart),
                    pool.begin() + static_cast<std::ptrdiff_t>(c.EndingStart + c.EndingLength));
        best.Offer(c.Rank(), line);
    }

    // Replays the move on a copy of the parent's board, as a candidate holds no board. The pool
    // must not have been cleared yet.
    BeamNode Grow(const BeamNode &parent, const Candidate &c) const
    {
        BeamNode node{parent.Board, c.Points, parent.Line, {}, c.EndingValue};
        RemoveGroup(node.Board, c.Cell);
        node.Line.push_back(c.Cell);
        node.Ending.assign(pool.begin() + static_cast<std::ptrdiff_t>(c.EndingStart),
                           pool.begin() + static_cast<std::ptrdiff_t>(c.EndingStart + c.EndingLength));
        return node;
    }

    void Clear() { pool.clear(); }

private:
    BestLine &best;
    std::vector<std::int16_t> pool;
    std::vector<std::int16_t> line;
};

}

BeamEnd PlayoutBeam(const SearchBoard &root, int width, HeldColors held, SolverRandom &random, SearchBudget &budget,
                    BestLine &best)
{
    std::vector<BeamNode> beam{BeamNode{root, 0, {}, {}, 0}};
    std::vector<Candidate> candidates;
    std::unordered_map<std::uint64_t, std::size_t> seen;
    std::vector<std::int16_t> playout;
    PassState pass(best);
    GroupList groups;
    bool dropped = false;

    while (!beam.empty()) {
        candidates.clear();
        seen.clear();
        pass.Clear();
        for (int parent = 0; parent < static_cast<int>(beam.size()); ++parent) {
            const BeamNode &node = beam[static_cast<std::size_t>(parent)];
            std::uint64_t endingKey = 0;
            if (!node.Ending.empty()) {
                SearchBoard next = node.Board;
                RemoveGroup(next, node.Ending.front());
                endingKey = BoardKey(next);
            }
            FindGroups(node.Board, groups);
            for (int g = 0; g < groups.Count; ++g) {
                const SearchGroup &group = groups.Groups[g];
                if (!budget.Spend())
                    return BeamEnd::BudgetOut;
                SearchBoard child = node.Board;
                RemoveGroup(child, group.Cell);
                const int points = node.Points + MoveValue(group.Size);
                const std::uint64_t key = BoardKey(child);
                // The key 0 of a node without an ending could equal a real key, so the ending
                // itself is tested too.
                const bool onEnding = !node.Ending.empty() && key == endingKey;
                // What the parent's ending still earns after its first move. With 10 points, an
                // ending worth 50 and a group of 4 (12 points), points is 22 and inherited is 10 +
                // 50 - 22 = 38.
                const int inherited = node.Points + node.EndingValue - points;

                const auto [known, fresh] = seen.try_emplace(key, candidates.size());
                if (!fresh) {
                    // The same balls are left, so the best points of any order
                    // go with the best ending of any.
                    Candidate &other = candidates[known->second];
                    // A position known with 20 points and an ending worth 30 ranks 50. Reached
                    // again with 26 points it ranks 56 and keeps that ending, which depends only
                    // on the balls left.
                    const int before = other.Rank();
                    if (points > other.Points) {
                        other.Parent = parent;
                        other.Cell = group.Cell;
                        other.Points = points;
                    }
                    if (onEnding && inherited > other.EndingValue)
                        pass.SetEnding(other, inherited, node.Ending.data() + 1, node.Ending.size() - 1);
                    if (other.Rank() > before)
                        pass.OfferIfBetter(beam[static_cast<std::size_t>(other.Parent)], other);
                    continue;
                }

                playout.clear();
                // The playout changes child, so its key had to be taken before. A repeated
                // position never gets here: it costs a node but no playout.
                const int rest = HoldingPlayout(child, held, random, budget, playout);
                if (rest < 0)
                    return BeamEnd::BudgetOut;
                Candidate c{parent, group.Cell, points, 0, 0, 0};
                if (onEnding && inherited > rest)
                    pass.SetEnding(c, inherited, node.Ending.data() + 1, node.Ending.size() - 1);
                else
                    pass.SetEnding(c, rest, playout.data(), playout.size());
                pass.OfferIfBetter(node, c);
                candidates.push_back(c);
            }
        }

        // Positions with no move left have had their line offered already.
        std::erase_if(candidates, [](const Candidate &c) { return c.EndingLength == 0; });
        // Stable, so that equal ranks keep the order they were found in and the same random
        // numbers give the same beam.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate &a, const Candidate &b) { return a.Rank() > b.Rank(); });
        if (static_cast<int>(candidates.size()) > width) {
            candidates.resize(static_cast<std::size_t>(width));
            // Merged and finished positions are gone by now, so only the loss of a position that
            // could go on counts.
            dropped = true;
        }

        std::vector<BeamNode> next;
        next.reserve(candidates.size());
        for (const Candidate &c : candidates)
            next.push_back(pass.Grow(beam[static_cast<std::size_t>(c.Parent)], c));
        beam = std::move(next);
    }
    // A root without any group also ends here, as Exhaustive and with nothing offered.
    return dropped ? BeamEnd::Done : BeamEnd::Exhaustive;
}
