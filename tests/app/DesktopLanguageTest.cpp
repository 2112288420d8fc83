// Guards the language the real program speaks on each desktop: English only where the player reads English first, --lang above all.
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char *environment;
    const char *options;
    bool english;
};

std::string CommandLineIn(const std::string &environment, const std::string &options)
{
    return "env -u LANG -u LANGUAGE -u LC_ALL -u LC_MESSAGES " + environment + " " PELORIX_PATH " " + options;
}

}

TEST(DesktopLanguage, HelpSpeaksTheDesktopsLanguageOrTheOneAskedFor)
{
    const Case cases[] = {
        {"", "", false},
        {"LANG=C", "", false},
        {"LANG=C.UTF-8", "", false},
        {"LANG=POSIX", "", false},
        {"LANG=pl_PL.UTF-8", "", false},
        {"LANG=de_DE.UTF-8", "", false},
        {"LANG=en_US.UTF-8", "", true},
        {"LANG=en_GB.UTF-8", "", true},
        {"LANG=C LANGUAGE=en_US", "", false},
        {"LANG=pl_PL.UTF-8 LANGUAGE=en_US:pl", "", true},
        {"LANG=en_US.UTF-8 LANGUAGE=de:en", "", false},
        {"LANG=pl_PL.UTF-8 LC_ALL=en_US.UTF-8", "", true},
        {"LANG=en_US.UTF-8 LC_ALL=C", "", false},
        {"LANG=en_US.UTF-8 LC_MESSAGES=pl_PL.UTF-8", "", false},
        {"LANG=en_US.UTF-8", "--lang pl", false},
        {"LANG=C", "--lang=en", true},
    };
    for (const Case &c : cases) {
        const std::string command = CommandLineIn(c.environment, std::string("--help ") + c.options);
        const ProgramResult result = RunProgram(command);
        EXPECT_EQ(result.Status, 0) << command;
        EXPECT_EQ(result.Out.rfind(c.english ? "Usage: pelorix [options]\n" : "Użycie: pelorix [opcje]\n", 0), 0u)
            << command << ":\n" << result.Out;
    }
}

TEST(DesktopLanguage, ABadLangEndsTheProgramWithStatusTwo)
{
    const ProgramResult result = RunProgram(CommandLineIn("LANG=en_US.UTF-8", "--lang fr 2>&1"));
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Out, "pelorix: Bad value for --lang: 'fr'; pl or en is expected.\nTry 'pelorix --help'.\n");
}
