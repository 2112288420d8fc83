// Guards the Analiza window: nothing runs before it opens, the par of the deal, the verdict at the end, the hint outline.
#include "BoardDrawing.h"
#include "MainWindowFixture.h"
#include "Solver.h"
#include "UnitAnalysis.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <chrono>
#include <functional>

namespace {

// Node budgets and a clock far beyond them, so every search ends by its
// budget and the par is the same on any machine.
AnalysisLimits Budgeted(std::uint64_t nodes)
{
    const SolverLimits limits{nodes, std::chrono::minutes(1)};
    return {limits, limits};
}

constexpr std::uint64_t SmallBudget = 20'000;

// How long a wait for a search may last before the test gives up; the small
// boards here take a fraction of a second even under the sanitizers.
constexpr int Patience = 30000;

// Waits for the label to show the text; one that never gets there fails with
// both texts shown.
void ExpectShown(const QLabel *label, const QString &text)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == text; }, Patience))
        << "shown: " << label->text().toStdString() << "; expected: " << text.toStdString();
}

// The 3 x 2 board with just two lines: AA first scores 12 (three pairs and
// six empty cells), CC first ends the game at once with 4.
const std::vector<std::string> TwoLines{"AAB",
                                        "BCC"};

}

class AnalysisTest : public WithCompanionsTest {
protected:
    std::unique_ptr<TFormAnalysis> analysis;

    void SetUp() override
    {
        WithCompanionsTest::SetUp();
        MakeAnalysis(Budgeted(SmallBudget));
    }

    void TearDown() override
    {
        FormAnalysis = nullptr;
        analysis.reset();
        WithCompanionsTest::TearDown();
    }

    void MakeAnalysis(const AnalysisLimits &limits)
    {
        FormAnalysis = nullptr;
        analysis = std::make_unique<TFormAnalysis>(form->Game, limits);
        FormAnalysis = analysis.get();
        QObject::connect(analysis.get(), &TFormAnalysis::HintFound, form.get(), &TFormMain::ShowHint);
    }

    void StartWith(const char *width, const char *height, const char *colors)
    {
        form->EditWidth->setText(width);
        form->EditHeight->setText(height);
        form->EditColors->setText(colors);
        form->ButtonStartClick();
    }

    // The pictured board as a fresh deal, told to the window as Start tells it.
    void DealPictured(const std::vector<std::string> &rows)
    {
        PutBoard(rows);
        form->Game.Points = form->Game.Moves = form->Game.BestMove = 0;
        analysis->DealStarted();
    }

    void Play(int col, int row)
    {
        form->FormMouseMove(CellCentre(col, row).x(), CellCentre(col, row).y());
        form->FormClick();
    }

    void PlayAnyMove()
    {
        for (int x = 0; x < form->Game.BoardWidth; ++x)
            for (int y = 0; y < form->Game.BoardHeight; ++y) {
                form->FormMouseMove(CellCentre(x, y).x(), CellCentre(x, y).y());
                if (form->Game.TmpPoints > 0) {
                    form->FormClick();
                    return;
                }
            }
        FAIL() << "no move on the board";
    }

    void OpenAnalysis()
    {
        form->Analiza1->trigger();
        ASSERT_TRUE(analysis->isVisible());
    }

    void AskHintAndWait()
    {
        analysis->ButtonHint->click();
        ASSERT_TRUE(analysis->Searching());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !analysis->Searching(); }, Patience));
    }

    // Balls, bridges and gaps are never black; inside the frame only an
    // outline is.
    int BlackInsideFrame()
    {
        const QImage shot = Shot();
        const QRect frame = BoardArea(form->Game);
        int black = 0;
        for (int x = frame.left() + 1; x < frame.right(); ++x)
            for (int y = frame.top() + 1; y < frame.bottom(); ++y)
                black += PixelAt(shot, x, y) == Rgb(0x000000) ? 1 : 0;
        return black;
    }

    // The par's line after a search on this many threads with these limits,
    // in the window's own wording, whose plural forms follow the count.
    static QString ParLine(int par, int threads, const SolverLimits &limits)
    {
        return TFormAnalysis::tr("Par: %1 (%2 s, %n rdzeni)", nullptr, threads)
            .arg(par)
            .arg(std::chrono::duration_cast<std::chrono::seconds>(limits.WallClock).count());
    }

    static QString ParOf(const SolverBoard &board, const SolverLimits &limits)
    {
        Solver solver(board);
        return ParLine(solver.Run(limits).Score, SearchThreads(board, limits), limits);
    }
};

TEST_F(AnalysisTest, NothingRunsBeforeTheWindowFirstOpens)
{
    ActivateWindow();
    StartWith("6", "6", "3");
    PlayAnyMove();
    StartWith("5", "4", "2");
    EXPECT_EQ(analysis->SearchesStarted(), 0);
    EXPECT_FALSE(analysis->Searching());
    EXPECT_FALSE(analysis->Polling());
    EXPECT_TRUE(analysis->isHidden());

    OpenAnalysis();
    EXPECT_EQ(analysis->SearchesStarted(), 1);
    EXPECT_TRUE(analysis->Searching());
    EXPECT_TRUE(analysis->Polling());
    EXPECT_TRUE(analysis->LabelPar->text().startsWith(QStringLiteral("Par: liczę… "))) << analysis->LabelPar->text().toStdString();
}

TEST_F(AnalysisTest, ParIsThatOfTheDealEvenWhenOpenedAfterMoves)
{
    ActivateWindow();
    StartWith("6", "6", "3");
    const SolverBoard deal = SolverBoardFrom(form->Game);
    PlayAnyMove();
    PlayAnyMove();
    ASSERT_EQ(form->Game.Moves, 2);

    OpenAnalysis();
    const QString expected = ParOf(deal, Budgeted(SmallBudget).Par);
    ExpectShown(analysis->LabelPar, expected);
    EXPECT_EQ(analysis->LabelScore->text(), QStringLiteral("Wynik: %1").arg(form->Game.Points));
    EXPECT_EQ(analysis->LabelVerdict->text(), "") << "the game goes on";
    EXPECT_FALSE(analysis->Searching());
}

TEST_F(AnalysisTest, EveryLaterDealIsSearchedWithTheWindowHidden)
{
    ActivateWindow();
    StartWith("6", "6", "3");
    OpenAnalysis();
    const QString first = ParOf(SolverBoardFrom(form->Game), Budgeted(SmallBudget).Par);
    ExpectShown(analysis->LabelPar, first);
    analysis->close();

    StartWith("7", "5", "3");
    const QString expected = ParOf(SolverBoardFrom(form->Game), Budgeted(SmallBudget).Par);
    ASSERT_NE(expected, first);
    EXPECT_TRUE(analysis->Searching());
    ExpectShown(analysis->LabelPar, expected);
    EXPECT_TRUE(analysis->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !analysis->Polling(); }, Patience));
}

TEST_F(AnalysisTest, AtTheEndTheResultIsComparedWithThePar)
{
    struct Case {
        const char *name;
        std::vector<std::pair<int, int>> moves;
        int points;
        QString verdict;
    };
    const Case cases[] = {
        {"best line", {{0, 0}, {1, 1}, {0, 1}}, 12, QStringLiteral("Par osiągnięty!")},
        {"CC first", {{1, 1}}, 4, QStringLiteral("Do paru zabrakło 8 pkt.")},
    };
    ActivateWindow();
    OpenAnalysis();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DealPictured(TwoLines);
        ExpectShown(analysis->LabelPar, ParLine(12, 1, Budgeted(SmallBudget).Par));
        for (std::size_t i = 0; i < c.moves.size(); ++i) {
            EXPECT_EQ(analysis->LabelVerdict->text(), "") << "before move " << i;
            Play(c.moves[i].first, c.moves[i].second);
        }
        ASSERT_TRUE(form->Game.GameOver);
        ASSERT_EQ(form->Game.Points, c.points);
        ExpectShown(analysis->LabelVerdict, c.verdict);
        EXPECT_EQ(analysis->LabelScore->text(), QStringLiteral("Wynik: %1").arg(c.points));
    }
}

TEST_F(AnalysisTest, ANewDealOrTheEndCancelsTheSearchAndDropsItsLine)
{
    // Budgets no search spends within the test: only a cancel ends one.
    MakeAnalysis(Budgeted(1'000'000'000'000));
    ActivateWindow();
    StartWith("30", "30", "6");
    OpenAnalysis();
    ASSERT_TRUE(analysis->Searching());

    StartWith("20", "20", "5");
    EXPECT_EQ(analysis->SearchesStarted(), 2);
    EXPECT_TRUE(analysis->Searching());
    // The cancelled search has handed its line over by now; it must not
    // become the new deal's par.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(analysis->Searching());
    EXPECT_EQ(analysis->SearchesStarted(), 2);
    EXPECT_TRUE(analysis->LabelPar->text().startsWith(QStringLiteral("Par: liczę… "))) << analysis->LabelPar->text().toStdString();

    // Left to itself the search would run for its whole minute.
    QElapsedTimer closing;
    closing.start();
    FormAnalysis = nullptr;
    analysis.reset();
    EXPECT_LT(closing.elapsed(), 10000);
}

TEST_F(AnalysisTest, HintOutlinesTheGroupOfTheBestFirstMoveAndTouchesNothing)
{
    ActivateWindow();
    DealPictured(TwoLines);
    const QImage before = Shot();
    OpenAnalysis();
    QSignalSpy found(analysis.get(), &TFormAnalysis::HintFound);
    AskHintAndWait();
    ASSERT_EQ(found.count(), 1);
    const QPoint cell(found[0][0].toInt(), found[0][1].toInt());
    EXPECT_TRUE(cell == QPoint(0, 0) || cell == QPoint(1, 0)) << cell.x() << "," << cell.y();

    // AA is the top left pair of 25-pixel cells: its outline runs through the
    // gaps below it (rows 34, 35) and right of it (columns 149, 150).
    const QImage shot = Shot();
    for (const QPoint at : {QPoint(112, 34), QPoint(137, 35), QPoint(149, 20), QPoint(150, 30), QPoint(100, 20)}) {
        EXPECT_EQ(PixelAt(before, at.x(), at.y()), Rgb(0xFFFFFF)) << at.x() << "," << at.y();
        EXPECT_EQ(PixelAt(shot, at.x(), at.y()), Rgb(0x000000)) << at.x() << "," << at.y();
    }
    EXPECT_EQ(PixelAt(shot, 162, 34), Rgb(0xFFFFFF)) << "the gap between B and C at the right is no part of it";
    EXPECT_EQ(PixelAt(shot, 112, 22), PixelAt(before, 112, 22)) << "the balls keep their colour";

    EXPECT_EQ(Picture(form->Game), TwoLines);
    EXPECT_EQ(Marks(form->Game), (std::vector<std::string>{"...", "..."}));
    EXPECT_EQ(form->Game.Moves, 0);
    EXPECT_EQ(form->Game.TmpPoints, 0);
    EXPECT_EQ(form->Game.CurX, -1);
}

TEST_F(AnalysisTest, AHintInterruptsTheParsSearchWhichThenStartsOver)
{
    ActivateWindow();
    DealPictured(TwoLines);
    OpenAnalysis();
    ASSERT_TRUE(analysis->Searching());
    AskHintAndWait();
    EXPECT_GT(BlackInsideFrame(), 0);
    ExpectShown(analysis->LabelPar, ParLine(12, 1, Budgeted(SmallBudget).Par));
    EXPECT_EQ(analysis->SearchesStarted(), 3) << "par, hint, par again";
}

TEST_F(AnalysisTest, HintOutlineStaysUntilThePointerEntersAnotherCellOrTheBoardChanges)
{
    struct Case {
        const char *name;
        std::function<void()> act;
        bool stays;
    };
    const auto hover = [this](int col, int row) {
        return [this, col, row] { form->FormMouseMove(CellCentre(col, row).x(), CellCentre(col, row).y()); };
    };
    const Case cases[] = {
        {"pointer onto the group", hover(1, 0), true},
        {"pointer beside the board", [this] { form->FormMouseMove(40, 300); }, true},
        {"pointer onto another cell", hover(2, 1), false},
        {"a move of the hinted group", [this] { Play(0, 0); }, false},
        {"a move and its undo", [this] { Play(1, 0); form->Cofnij1Click(); }, false},
        {"a new game", [this] { StartWith("3", "2", "3"); }, false},
    };
    ActivateWindow();
    OpenAnalysis();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DealPictured(TwoLines);
        ASSERT_EQ(BlackInsideFrame(), 0);
        AskHintAndWait();
        ASSERT_GT(BlackInsideFrame(), 0);
        c.act();
        if (c.stays) {
            EXPECT_GT(BlackInsideFrame(), 0);
            hover(2, 1)();
        }
        EXPECT_EQ(BlackInsideFrame(), 0);
    }
}

TEST_F(AnalysisTest, HintForABoardThatChangedMeanwhileIsDroppedAndNoneAfterTheEnd)
{
    ActivateWindow();
    DealPictured(TwoLines);
    OpenAnalysis();
    QSignalSpy found(analysis.get(), &TFormAnalysis::HintFound);
    analysis->ButtonHint->click();
    ASSERT_TRUE(analysis->Searching());
    Play(1, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !analysis->Searching(); }, Patience));
    EXPECT_EQ(found.count(), 0);
    EXPECT_EQ(BlackInsideFrame(), 0);

    ASSERT_TRUE(form->Game.GameOver);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !analysis->ButtonHint->isEnabled(); }, Patience));
    analysis->ButtonHintClick();
    EXPECT_FALSE(analysis->Searching()) << "the game is over: nothing to hint at";
}

TEST_F(AnalysisTest, CtrlHInAnEditBoxOpensTheWindow)
{
    ActivateWindow();
    form->EditWidth->setFocus();
    form->EditWidth->clear();
    QTest::keyClicks(form->EditWidth, "27");
    QTest::keyClick(form->EditWidth, Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(analysis->isVisible());
    EXPECT_EQ(form->EditWidth->text(), "27");
}
