// Guards the command-line options: the values they give, the texts they show and the exit status of a bad one.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using Outcome = CommandLine::Outcome;

CommandLine Parse(std::initializer_list<const char *> options)
{
    QStringList arguments{QStringLiteral("/usr/games/pelorix")};
    for (const char *option : options)
        arguments << QString::fromUtf8(option);
    return ParseCommandLine(arguments);
}

struct PlayCase {
    std::initializer_list<const char *> options;
    std::optional<std::string> settings;
    std::optional<std::uint32_t> seed;
};

TEST(CommandLine, ValuesForTheGame)
{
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
        EXPECT_EQ(Answer(command), std::nullopt) << what;
    }
}

TEST(CommandLine, VersionAndHelpAreShownOnStandardOutput)
{
    for (const char *option : {"--version", "-v"}) {
        const CommandLine command = Parse({option});
        EXPECT_EQ(command.Result, Outcome::Print) << option;
        testing::internal::CaptureStdout();
        EXPECT_EQ(Answer(command), 0) << option;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Pelorix 1.4\n") << option;
    }
    for (const char *option : {"--help", "-h", "--help-all"}) {
        const CommandLine command = Parse({option, "--seed", "bad"});
        EXPECT_EQ(command.Result, Outcome::Print) << option;
        testing::internal::CaptureStdout();
        EXPECT_EQ(AnswerBeforeQt(command), 0) << option;
        const std::string help = testing::internal::GetCapturedStdout();
        for (const char *part : {"Usage: pelorix [options]", "--settings <file>", "--seed <n>", "--version"})
            EXPECT_NE(help.find(part), std::string::npos) << option << " lacks " << part << " in:\n" << help;
    }
}

struct RefusedCase {
    std::initializer_list<const char *> options;
    const char *named; // what the message has to name
};

TEST(CommandLine, BadValuesAreRefusedWithStatusTwo)
{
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
    };
    for (const RefusedCase &c : cases) {
        const CommandLine command = Parse(c.options);
        const std::string what = QStringList(c.options.begin(), c.options.end()).join(' ').toStdString();
        EXPECT_EQ(command.Result, Outcome::Refuse) << what;
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        EXPECT_EQ(AnswerBeforeQt(command), 2) << what;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << what;
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(message.rfind("pelorix: ", 0), 0u) << what << ": " << message;
        EXPECT_NE(message.find(c.named), std::string::npos) << what << ": " << message;
    }
}

TEST(CommandLine, UnknownOptionWaitsForQtToTakeItsOwn)
{
    for (const auto options : {std::initializer_list<const char *>{"--bogus"}, {"-platform", "offscreen"}}) {
        const CommandLine command = Parse(options);
        EXPECT_EQ(command.Result, Outcome::UnknownOption) << *options.begin();
        EXPECT_EQ(AnswerBeforeQt(command), std::nullopt) << *options.begin();
        testing::internal::CaptureStderr();
        EXPECT_EQ(Answer(command), 2) << *options.begin();
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Unknown option"), std::string::npos);
    }
    const CommandLine afterQt = ParseCommandLine({QStringLiteral("pelorix"), QStringLiteral("--seed"),
                                                  QStringLiteral("5")});
    EXPECT_EQ(afterQt.Result, Outcome::Play);
    EXPECT_EQ(afterQt.Seed, 5u);
}

}
