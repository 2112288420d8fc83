// Guards the command-line options: the values they give, the texts they show in either language and the exit status of a bad one.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using Outcome = CommandLine::Outcome;

// Puts a program path in front, as a real argument list has one, and reads the options as UTF-8.
// The desktop is Polish unless a test says otherwise, so a message checked without a language of
// its own is expected in Polish.
CommandLine Parse(std::initializer_list<const char *> options, Language desktop = Language::Polish)
{
    QStringList arguments{QStringLiteral("/usr/games/pelorix")};
    for (const char *option : options)
        arguments << QString::fromUtf8(option);
    return ParseCommandLine(arguments, desktop);
}

// An empty optional means that the option was not given. That keeps "--seed=0", which gives 0,
// apart from no seed at all.
struct PlayCase {
    std::initializer_list<const char *> options;
    std::optional<std::string> settings;
    std::optional<std::uint32_t> seed;
};

TEST(CommandLine, ValuesForTheGame)
{
    // Values are tried both as a separate argument and after an equals sign. The seeds include
    // both ends of the 32-bit range and one padded with zeros to ten digits; the file names hold a
    // space and letters outside ASCII.
    const PlayCase cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{"--seed", "42"}, std::nullopt, 42u},
        {{"--seed=0"}, std::nullopt, 0u},
        {{"--seed", "4294967295"}, std::nullopt, 4294967295u},
        {{"--seed", "0000000007"}, std::nullopt, 7u},
        {{"--settings", "/tmp/my results.INI"}, "/tmp/my results.INI", std::nullopt},
        {{"--settings=wyniki/ęą.INI", "--seed", "9"}, "wyniki/ęą.INI", 9u},
    };
    for (const PlayCase &c : cases) {
        const CommandLine command = Parse(c.options);
        const std::string what = QStringList(c.options.begin(), c.options.end()).join(' ').toStdString();
        EXPECT_EQ(command.Result, Outcome::Play) << what << ": " << command.Text.toStdString();
        EXPECT_EQ(command.SettingsFile, c.settings) << what;
        EXPECT_EQ(command.Seed, c.seed) << what;
        // An empty answer means that there is no exit status yet and the program goes on to the
        // game.
        EXPECT_EQ(Answer(command), std::nullopt) << what;
    }
}

TEST(CommandLine, VersionAndHelpAreShownOnStandardOutput)
{
    for (const char *option : {"--version", "-v"}) {
        const CommandLine command = Parse({option});
        EXPECT_EQ(command.Result, Outcome::Print) << option;
        // GoogleTest allows one capture of a stream at a time, so each must be collected before
        // the next round starts.
        testing::internal::CaptureStdout();
        EXPECT_EQ(Answer(command), 0) << option;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Pelorix 1.4\n") << option;
    }
    // The parts are pieces that the help must contain, not the whole text, so other options can be
    // added to it without a change here.
    struct HelpCase {
        Language desktop;
        std::initializer_list<const char *> options;
        std::initializer_list<const char *> parts;
    };
    const std::initializer_list<const char *> polish{"Użycie: pelorix [opcje]", "--settings <plik>", "--seed <n>",
                                                     "-v, --version", "--lang <kod>", "Pokaż tę pomoc."};
    const std::initializer_list<const char *> english{"Usage: pelorix [options]", "--settings <file>", "--seed <n>",
                                                      "-v, --version", "--lang <code>", "Show this help."};
    // Help wins over a bad seed that follows it. It follows --lang whether that comes before or
    // after, and an unknown code such as "xx" leaves it in the desktop's language instead of being
    // refused.
    const HelpCase cases[] = {
        {Language::Polish, {"--help", "--seed", "bad"}, polish},
        {Language::Polish, {"-h"}, polish},
        {Language::Polish, {"--help-all"}, polish},
        {Language::English, {"--help"}, english},
        {Language::English, {"--help", "--lang", "pl"}, polish},
        {Language::Polish, {"--lang=en", "-h"}, english},
        {Language::English, {"--help", "--lang", "xx"}, english},
    };
    for (const HelpCase &c : cases) {
        const std::string what = QStringList(c.options.begin(), c.options.end()).join(' ').toStdString() +
                                 (c.desktop == Language::English ? " on an English desktop" : "");
        const CommandLine command = Parse(c.options, c.desktop);
        EXPECT_EQ(command.Result, Outcome::Print) << what;
        testing::internal::CaptureStdout();
        // Help is answered in full at this early stage, with status 0, unlike an unknown option,
        // which is left undecided there.
        EXPECT_EQ(AnswerBeforeQt(command), 0) << what;
        const std::string help = testing::internal::GetCapturedStdout();
        for (const char *part : c.parts)
            EXPECT_NE(help.find(part), std::string::npos) << what << " lacks " << part << " in:\n" << help;
        // Width is measured in terminal columns, not in characters, because some characters take
        // two.
        for (const QString &line : QString::fromStdString(help).split(u'\n'))
            EXPECT_LE(TerminalColumns(line), 79) << what << ": too long a line: " << line.toStdString();
    }
}

TEST(CommandLine, HelpInEveryLanguageListsTheCodesWithinTheTerminalsWidth)
{
    // The expected list is built from the languages themselves, in their order, so a new language
    // is covered here without an edit.
    QStringList codes;
    for (const Language language : BuiltInLanguages())
        codes << CodeOf(language);
    for (const Language language : BuiltInLanguages()) {
        // The bytes behind constData live until the end of this statement, and Parse has copied
        // them into a QString by then. Keeping the pointer in a variable first would leave it
        // dangling.
        const CommandLine command = Parse({"--help", "--lang", CodeOf(language).toUtf8().constData()});
        const std::string what = "--lang " + CodeOf(language).toStdString();
        EXPECT_EQ(command.Result, Outcome::Print) << what;
        EXPECT_EQ(command.Lang, language) << what;
        // Both sides are truth values: the Polish help must start with this line and no other help
        // may. A language whose usage line came out in Polish would fail here.
        EXPECT_EQ(command.Text.startsWith(QStringLiteral("Użycie: pelorix [opcje]\n")), language == Language::Polish)
            << what << ":\n" << command.Text.toStdString();
        // Wrapped lines may part the list anywhere between two codes.
        EXPECT_TRUE(command.Text.simplified().contains(codes.join(QStringLiteral(", "))))
            << what << ":\n" << command.Text.toStdString();
        for (const QString &line : command.Text.split(u'\n'))
            EXPECT_LE(TerminalColumns(line), 79) << what << ": too long a line: " << line.toStdString();
    }
}

TEST(CommandLine, TerminalColumnsCountEastAsianCharactersTwice)
{
    // Full-width letters, kana, Chinese characters, their full stop and Hangul count two each, so
    // the seven letters of the full-width name make 14. Polish letters and the euro sign count
    // one. The clef is a surrogate pair, two units in a QString, but takes one column.
    const std::pair<const char *, qsizetype> cases[] = {
        {"", 0},           {"--lang <kod>", 12}, {"łąka €", 6}, {"ゲーム", 6}, {"游戏。", 6},
        {"Ｐｅｌｏｒｉｘ", 14}, {"한글", 4},       {"𝄞", 1},
    };
    for (const auto &[text, columns] : cases)
        EXPECT_EQ(TerminalColumns(QString::fromUtf8(text)), columns) << text;
}

// Where there is a value to quote, the message has to show it in quotes. Where it is missing or
// empty, the option's name has to appear instead.
struct RefusedCase {
    std::initializer_list<const char *> options;
    const char *named; // what the message has to name
};

TEST(CommandLine, BadValuesAreRefusedWithStatusTwo)
{
    // 4294967296 is one past the largest seed. Signs, blanks and trailing letters are refused, not
    // skipped. Language codes must match exactly: "EN" fails for its capitals, and "pt" and
    // "zh-CN" fail although pt_BR and zh_CN are codes. An option that takes no value is refused
    // when it is given one.
    const RefusedCase cases[] = {
        {{"--seed", "abc"}, "'abc'"},
        {{"--seed", "-1"}, "'-1'"},
        {{"--seed", "4294967296"}, "'4294967296'"},
        {{"--seed", "99999999999"}, "'99999999999'"},
        {{"--seed", "+5"}, "'+5'"},
        {{"--seed", " 5"}, "' 5'"},
        {{"--seed", "12x"}, "'12x'"},
        {{"--seed="}, "--seed"},
        {{"--seed"}, "--seed"},
        {{"--settings", ""}, "--settings"},
        {{"--settings"}, "--settings"},
        {{"extra"}, "'extra'"},
        {{"--lang", "sv"}, "'sv'"},
        {{"--lang", "EN"}, "'EN'"},
        {{"--lang", "pt"}, "'pt'"},
        {{"--lang", "zh-CN"}, "'zh-CN'"},
        {{"--lang="}, "--lang"},
        {{"--lang"}, "--lang"},
        {{"--version=2"}, "--version"},
    };
    for (const RefusedCase &c : cases) {
        const CommandLine command = Parse(c.options);
        const std::string what = QStringList(c.options.begin(), c.options.end()).join(' ').toStdString();
        EXPECT_EQ(command.Result, Outcome::Refuse) << what;
        // Both streams are captured, to show that a refusal writes to standard error and leaves
        // standard output empty.
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_EQ(AnswerBeforeQt(command), 2) << what;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << what;
        const std::string message = testing::internal::GetCapturedStderr();
        // A search backwards from position 0 can match only at the very start, so this checks the
        // prefix; a match elsewhere gives npos.
        EXPECT_EQ(message.rfind("pelorix: ", 0), 0u) << what << ": " << message;
        EXPECT_NE(message.find(c.named), std::string::npos) << what << ": " << message;
    }
}

TEST(CommandLine, UnknownOptionWaitsForQtToTakeItsOwn)
{
    // Qt removes the options it knows, such as -platform, from the arguments when the application
    // object is made. Before that, such an option looks the same as a mistyped one, so both get
    // the same result here.
    for (const auto options : {std::initializer_list<const char *>{"--bogus"}, {"-platform", "offscreen"}}) {
        const CommandLine command = Parse(options);
        EXPECT_EQ(command.Result, Outcome::UnknownOption) << *options.begin();
        // No status yet: ending the program at this point would refuse Qt's own options too.
        EXPECT_EQ(AnswerBeforeQt(command), std::nullopt) << *options.begin();
        testing::internal::CaptureStderr();
        // Once Qt has had its turn, an option that is still unknown is an error, with status 2 and
        // a message.
        EXPECT_EQ(Answer(command), 2) << *options.begin();
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Nieznana opcja"), std::string::npos);
    }
    // The arguments as they might stand after Qt has taken its own: a second parse has to give an
    // ordinary result.
    const CommandLine afterQt = ParseCommandLine({QStringLiteral("pelorix"), QStringLiteral("--seed"),
                                                  QStringLiteral("5")},
                                                 Language::Polish);
    EXPECT_EQ(afterQt.Result, Outcome::Play);
    EXPECT_EQ(afterQt.Seed, 5u);
}

struct LanguageCase {
    std::initializer_list<const char *> options;
    Language desktop;
    Language chosen;
};

TEST(CommandLine, LangOverridesTheDesktopForOneRun)
{
    // Without --lang the desktop's language is kept, and with it the code wins in both spellings.
    // The last case names the language the desktop already has, next to another option.
    const LanguageCase cases[] = {
        {{}, Language::Polish, Language::Polish},
        {{}, Language::English, Language::English},
        {{"--lang", "en"}, Language::Polish, Language::English},
        {{"--lang=pl"}, Language::English, Language::Polish},
        {{"--lang", "pl", "--seed", "3"}, Language::Polish, Language::Polish},
    };
    for (const LanguageCase &c : cases) {
        const CommandLine command = Parse(c.options, c.desktop);
        const std::string what = QStringList(c.options.begin(), c.options.end()).join(' ').toStdString();
        EXPECT_EQ(command.Result, Outcome::Play) << what;
        EXPECT_EQ(command.Lang, c.chosen) << what;
    }
}

struct MessageCase {
    std::initializer_list<const char *> options;
    Language desktop;
    std::initializer_list<const char *> parts;
};

TEST(CommandLine, RefusalsSpeakThePlayersLanguage)
{
    // A --lang that follows the mistake still sets the language of the message, so the parser
    // can't settle the text at the first error it meets. A bad code leaves the desktop's language.
    // The lists of codes end at "pl, en" because a part need only occur in the message, and more
    // codes may follow.
    const MessageCase cases[] = {
        {{"--seed", "x"}, Language::Polish, {"Zła wartość --seed: 'x'", "Spróbuj 'pelorix --help'."}},
        {{"--seed", "x"}, Language::English, {"Bad value for --seed: 'x'", "Try 'pelorix --help'."}},
        {{"--seed", "x", "--lang", "en"}, Language::Polish, {"Bad value for --seed", "Try 'pelorix --help'."}},
        {{"--lang", "sv"}, Language::English, {"Bad value for --lang: 'sv'; one of these codes is expected: pl, en"}},
        {{"--lang", "sv"}, Language::Polish, {"Zła wartość --lang: 'sv'; oczekiwany jeden z kodów: pl, en"}},
        {{"--settings"}, Language::English, {"Missing value after '--settings'."}},
        {{"--settings"}, Language::Polish, {"Brak wartości po '--settings'."}},
        {{"--help=1"}, Language::English, {"Option '--help' takes no value."}},
        {{"--bogus", "--lang", "en"}, Language::Polish, {"Unknown option 'bogus'."}},
        {{"--bogus"}, Language::Polish, {"Nieznana opcja 'bogus'."}},
        {{"two"}, Language::English, {"Unexpected argument 'two'."}},
        {{"--settings="}, Language::English, {"--settings needs the name of a file."}},
    };
    for (const MessageCase &c : cases) {
        const CommandLine command = Parse(c.options, c.desktop);
        const std::string what = QStringList(c.options.begin(), c.options.end()).join(' ').toStdString();
        testing::internal::CaptureStderr();
        // Refused values and unknown options both end here with status 2, so one table can hold
        // both kinds.
        EXPECT_EQ(Answer(command), 2) << what;
        const std::string message = testing::internal::GetCapturedStderr();
        for (const char *part : c.parts)
            EXPECT_NE(message.find(part), std::string::npos) << what << " lacks " << part << " in: " << message;
    }
}

}
