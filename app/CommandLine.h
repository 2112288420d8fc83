#pragma once

#include "Language.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>

// What the player asked for when starting the program.
struct CommandLine {
    enum class Outcome {
        Play,  // start the game with the values below
        Print, // show Text on standard output and end
        Refuse, // a bad value: show Text on standard error and end
        // An option the program does not know, which may be one of Qt's own:
        // refused only if it is still there once Qt has taken its options.
        UnknownOption,
    };

    Outcome Result = Outcome::Play;
    QString Text;
    // What the player reads: the language --lang names, else the desktop's.
    Language Lang = Language::Polish;
    std::optional<std::string> SettingsFile;
    std::optional<std::uint32_t> Seed;
};

QStringList ArgumentsOf(int argc, char **argv);

// The columns a terminal gives the text: two for each wide character of East
// Asian writing, one for any other.
qsizetype TerminalColumns(const QString &text);

// The arguments, program name first; the texts are worded in the language of
// the desktop unless --lang names another. Needs no application object, so
// help, version and bad values are answered before Qt looks for a display.
CommandLine ParseCommandLine(const QStringList &arguments, Language desktopLanguage);

// Shows what the command line asks to show; gives the exit status when the
// program is to end, nothing when the game should start.
std::optional<int> Answer(const CommandLine &command);

// The same before Qt has taken its own options out: an unknown option is
// left to be read again then.
std::optional<int> AnswerBeforeQt(const CommandLine &command);
