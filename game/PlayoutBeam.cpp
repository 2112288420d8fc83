/*
 * Searches removal sequences one depth at a time, keeping up to a given width of positions per
 * depth. Each removal that leads to a board not yet seen at this depth becomes a candidate, ranked
 * by its points so far plus the result of one playout from it; better complete lines go to the
 * caller's best line as they turn up. The top candidates are then rebuilt as boards for the next
 * depth, until none is left or the budget runs out.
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
};

// A position of the next depth, kept as its parent and move until it is
// chosen; most of them never are.
struct Candidate {
    // Index into the current beam, meaningful only until the next depth replaces it.
    int Parent = 0;
    std::int16_t Cell = 0;
    int Points = 0;
    int Rank = 0; // points of the best line known through it
    bool Ended = false;
};

}

BeamEnd PlayoutBeam(const SearchBoard &root, int width, int tabu, SolverRandom &random, SearchBudget &budget,
                    BestLine &best)
{
    std::vector<BeamNode> beam{BeamNode{root, 0, {}}};
    std::vector<Candidate> candidates;
    std::unordered_map<std::uint64_t, std::size_t> seen;
    std::vector<std::int16_t> playout;
    std::vector<std::int16_t> line;
    GroupList groups;
    bool dropped = false;

    while (!beam.empty()) {
        candidates.clear();
        seen.clear();
        for (int parent = 0; parent < static_cast<int>(beam.size()); ++parent) {
            const BeamNode &node = beam[static_cast<std::size_t>(parent)];
            FindGroups(node.Board, groups);
            for (int g = 0; g < groups.Count; ++g) {
                const SearchGroup &group = groups.Groups[g];
                if (!budget.Spend())
                    return BeamEnd::BudgetOut;
                SearchBoard child = node.Board;
                RemoveGroup(child, group.Cell);
                const int points = node.Points + MoveValue(group.Size);

                // The stored value is the index the candidate gets when pushed below; it stays
                // valid because erasing and sorting wait until the whole depth is expanded.
                const auto [known, fresh] = seen.try_emplace(BoardKey(child), candidates.size());
                if (!fresh) {
                    // The same balls are left, so a line through the other
                    // order is worth as much more as this order earned more.
                    Candidate &other = candidates[known->second];
                    if (points > other.Points) {
                        // A stored 20 points with rank 70, now reached with 26, becomes rank 76.
                        other.Rank += points - other.Points;
                        other.Parent = parent;
                        other.Cell = group.Cell;
                        other.Points = points;
                        // Only an ended position has its full line at hand; for others the
                        // playout's moves were not kept.
                        if (other.Ended && other.Rank > best.Get().Score) {
                            line = node.Line;
                            line.push_back(group.Cell);
                            best.Offer(other.Rank, line);
                        }
                    }
                    continue;
                }

                playout.clear();
                // The playout uses up child, so a chosen candidate is replayed from its parent
                // later.
                const int rest = TabuPlayout(child, tabu, random, budget, playout);
                if (rest < 0)
                    return BeamEnd::BudgetOut;
                if (points + rest > best.Get().Score) {
                    line = node.Line;
                    line.push_back(group.Cell);
                    line.insert(line.end(), playout.begin(), playout.end());
                    best.Offer(points + rest, line);
                }
                // An empty playout means no group was left, so rest was just the empty-cell bonus.
                candidates.push_back(Candidate{parent, group.Cell, points, points + rest, playout.empty()});
            }
        }

        // Positions with no move left have had their line offered already.
        std::erase_if(candidates, [](const Candidate &c) { return c.Ended; });
        // Stable, so candidates of equal rank keep the order they were found in.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate &a, const Candidate &b) { return a.Rank > b.Rank; });
        if (static_cast<int>(candidates.size()) > width) {
            candidates.resize(static_cast<std::size_t>(width));
            dropped = true;
        }

        std::vector<BeamNode> next;
        next.reserve(candidates.size());
        for (const Candidate &c : candidates) {
            const BeamNode &parent = beam[static_cast<std::size_t>(c.Parent)];
            BeamNode node{parent.Board, c.Points, parent.Line};
            RemoveGroup(node.Board, c.Cell);
            node.Line.push_back(c.Cell);
            next.push_back(std::move(node));
        }
        beam = std::move(next);
    }
    // Without a cut at any depth, no distinct position was passed over.
    return dropped ? BeamEnd::Done : BeamEnd::Exhaustive;
}
