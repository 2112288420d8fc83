// Guards one pass of the beam search: kept wide enough it tries every line and says so; kept narrow it says it dropped some.
#include "BestByTryingAll.h"
#include "GameState.h"
#include "Playout.h"
#include "PlayoutBeam.h"
#include "SearchBudget.h"
#include "SolverRandom.h"
#include "Solver.h"

#include <gtest/gtest.h>

namespace {

struct Pass {
    BeamEnd End;
    int Score;
};

Pass OnePass(const GameState &game, int width)
{
    const SearchBoard root = SearchBoardFrom(SolverBoardFrom(game));
    const std::atomic<bool> cancelled{false};
    std::atomic<std::uint64_t> used{0};
    SearchBudget budget(0, SearchBudget::Clock::time_point::max(), cancelled, used);
    SolverRandom random(1);
    BestLine best([](const SearchLine &) {});
    const BeamEnd end = PlayoutBeam(root, width, TabuColor(root), random, budget, best);
    return Pass{end, best.Get().Score};
}

}

TEST(PlayoutBeam, AWidePassTriesEveryLineAndFindsTheBest)
{
    // Each deal reaches some position by two orders of moves that earn
    // different points; a pass keeping the first order it meets misses the
    // best line on these.
    struct Deal {
        int width, height, colors;
        std::uint32_t seed;
    };
    const Deal deals[] = {{6, 4, 3, 9}, {5, 5, 4, 297}, {6, 4, 3, 1}, {5, 5, 3, 2}};
    for (const Deal &d : deals) {
        GameState game(d.seed);
        game.StartGame(d.width, d.height, d.colors);
        const Pass pass = OnePass(game, 1 << 24);
        EXPECT_EQ(pass.End, BeamEnd::Exhaustive) << "seed " << d.seed << ", " << game.LayoutText();
        EXPECT_EQ(pass.Score, BestByTryingAll(game)) << "seed " << d.seed << ", " << game.LayoutText();
    }
}

TEST(PlayoutBeam, ANarrowPassSaysItDroppedPositions)
{
    GameState game(5);
    game.StartGame(10, 10, 3);
    EXPECT_EQ(OnePass(game, 1).End, BeamEnd::Done);
    EXPECT_EQ(OnePass(game, 4).End, BeamEnd::Done);
}
