#include "CommandLine.h"

#include "QtText.h"

#include <QCommandLineParser>

#include <cstdio>
#include <limits>

namespace {

constexpr int BadUsageStatus = 2;

const QString ProgramName = QStringLiteral("pelorix");

std::optional<std::uint32_t> SeedFrom(const QString &text)
{
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const qulonglong value = text.toULongLong();
    if (value > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

CommandLine Refused(const QString &why)
{
    CommandLine command;
    command.Result = CommandLine::Outcome::Refuse;
    command.Text = why;
    return command;
}

}

QStringList ArgumentsOf(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLine ParseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pelorix: remove groups of touching balls of one colour."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("Keep the results in <file> instead of the usual place."),
                                      QStringLiteral("file"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("Deal the boards of generator seed <n> (0 to 4294967295) "
                                                 "instead of one taken from the clock."),
                                  QStringLiteral("n"));
    parser.addOption(settings);
    parser.addOption(seed);

    if (!parser.parse(arguments)) {
        CommandLine command = Refused(parser.errorText());
        if (!parser.unknownOptionNames().isEmpty())
            command.Result = CommandLine::Outcome::UnknownOption;
        return command;
    }

    CommandLine command;
    // The parser offers --help-all besides; Qt's own options are Qt's to explain.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        command.Result = CommandLine::Outcome::Print;
        // Without an application object the parser cannot know the program's name.
        command.Text = parser.helpText().replace(QStringLiteral("<executable_name>"), ProgramName);
        return command;
    }
    if (parser.isSet(version)) {
        command.Result = CommandLine::Outcome::Print;
        command.Text = QStringLiteral("Pelorix " PELORIX_VERSION "\n");
        return command;
    }
    if (!parser.positionalArguments().isEmpty())
        return Refused(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(settings)) {
        const QString file = parser.value(settings);
        if (file.isEmpty())
            return Refused(QStringLiteral("--settings needs the name of a file."));
        command.SettingsFile = ToStdString(file);
    }
    if (parser.isSet(seed)) {
        const QString text = parser.value(seed);
        command.Seed = SeedFrom(text);
        if (!command.Seed)
            return Refused(QStringLiteral("Bad value for --seed: '%1'; a whole number from 0 to 4294967295 is "
                                          "expected.")
                               .arg(text));
    }
    return command;
}

std::optional<int> Answer(const CommandLine &command)
{
    switch (command.Result) {
    case CommandLine::Outcome::Play:
        return std::nullopt;
    case CommandLine::Outcome::Print:
        std::fputs(command.Text.toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Outcome::Refuse:
    case CommandLine::Outcome::UnknownOption:
        break;
    }
    const QString message =
        ProgramName + QStringLiteral(": ") + command.Text + QStringLiteral("\nTry 'pelorix --help'.\n");
    std::fputs(message.toLocal8Bit().constData(), stderr);
    return BadUsageStatus;
}

std::optional<int> AnswerBeforeQt(const CommandLine &command)
{
    if (command.Result == CommandLine::Outcome::UnknownOption)
        return std::nullopt;
    return Answer(command);
}
