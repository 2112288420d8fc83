// Guards the language the real program speaks on each desktop: the first of the desktop's languages that the game knows, English when it knows none, Polish where none is set, --lang above all.
#include "Language.h"
#include "RunProgram.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The environment holds assignments separated by blanks. An empty one leaves all the language
// variables unset.
struct Case {
    const char *environment;
    const char *options;
    const char *language; // the code of the language the help is to speak
};

std::string CommandLineIn(const std::string &environment, const std::string &options)
{
    // The four variables are cleared first, so the language of the machine running the test can't
    // decide a case. The path is a string literal from the build, joined to its neighbours by the
    // compiler.
    return "env -u LANG -u LANGUAGE -u LC_ALL -u LC_MESSAGES " + environment + " " PELORIX_PATH " " + options;
}

std::string FirstLine(const std::string &text)
{
    // Keeps the line break. Without one, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find('\n') + 1);
}

// The first line of the help in that language, as --lang asks for it.
std::string UsageIn(const std::string &code)
{
    // Only these two are written out; any other language is compared with what the program prints
    // when --lang asks for it.
    if (code == "pl")
        return "Użycie: pelorix [opcje]\n";
    if (code == "en")
        return "Usage: pelorix [options]\n";
    const ProgramResult result = RunProgram(CommandLineIn("LANG=C", "--help --lang " + code));
    EXPECT_EQ(result.Status, 0) << "--lang " << code;
    return FirstLine(result.Out);
}

}

TEST(DesktopLanguage, HelpSpeaksTheDesktopsFirstKnownLanguageOrTheOneAskedFor)
{
    // LC_ALL goes before LC_MESSAGES, and that before LANG. LANGUAGE is a list tried in order, so
    // "sv:uk:de" passes over sv and gives uk, but it counts for nothing under LANG=C. A regional
    // variant can stand in for another: pt_PT gets pt_BR and zh_SG gets zh_CN, while zh_TW passes
    // on to fr.
    const Case cases[] = {
        {"", "", "pl"},
        {"LANG=C", "", "pl"},
        {"LANG=C.UTF-8", "", "pl"},
        {"LANG=POSIX", "", "pl"},
        {"LANG=pl_PL.UTF-8", "", "pl"},
        {"LANG=de_DE.UTF-8", "", "de"},
        {"LANG=en_US.UTF-8", "", "en"},
        {"LANG=en_GB.UTF-8", "", "en"},
        {"LANG=C LANGUAGE=en_US", "", "pl"},
        {"LANG=pl_PL.UTF-8 LANGUAGE=en_US:pl", "", "en"},
        {"LANG=en_US.UTF-8 LANGUAGE=de:en", "", "de"},
        {"LANG=pl_PL.UTF-8 LC_ALL=en_US.UTF-8", "", "en"},
        {"LANG=en_US.UTF-8 LC_ALL=C", "", "pl"},
        {"LANG=en_US.UTF-8 LC_MESSAGES=pl_PL.UTF-8", "", "pl"},
        {"LANG=en_US.UTF-8", "--lang pl", "pl"},
        {"LANG=C", "--lang=en", "en"},
        {"LANG=sv_SE.UTF-8 LANGUAGE=sv", "", "en"},
        {"LANG=en_US.UTF-8 LANGUAGE=sv", "", "en"},
        {"LANG=sv_SE.UTF-8", "", "en"},
        {"LANG=de_DE.UTF-8 LANGUAGE=sv:uk:de", "", "uk"},
        {"LANG=ja_JP.UTF-8", "", "ja"},
        {"LANG=pt_PT.UTF-8", "", "pt_BR"},
        {"LANG=zh_TW.UTF-8 LANGUAGE=zh_TW:fr", "", "fr"},
        {"LANG=zh_SG.UTF-8", "", "zh_CN"},
        {"LANG=cs_CZ.UTF-8", "--lang hu", "hu"},
    };
    for (const Case &c : cases) {
        const std::string command = CommandLineIn(c.environment, std::string("--help ") + c.options);
        const ProgramResult result = RunProgram(command);
        EXPECT_EQ(result.Status, 0) << command;
        EXPECT_EQ(FirstLine(result.Out), UsageIn(c.language)) << command << ":\n" << result.Out;
    }
}

TEST(DesktopLanguage, ABadLangEndsTheProgramWithStatusTwoAndListsTheCodes)
{
    QStringList codes;
    for (const Language language : BuiltInLanguages())
        codes << CodeOf(language);
    // The redirection brings the message into Out, where the whole text can be compared.
    const ProgramResult result = RunProgram(CommandLineIn("LANG=en_US.UTF-8", "--lang sv 2>&1"));
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.Out, "pelorix: Bad value for --lang: 'sv'; one of these codes is expected: " +
                              codes.join(QStringLiteral(", ")).toStdString() + ".\nTry 'pelorix --help'.\n");
}
