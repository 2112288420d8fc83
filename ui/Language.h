#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <array>
#include <optional>
#include <vector>

class QLocale;

enum class Language {
    Polish,
    English,
    German,
    French,
    Spanish,
    Italian,
    BrazilianPortuguese,
    Dutch,
    Czech,
    Slovak,
    Hungarian,
    Ukrainian,
    Japanese,
    SimplifiedChinese,
};

// Every language the game speaks, with the code that --lang takes and that
// names its file in translations/. Polish, the language of the sources,
// comes first; the order is the one --help lists them in.
struct LanguageCode {
    Language Lang;
    const char *Code;
    const char *Name; // in English, one word, for logs and test names
};
inline constexpr std::array<LanguageCode, 14> LanguageCodes{{
    {Language::Polish, "pl", "Polish"},
    {Language::English, "en", "English"},
    {Language::German, "de", "German"},
    {Language::French, "fr", "French"},
    {Language::Spanish, "es", "Spanish"},
    {Language::Italian, "it", "Italian"},
    {Language::BrazilianPortuguese, "pt_BR", "BrazilianPortuguese"},
    {Language::Dutch, "nl", "Dutch"},
    {Language::Czech, "cs", "Czech"},
    {Language::Slovak, "sk", "Slovak"},
    {Language::Hungarian, "hu", "Hungarian"},
    {Language::Ukrainian, "uk", "Ukrainian"},
    {Language::Japanese, "ja", "Japanese"},
    {Language::SimplifiedChinese, "zh_CN", "SimplifiedChinese"},
}};

QString CodeOf(Language language);
const char *NameOf(Language language);

// The languages of LanguageCodes whose translations this build holds, in
// that order; Polish always.
const std::vector<Language> &BuiltInLanguages();

// The built-in language whose code --lang was given, exactly as listed.
std::optional<Language> LanguageNamed(const QString &code);

// The first language of the player's list, best first, that is one of
// `spoken`: each entry a tag such as "de-AT", "pt_PT.UTF-8" or "zh-Hans-CN".
// Portuguese of any country reads the Brazilian; Chinese reads the
// simplified script unless the entry names the traditional one or a country
// that writes it. An entry "C" or "POSIX", or an empty list, asks for the
// texts as written: Polish. A list without any of them gets English, which
// most players who read neither their own language nor Polish can follow.
Language LanguageFor(const QStringList &uiLanguages, const std::vector<Language> &spoken);

// The desktop's choice among the built-in languages. A C locale says nothing
// of the player's language, whatever LANGUAGE lists beside it: gettext
// ignores that list then too, and the game stays Polish.
Language LanguageFor(const QLocale &locale);

// The program's texts in one language, and Qt's own texts in the same one.
// Polish is the language of the sources, whose own translation holds only
// the forms of counted words; every translation, and Qt's, is built into the
// program.
class Translation {
public:
    explicit Translation(Language language);

    Translation(const Translation &) = delete;
    Translation &operator=(const Translation &) = delete;

    // Works before the application object exists, when tr() still gives the
    // Polish whatever is installed.
    QString Text(const char *context, const char *polish) const;

    // From now on tr() and Qt's own texts give this language, for as long as
    // this object lives. Needs the application object.
    void Install();

private:
    Language language;
    QTranslator game;
    QTranslator qt;
};
