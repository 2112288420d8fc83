// Guards which language the game speaks for the player's ordered list of languages, as Linux and Windows give it.
#include "Language.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Each case pairs a player's ordered language tags with the language the game should speak.
// ExpectChoices passes the tags to LanguageFor together with the languages on offer and compares
// the codes of the two results. The two platform tests offer all of LanguageCodes, while a third
// offers only three languages, so that the offer itself decides. The last test leaves the choice
// aside and checks the compiled-in translations against the languages the game knows.
struct ChoiceCase {
    QStringList uiLanguages;
    Language expected;
};

std::vector<Language> Every()
{
    // Built from the table, so a language added to LanguageCodes is on offer in both platform
    // tests at once, and a case that expects it to be unknown then fails.
    std::vector<Language> every;
    for (const LanguageCode &known : LanguageCodes)
        every.push_back(known.Lang);
    return every;
}

void ExpectChoices(const std::vector<ChoiceCase> &cases, const std::vector<Language> &spoken)
{
    // All cases fail at the same source line, so the joined list is what tells them apart.
    for (const ChoiceCase &c : cases)
        EXPECT_EQ(CodeOf(LanguageFor(c.uiLanguages, spoken)), CodeOf(c.expected))
            << c.uiLanguages.join(u' ').toStdString();
}

}

// The lists as Qt builds them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
TEST(LanguageChoice, OnLinux)
{
    // Order decides between known languages: de before en gives German. A region alone does not
    // matter, so de-AT is German too, but for Chinese the script does: zh-Hans-SG is Simplified,
    // while zh-Hant-TW matches nothing and the search goes on to de. An empty list gives Polish,
    // unlike a list of unknown languages, which gives English.
    ExpectChoices(
        {
            {{}, Language::Polish},
            {{"C"}, Language::Polish},
            {{"POSIX"}, Language::Polish},
            {{"pl-PL", "pl-Latn-PL", "pl"}, Language::Polish},
            {{"en-US", "en-Latn-US", "en"}, Language::English},
            {{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"}, Language::German},
            {{"de-AT", "de-Latn-AT"}, Language::German},
            {{"de_AT.UTF-8"}, Language::German},
            {{"fr-CA"}, Language::French},
            {{"es-MX"}, Language::Spanish},
            {{"it-CH"}, Language::Italian},
            {{"nl-BE"}, Language::Dutch},
            {{"cs-CZ", "cs-Latn-CZ", "cs"}, Language::Czech},
            {{"sk-SK"}, Language::Slovak},
            {{"hu-HU"}, Language::Hungarian},
            {{"uk-UA", "uk-Cyrl-UA", "uk"}, Language::Ukrainian},
            {{"ja-JP", "ja-Jpan-JP", "ja"}, Language::Japanese},
            {{"pt-BR", "pt-Latn-BR", "pt"}, Language::BrazilianPortuguese},
            {{"pt-PT", "pt-Latn-PT"}, Language::BrazilianPortuguese},
            {{"zh-CN", "zh-Hans-CN", "zh"}, Language::SimplifiedChinese},
            {{"zh-Hans", "zh-Hans-CN", "zh-CN", "zh"}, Language::SimplifiedChinese},
            {{"zh-SG", "zh-Hans-SG"}, Language::SimplifiedChinese},
            {{"zh"}, Language::SimplifiedChinese},
            // Unknown first: the next known one, else English.
            {{"sv", "sv-Latn-SE", "sv-SE"}, Language::English},
            {{"nb", "nb-Latn-NO", "nb-NO", "no", "nn", "nn-Latn-NO", "nn-NO"}, Language::English},
            {{"sr-RS", "sr-Cyrl-RS", "sr"}, Language::English},
            {{"sv", "sv-Latn-SE", "sv-SE", "uk", "uk-Cyrl-UA", "uk-UA", "de"}, Language::Ukrainian},
            {{"zh-TW", "zh-Hant-TW", "de", "de-Latn-DE", "de-DE"}, Language::German},
            {{"zh-HK", "zh-Hant-HK"}, Language::English},
            // C among LANGUAGE's entries asks for the texts as written.
            {{"sv", "C"}, Language::Polish},
        },
        Every());
}

// The display languages as Windows orders them in its settings.
TEST(LanguageChoice, OnWindows)
{
    // An unknown first entry is skipped and does not end the search: ru-RU before uk-UA gives
    // Ukrainian.
    ExpectChoices(
        {
            {{"pl-PL"}, Language::Polish},
            {{"en-GB"}, Language::English},
            {{"de-DE", "en-US"}, Language::German},
            {{"sv-SE", "en-US"}, Language::English},
            {{"sv-SE", "fi-FI"}, Language::English},
            {{"ru-RU", "uk-UA"}, Language::Ukrainian},
            {{"ko-KR"}, Language::English},
            {{"pt-PT"}, Language::BrazilianPortuguese},
            {{"zh-Hans-CN", "zh-CN"}, Language::SimplifiedChinese},
            {{"zh-Hant-TW", "zh-TW", "en-US"}, Language::English},
            {{"zh-Hant-HK", "ja-JP"}, Language::Japanese},
            {{"fr-BE", "nl-BE"}, Language::French},
        },
        Every());
}

TEST(LanguageChoice, OnlyAmongTheLanguagesGiven)
{
    // German is not on offer here, so de-DE counts as unknown: the search moves on to fr-FR, or
    // ends at English when nothing follows.
    ExpectChoices({{{"de-DE", "fr-FR"}, Language::French}, {{"de-DE"}, Language::English}, {{}, Language::Polish}},
                  {Language::Polish, Language::English, Language::French});
}

TEST(LanguageChoice, EveryTranslationBuiltInIsOneTheGameKnows)
{
    const std::vector<Language> &builtIn = BuiltInLanguages();
    // Stops the test here when the list is empty, because front() below needs an element.
    ASSERT_FALSE(builtIn.empty());
    EXPECT_EQ(builtIn.front(), Language::Polish);
    EXPECT_NE(std::find(builtIn.begin(), builtIn.end(), Language::English), builtIn.end());
    QDir translations(QStringLiteral(":/translations"));
    for (const QString &file : translations.entryList({QStringLiteral("pelorix_*.qm")})) {
        // The prefix has 8 characters and the ending 3, so pelorix_de.qm gives de. The name filter
        // guarantees both parts, which keeps the cuts in range.
        const QString code = file.sliced(8).chopped(3);
        const std::optional<Language> named = LanguageNamed(code);
        EXPECT_TRUE(named.has_value()) << file.toStdString();
        // The check above lets the test run on to the other files, so an unknown code must not be
        // dereferenced here.
        if (named) {
            // English needs no file from Qt, whose own texts are written in English.
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/translations/qtbase_%1.qm").arg(code)) ||
                        *named == Language::English)
                << "Qt's translation for " << code.toStdString();
        }
    }
}
