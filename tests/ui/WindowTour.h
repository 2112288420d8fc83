#pragma once

#include "Language.h"
#include "MainWindowFixture.h"
#include "UnitAnalysis.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>

#include <chrono>
#include <functional>
#include <optional>

// The program's four windows in one language, taken through every state that
// changes a text the player reads: a deal in play with its par searched, the
// game over short of the par and past it, and a long records listing.
class WindowTour : public WithCompanionsTest {
protected:
    std::optional<Translation> translation;
    std::unique_ptr<TFormAnalysis> analysis;

    // Before any window is built: they word their controls as they make them.
    void Speak(Language language)
    {
        translation.emplace(language);
        translation->Install();
    }

    void SetUp() override
    {
        WithCompanionsTest::SetUp();
        // Budgeted, so the par search ends the same on any machine.
        const SolverLimits limits{20'000, std::chrono::minutes(1)};
        analysis = std::make_unique<TFormAnalysis>(form->Game, AnalysisLimits{limits, limits});
        FormAnalysis = analysis.get();
    }

    void TearDown() override
    {
        FormAnalysis = nullptr;
        analysis.reset();
        WithCompanionsTest::TearDown();
        translation.reset();
    }

    std::vector<QWidget *> Windows() const { return {form.get(), stats.get(), highScore.get(), analysis.get()}; }

    // Calls `look` at every stop; the windows are all shown by then.
    void Tour(const std::function<void(const char *stop)> &look)
    {
        ShowWindow();
        for (QWidget *companion : {static_cast<QWidget *>(stats.get()), static_cast<QWidget *>(highScore.get()),
                                   static_cast<QWidget *>(analysis.get())}) {
            companion->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(companion));
        }
        look("opened");

        form->EditWidth->setText(QStringLiteral("6"));
        form->EditHeight->setText(QStringLiteral("6"));
        form->EditColors->setText(QStringLiteral("3"));
        form->ButtonStartClick();
        // The records window shows the new layout at its next paint, which
        // the window system asks for when it will: the tour asks at once, so
        // every run sees the same.
        highScore->repaint();
        ASSERT_TRUE(analysis->Searching());
        look("searching the par");

        // "Par: 123 (5 s, 2 cores)" once found, the par the first number in
        // every language. Until then the first number is the search's
        // percentage, which a busy machine shows for longer.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !analysis->Searching() && !analysis->LabelPar->text().contains(QLatin1Char('%')); }, 30000))
            << analysis->LabelPar->text().toStdString();
        static const QRegularExpression firstNumber(QStringLiteral("([0-9]+)"));
        const int par = firstNumber.match(analysis->LabelPar->text()).captured(1).toInt();
        ASSERT_GT(par, 0) << analysis->LabelPar->text().toStdString();
        form->Game.CurX = -1;
        form->FormMouseMove(BoardLeft + 1, BoardTop + 1);
        look("par found, pointer on the board");

        // Wide numbers: the texts that hold them are the widest they get.
        for (const int points : {par - 99999, par + 99999}) {
            form->Game.GameOver = true;
            form->Game.Points = points;
            const QString before = analysis->LabelVerdict->text();
            ASSERT_TRUE(QTest::qWaitFor([&] { return analysis->LabelVerdict->text() != before; }, 30000));
            form->repaint();
            look(points < par ? "game over short of the par" : "game over past the par");
        }

        for (int i = 0; i < 10000; ++i)
            form->HighScores.push_back(std::make_unique<t_HS>(t_HS{"6x6x3", 99999, 99999, 99999, 99999}));
        highScore->repaint();
        look("a long records listing");
        form->HighScores.clear();
        highScore->RecordsReplaced();
    }
};
