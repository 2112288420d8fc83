#include "ApplicationTitle.h"
#include "CommandLine.h"
#include "FirstPaint.h"
#include "Language.h"
#include "PelorixApplication.h"
#include "QtMessageBoxes.h"
#include "QtText.h"
#include "SessionEnd.h"
#include "SettingsLocation.h"
#include "StandardStreams.h"
#include "UnitAnalysis.h"
#include "UnitHighScore.h"
#include "UnitMain.h"
#include "UnitStats.h"

#include <QLocale>

#include <cstdint>
#include <ctime>
#include <exception>
#include <memory>

int main(int argc, char *argv[])
{
    ConnectStandardStreams();
    const Language desktopLanguage = LanguageFor(QLocale());
    if (const auto status = AnswerBeforeQt(ParseCommandLine(ArgumentsOf(argc, argv), desktopLanguage)))
        return *status;
    QtMessageBoxes boxes;
    PelorixApplication application(argc, argv, boxes);
    // Read again now that Qt has taken its own options out.
    const CommandLine command = ParseCommandLine(QCoreApplication::arguments(), desktopLanguage);
    if (const auto status = Answer(command))
        return *status;
    Translation translation(command.Lang);
    translation.Install();

    std::unique_ptr<TFormMain> formMain;
    std::unique_ptr<TFormStats> formStats;
    std::unique_ptr<TFormHighScore> formHighScore;
    std::unique_ptr<TFormAnalysis> formAnalysis;
    try {
        formMain = std::make_unique<TFormMain>(
            boxes,
            command.SettingsFile ? SettingsFiles(*command.SettingsFile)
                                 : SettingsFilesForThisProcess(ToStdString(QCoreApplication::applicationFilePath())),
            command.Seed.value_or(static_cast<std::uint32_t>(std::time(nullptr))));
        FormMain = formMain.get();
    } catch (const std::exception &error) {
        boxes.Error(ApplicationTitle, error.what());
        return 0;
    }

    const auto sessionEnd = CloseWhenSessionEnds(*FormMain);
    // The companions stay hidden until asked for, so the main window is on
    // the screen before they are built.
    AfterFirstPaint(*FormMain, [&] {
        formStats = std::make_unique<TFormStats>(FormMain->Game, &FormMain->Options);
        FormStats = formStats.get();
        formHighScore = std::make_unique<TFormHighScore>(FormMain->Game, FormMain->HighScores);
        FormHighScore = formHighScore.get();
        formAnalysis = std::make_unique<TFormAnalysis>(FormMain->Game);
        FormAnalysis = formAnalysis.get();
        QObject::connect(FormAnalysis, &TFormAnalysis::HintFound, FormMain, &TFormMain::ShowHint);
    });
    FormMain->show();
    application.exec();

    // The companions read the main window's state, so they go first; the main
    // window writes the settings file as it goes. A search still running is
    // cancelled as its window goes.
    FormAnalysis = nullptr;
    formAnalysis.reset();
    FormHighScore = nullptr;
    formHighScore.reset();
    FormStats = nullptr;
    formStats.reset();
    formMain.reset();
    return 0;
}
