// Guards the messages shown at the end of a game and the record it leaves.
#include "GameEndReport.h"

#include "../support/RecordingBoxes.h"

#include <gtest/gtest.h>

namespace {

using Box = RecordingBoxes::Box;

Box BonusBox(int bonus)
{
    return {"info", "Bonus", "Bonus: " + std::to_string(bonus)};
}

// A previous value of 0 is what the message shows when no earlier game of the layout counts, so
// the tests pass 0 for a first game.
Box RecordBox(int points, int previous)
{
    return {"info", "Nowy rekord",
            "GRATULACJE!\r\nUstanowiono nowy rekord: " + std::to_string(points) + "\r\nDotychczasowy rekord to: " +
                std::to_string(previous)};
}

Box BestMoveBox(int bestMove, int previous)
{
    return {"info", "Najlepszy ruch",
            "GRATULACJE!\r\nNajalepszy ruch: " + std::to_string(bestMove) + "\r\nPobity rekord to: " +
                std::to_string(previous)};
}

// The list of stored games belongs to the fixture, so each test starts with an empty one, while
// several reports within one test build on each other.
class GameEndReportTest : public ::testing::Test {
protected:
    // Runs one game end against the shared list and returns the boxes in the order they were
    // shown. The recorder is new on each call, so boxes of an earlier game don't mix in, but the
    // game itself stays in highScores.
    std::vector<Box> Report(const std::string &dims, int points, int bestMove, int moves, int bonus)
    {
        RecordingBoxes boxes;
        ReportGameEnd(boxes, highScores, dims, points, bestMove, moves, bonus);
        return boxes.shown;
    }

    // Moves and bonus are fixed at 5 and 1 because the comparisons under test look only at layout,
    // points and best move.
    void Store(const std::string &dims, int points, int bestMove)
    {
        highScores.push_back(std::make_unique<t_HS>(t_HS{dims, points, bestMove, 5, 1}));
    }

    HighScoreList highScores;
};

TEST_F(GameEndReportTest, FirstGameOfALayoutBringsBothCongratulationsAndIsRecorded)
{
    // The other layout holds far higher values, so a comparison across layouts would suppress both
    // congratulations.
    Store("9x9x3", 500, 400);
    EXPECT_EQ(Report("5x5x3", 49, 12, 8, 19), (std::vector<Box>{BonusBox(19), RecordBox(49, 0), BestMoveBox(12, 0)}));
    ASSERT_EQ(highScores.size(), 2u);
    const t_HS &added = *highScores.back();
    EXPECT_EQ(added.Dims, "5x5x3");
    EXPECT_EQ(added.Points, 49);
    EXPECT_EQ(added.BestMove, 12);
    EXPECT_EQ(added.Moves, 8);
    EXPECT_EQ(added.Bonus, 19);
}

TEST_F(GameEndReportTest, LaterGamesOfTheLayoutAreComparedWithTheBestSoFar)
{
    struct Case {
        const char *what;
        int points, bestMove;
        std::vector<Box> shown;
    };
    // The stored games give 49 points and a best move of 12, each from a different record, so the
    // two bests must be found separately. Reaching a best without passing it brings only the bonus
    // box.
    const Case cases[] = {
        {"equal to both bests", 49, 12, {BonusBox(3)}},
        {"only a better move", 41, 20, {BonusBox(3), BestMoveBox(20, 12)}},
        {"only a better score", 60, 12, {BonusBox(3), RecordBox(60, 49)}},
        {"both better", 61, 13, {BonusBox(3), RecordBox(61, 49), BestMoveBox(13, 12)}},
    };
    for (const Case &c : cases) {
        // Each report adds its game to the list, so it is rebuilt for every case; otherwise the 60
        // points of one case would be the best to beat in the next.
        highScores.clear();
        Store("5x5x3", 30, 12);
        Store("5x5x3", 49, 6);
        Store("9x9x3", 900, 800);
        EXPECT_EQ(Report("5x5x3", c.points, c.bestMove, 4, 3), c.shown) << c.what;
        // Three stored games and the new one: a game is recorded even when it beats nothing.
        EXPECT_EQ(highScores.size(), 4u) << c.what;
        EXPECT_EQ(highScores.back()->Points, c.points) << c.what;
    }
}

TEST_F(GameEndReportTest, NewLayoutAfterManyOthersCountsFromZero)
{
    for (int i = 0; i < 50; ++i)
        Store("5x5x3", 100 + i, 30);
    EXPECT_EQ(Report("9x9x3", 8, 6, 2, 0), (std::vector<Box>{BonusBox(0), RecordBox(8, 0), BestMoveBox(6, 0)}));
}

TEST_F(GameEndReportTest, LayoutsDifferingOnlyInLetterCaseAreNotCompared)
{
    // The first name differs by a capital X and the second by a trailing blank, so layout names
    // have to match exactly, unlike names in the settings file.
    Store("5X5x3", 900, 900);
    Store("5x5x3 ", 900, 900);
    EXPECT_EQ(Report("5x5x3", 20, 6, 3, 1), (std::vector<Box>{BonusBox(1), RecordBox(20, 0), BestMoveBox(6, 0)}));
}

TEST_F(GameEndReportTest, StoredValuesOfZeroOrLessNeverStandAsRecords)
{
    // The comparison starts from 0, so the boxes name 0 as the old record and not -40 or -2.
    Store("5x5x3", -40, -2);
    Store("5x5x3", 0, 0);
    EXPECT_EQ(Report("5x5x3", 2, 2, 1, 0), (std::vector<Box>{BonusBox(0), RecordBox(2, 0), BestMoveBox(2, 0)}));
}

TEST_F(GameEndReportTest, EachGameJoinsTheNextComparison)
{
    // Only the recorded game matters here, not its boxes: it makes the same result a tie on the
    // second call and sets the 49 that 50 points beat on the third.
    Report("5x5x3", 49, 12, 8, 19);
    EXPECT_EQ(Report("5x5x3", 49, 12, 8, 19), (std::vector<Box>{BonusBox(19)}));
    EXPECT_EQ(Report("5x5x3", 50, 12, 8, 19), (std::vector<Box>{BonusBox(19), RecordBox(50, 49)}));
    EXPECT_EQ(highScores.size(), 3u);
}

}

TEST_F(GameEndReportTest, EveryTextGoesThroughTheWordingAndGetsItsNumbers)
{
    // Numbers may stand in any order in another language.
    const Wording wording = [](const char *context, const char *polish) {
        // Stands in for a translation: the context is put in front to show it was passed along,
        // and both congratulation texts become a pattern with the previous value before the new
        // one.
        const std::string text = polish;
        if (text.starts_with("GRATULACJE!"))
            return std::string(context) + ": %2 -> %1";
        return std::string(context) + ": " + text;
    };
    RecordingBoxes boxes;
    ReportGameEnd(boxes, highScores, "5x5x3", 49, 12, 8, 19, wording);
    // The new value fills %1 and the previous one %2, so the swapped pattern gives "0 -> 49".
    // Titles go through the wording too, which is why they also carry the context.
    EXPECT_EQ(boxes.shown, (std::vector<Box>{{"info", "GameEndReport: Bonus", "GameEndReport: Bonus: 19"},
                                             {"info", "GameEndReport: Nowy rekord", "GameEndReport: 0 -> 49"},
                                             {"info", "GameEndReport: Najlepszy ruch", "GameEndReport: 0 -> 12"}}));
    ASSERT_EQ(highScores.size(), 1u);
    EXPECT_EQ(highScores.back()->Points, 49);
}
