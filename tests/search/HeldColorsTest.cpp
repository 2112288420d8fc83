// Guards which colours a playout holds back: chosen by their rank in the number of balls, ties to the lower colour.
#include "BoardPicture.h"
#include "Playout.h"
#include "SearchBoard.h"
#include "Solver.h"

#include <gtest/gtest.h>

TEST(HeldColors, RanksCountBallsAndTiesGoToTheLowerColour)
{
    // D: 5 balls, B and C: 3 each, A: 1; E is not on the board.
    const SearchBoard board = SearchBoardFrom(SolverBoardFrom(GameFrom({"DDBA",
                                                                        "DCBC",
                                                                        "DDBC"})));
    struct Case {
        int leadRank, secondRank;
        int lead, second;
    };
    const Case cases[] = {
        {0, 1, 3, 1},  // the two most frequent
        {1, 0, 1, 3},  // the same pair the other way round
        {1, 2, 1, 2},  // B before C on their tie
        {2, 3, 2, 0},
        {0, 0, 3, -1}, // one rank for both holds no second colour
        {0, 4, 3, -1}, // nor does a rank beyond the colours present
    };
    EXPECT_EQ(ColorsPresent(board), 4);
    for (const Case &c : cases) {
        const HeldColors held = HeldColorsFor(board, c.leadRank, c.secondRank);
        EXPECT_EQ(held.Lead, c.lead) << "ranks " << c.leadRank << ", " << c.secondRank;
        EXPECT_EQ(held.Second, c.second) << "ranks " << c.leadRank << ", " << c.secondRank;
    }
}
