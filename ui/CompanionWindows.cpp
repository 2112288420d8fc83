/*
 * Builds the three windows once the main window has painted, owns them, and publishes each through
 * a plain pointer that owns nothing.
 */
#include "CompanionWindows.h"

#include "FirstPaint.h"
#include "UnitAnalysis.h"
#include "UnitHighScore.h"
#include "UnitMain.h"
#include "UnitStats.h"

CompanionWindows::CompanionWindows(TFormMain &formMain)
{
    AfterFirstPaint(formMain, [this, &formMain] { Build(formMain); });
}

CompanionWindows::~CompanionWindows()
{
    // The plain pointer is cleared before its window goes, so code run during the destruction
    // finds null instead of a half-destroyed window.
    FormAnalysis = nullptr;
    formAnalysis.reset();
    FormHighScore = nullptr;
    formHighScore.reset();
    FormStats = nullptr;
    formStats.reset();
}

void CompanionWindows::Build(TFormMain &formMain)
{
    formStats = std::make_unique<TFormStats>(formMain.Game, &formMain.Options);
    FormStats = formStats.get();
    formHighScore = std::make_unique<TFormHighScore>(formMain.Game, formMain.HighScores);
    FormHighScore = formHighScore.get();
    // Made last, so Built(), which looks only at this one, means that all three exist.
    formAnalysis = std::make_unique<TFormAnalysis>(formMain.Game);
    FormAnalysis = formAnalysis.get();
    QObject::connect(FormAnalysis, &TFormAnalysis::HintFound, &formMain, &TFormMain::ShowHint);
}
