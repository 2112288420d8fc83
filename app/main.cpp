/*
 * Starts the game, runs it and takes it down. The arguments are parsed twice: first straight from
 * argv, to answer what needs no display, then from QCoreApplication::arguments(), when an option
 * still unknown is refused. Only after that come the translation, the main window and the objects
 * that depend on it. Opening long histories and watching for a screen reader wait for the first
 * paint.
 */
#include "ApplicationTitle.h"
#include "BoardAccessible.h"
#include "CommandLine.h"
#include "CompanionWindows.h"
#include "DesktopFonts.h"
#include "Language.h"
#include "LongHistoryTurn.h"
#include "FirstPaint.h"
#include "PelorixApplication.h"
#include "QtMessageBoxes.h"
#include "ScreenReader.h"
#include "SessionEnd.h"
#include "SettingsLocation.h"
#include "SettingsReadAhead.h"
#include "StandardStreams.h"
#include "UnitMain.h"

#include <QLocale>

#include <cstdint>
#include <ctime>
#include <exception>
#include <memory>

int main(int argc, char *argv[])
{
    // Has to come before the first answer, which may be printed a few lines below.
    ConnectStandardStreams();
    const Language desktopLanguage = LanguageFor(QLocale());
    const CommandLine early = ParseCommandLine(ArgumentsOf(argc, argv), desktopLanguage);
    if (const auto status = AnswerBeforeQt(early))
        return *status;
    const SettingsFiles settingsFiles =
        early.SettingsFile ? SettingsFiles(*early.SettingsFile) : SettingsFilesForThisProcess(ThisExecutablePath());
    // A long history's first keys are read on another core while Qt starts,
    // and the history itself once the window is drawn.
    ReadSettingsKeysAhead(settingsFiles.Read);
    HoldLongHistories();
    QtMessageBoxes boxes;
    PelorixApplication application(argc, argv, boxes);
    // Read again now that Qt has taken its own options out.
    const CommandLine command = ParseCommandLine(QCoreApplication::arguments(), desktopLanguage);
    if (const auto status = Answer(command))
        return *status;
    KeepTheWindowsLatinFont();
    Translation translation(command.Lang);
    translation.Install();

    std::unique_ptr<TFormMain> formMain;
    try {
        formMain = std::make_unique<TFormMain>(boxes, settingsFiles,
                                               command.Seed.value_or(static_cast<std::uint32_t>(std::time(nullptr))));
        // Does not own the window, formMain does; the screen reader callback below reaches the
        // window through it.
        FormMain = formMain.get();
    } catch (const std::exception &error) {
        boxes.Error(ApplicationTitle, error.what());
        return 0;
    }

    const auto sessionEnd = CloseWhenSessionEnds(*FormMain);
    auto companions = std::make_unique<CompanionWindows>(*FormMain);
    BoardAccessible::Install();
    // Declared outside the callback that fills it, so the watch lives on until it is reset after
    // the event loop.
    std::unique_ptr<ScreenReaderWatch> screenReader;
    AfterFirstPaint(*FormMain, [&screenReader] {
        OpenLongHistories();
        screenReader = std::make_unique<ScreenReaderWatch>([](bool on) { FormMain->ScreenReaderRunning(on); });
    });
    FormMain->show();
    application.exec();

    // The main window writes the settings file as it goes.
    screenReader.reset();
    // The companions were built on the main window, so they go before it.
    companions.reset();
    formMain.reset();
    return 0;
}
