// Guards the playouts' count of candidate balls: kept up to date move by move, it always agrees with a count of the whole board, through falls and closing columns.
#include "GameState.h"
#include "Playout.h"
#include "SearchBoard.h"
#include "Solver.h"
#include "SolverRandom.h"
#include "TierCandidates.h"

#include <gtest/gtest.h>

#include <string>

TEST(TierCandidates, KeptUpToDateAgreesWithAFreshCountAfterEveryMove)
{
    struct Case {
        int width, height, colors;
        std::uint32_t seed;
    };
    // Single rows and columns close a column at almost every move.
    const Case cases[] = {{8, 8, 3, 1}, {15, 15, 4, 2}, {30, 30, 6, 3}, {30, 1, 2, 4}, {1, 30, 3, 5}, {12, 6, 5, 6}};
    for (const Case &c : cases) {
        GameState game(c.seed);
        game.StartGame(c.width, c.height, c.colors);
        SearchBoard board = SearchBoardFrom(SolverBoardFrom(game));
        const Tiers tiers(HeldColorsFor(board, 0, 1));
        TierCandidates kept(board, tiers);
        SolverRandom random(c.seed);
        GroupList groups;
        for (int move = 0;; ++move) {
            const std::string where = game.LayoutText() + ", move " + std::to_string(move);
            const TierCandidates fresh(board, tiers);
            ASSERT_EQ(kept.FirstTier(), fresh.FirstTier()) << where;
            for (int tier = 0; tier < Tiers::Count; ++tier) {
                ASSERT_EQ(kept.Count(tier), fresh.Count(tier)) << where << ", tier " << tier;
                for (int index = 0; index < fresh.Count(tier); index += 1 + fresh.Count(tier) / 16)
                    ASSERT_EQ(kept.Find(board, tier, index), fresh.Find(board, tier, index)) << where;
            }
            FindGroups(board, groups);
            if (groups.Count == 0) {
                EXPECT_EQ(kept.FirstTier(), -1) << where;
                break;
            }
            const int cell = groups.Groups[random.Below(groups.Count)].Cell;
            ChangedColumns changed;
            RemoveGroup(board, cell, &changed);
            kept.Update(board, changed);
        }
    }
}

TEST(TierCandidates, CountsOnlyBallsBesideOneOfTheirColourByTier)
{
    // Held: A the lead (tier 2), B the second (tier 1); C and D are free.
    SolverBoard deal;
    deal.Width = 4;
    deal.Height = 3;
    const char *rows[] = {"ADCD",
                          "AACB",
                          "BBDA"};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            deal.Color[x][y] = static_cast<std::int8_t>(rows[y][x] - 'A');
    const SearchBoard board = SearchBoardFrom(deal);
    HeldColors held;
    held.Lead = 0;
    held.Second = 1;
    const Tiers tiers(held);
    const TierCandidates candidates(board, tiers);
    EXPECT_EQ(candidates.Count(0), 2); // the two Cs; the Ds are alone
    EXPECT_EQ(candidates.Count(1), 2);
    EXPECT_EQ(candidates.Count(2), 3);
    EXPECT_EQ(candidates.FirstTier(), 0);
    // Counted column by column from the bottom: the C in the third column's
    // middle row, then the one above it.
    EXPECT_EQ(candidates.Find(board, 0, 0), SearchBoard::At(2, 1));
    EXPECT_EQ(candidates.Find(board, 0, 1), SearchBoard::At(2, 2));
}
