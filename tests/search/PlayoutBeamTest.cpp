// Guards one pass of the beam search: every line it offers is legal and earns its score; kept wide enough it tries every line and says so; kept narrow it says it dropped some.
#include "BestByTryingAll.h"
#include "GameState.h"
#include "LineReplay.h"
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

// Every line the pass offered, as moves on the game's board.
Pass OnePass(const GameState &game, int width, std::vector<SolverLine> *offered = nullptr)
{
    const SearchBoard root = SearchBoardFrom(SolverBoardFrom(game));
    const std::atomic<bool> cancelled{false};
    std::atomic<std::uint64_t> used{0};
    const SearchBudget::Now now = [] { return SearchBudget::Clock::now(); };
    SearchBudget budget(0, SearchBudget::Clock::time_point::max(), cancelled, used, now);
    SolverRandom random(1);
    BestLine best([&](const SearchLine &line) {
        if (!offered)
            return;
        SolverLine moves{line.Score, {}};
        for (const std::int16_t cell : line.Cells)
            moves.Moves.push_back(SolverMove{SearchBoard::ColOf(cell), root.GameRow(SearchBoard::RowOf(cell))});
        offered->push_back(moves);
    });
    const BeamEnd end = PlayoutBeam(root, width, HeldColorsFor(root, 0, 1), random, budget, best);
    return Pass{end, best.Get().Score};
}

}

TEST(PlayoutBeam, EveryLineOfferedReplaysInTheGameToItsScore)
{
    struct Case {
        int width, height, colors;
        std::uint32_t seed;
        int beamWidth;
    };
    const Case cases[] = {{8, 8, 3, 1, 16}, {8, 8, 3, 2, 4}, {6, 12, 2, 3, 16}, {10, 10, 4, 4, 2}, {12, 6, 5, 5, 8}};
    for (const Case &c : cases) {
        GameState game(c.seed);
        game.StartGame(c.width, c.height, c.colors);
        std::vector<SolverLine> offered;
        OnePass(game, c.beamWidth, &offered);
        EXPECT_GT(offered.size(), 1u);
        for (const SolverLine &line : offered)
            EXPECT_TRUE(ReplaysToItsScore(game, line)) << "seed " << c.seed << ", " << game.LayoutText();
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
