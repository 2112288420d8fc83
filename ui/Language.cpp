/*
 * Matches the player's languages to the translations the program holds and loads the chosen one.
 * Each desktop tag is split by Parsed, turned into a Language by LanguageOfTag and accepted only
 * if it is among the spoken ones. The LanguageCodes table ties a Language to its code, and the
 * code names the resource that BuiltInLanguages looks for and Translation loads. A Translation
 * loads the game's texts when it is made; Install later adds Qt's own and registers both.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <algorithm>

namespace {

QString GameFile(Language language)
{
    return QStringLiteral(":/translations/pelorix_%1.qm").arg(CodeOf(language));
}

// A tag's language, script and country, whichever it names: "zh-Hant-TW",
// "pt_BR.UTF-8", "sr_RS@latin". Case and separators vary between systems.
struct Tag {
    QString Lang, Script, Country;
};

Tag Parsed(const QString &text)
{
    // Cutting at '.' and '@' drops encoding and variant. All parts are lower case from here on,
    // which the comparisons with "hant" or "tw" rely on. Even an empty text splits into one part,
    // so first() is valid.
    const QStringList parts = text.section(u'.', 0, 0).section(u'@', 0, 0).toLower().replace(u'-', u'_').split(u'_');
    Tag tag{parts.first(), {}, {}};
    // Four letters make a script, any other length a country: "zh-Hant-TW" gives "hant" and "tw".
    for (qsizetype i = 1; i < parts.size(); ++i)
        (parts[i].size() == 4 ? tag.Script : tag.Country) = parts[i];
    return tag;
}

bool ReadsTraditionalChinese(const Tag &tag)
{
    // A named script outranks the country, so "zh-Hans-TW" does not count as traditional.
    if (!tag.Script.isEmpty())
        return tag.Script == u"hant";
    return tag.Country == u"tw" || tag.Country == u"hk" || tag.Country == u"mo";
}

std::optional<Language> LanguageOfTag(const QString &text)
{
    const Tag tag = Parsed(text);
    if (tag.Lang == u"c" || tag.Lang == u"posix")
        return Language::Polish;
    if (tag.Lang == u"zh" && ReadsTraditionalChinese(tag))
        return std::nullopt;
    // The codes of the table that name a country ("pt_BR", "zh_CN") stand
    // for their language in every country.
    for (const LanguageCode &known : LanguageCodes)
        if (QString::fromLatin1(known.Code).section(u'_', 0, 0) == tag.Lang)
            return known.Lang;
    return std::nullopt;
}

const LanguageCode &EntryOf(Language language)
{
    // The search result is dereferenced unchecked, so a new Language value needs its row in
    // LanguageCodes as well.
    return *std::find_if(LanguageCodes.begin(), LanguageCodes.end(),
                         [&](const LanguageCode &entry) { return entry.Lang == language; });
}

}

QString CodeOf(Language language)
{
    return QString::fromLatin1(EntryOf(language).Code);
}

const char *NameOf(Language language)
{
    return EntryOf(language).Name;
}

const std::vector<Language> &BuiltInLanguages()
{
    // Looked up once, on the first call, and kept for the rest of the run.
    static const std::vector<Language> languages = [] {
        std::vector<Language> found;
        for (const LanguageCode &known : LanguageCodes)
            if (known.Lang == Language::Polish || QFile::exists(GameFile(known.Lang)))
                found.push_back(known.Lang);
        return found;
    }();
    return languages;
}

std::optional<Language> LanguageNamed(const QString &code)
{
    for (const Language language : BuiltInLanguages())
        if (CodeOf(language) == code)
            return language;
    return std::nullopt;
}

Language LanguageFor(const QStringList &uiLanguages, const std::vector<Language> &spoken)
{
    if (uiLanguages.isEmpty())
        return Language::Polish;
    // With "zh-TW" before "de-AT", the first entry yields no language and the second gives German,
    // if it is spoken.
    for (const QString &entry : uiLanguages) {
        const std::optional<Language> language = LanguageOfTag(entry);
        if (language && std::find(spoken.begin(), spoken.end(), *language) != spoken.end())
            return *language;
    }
    return Language::English;
}

Language LanguageFor(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return Language::Polish;
    return LanguageFor(locale.uiLanguages(), BuiltInLanguages());
}

Translation::Translation(Language language) : language(language)
{
    if (!game.load(GameFile(language)))
        qFatal("The translation %s is missing from the program", qPrintable(CodeOf(language)));
}

QString Translation::Text(const char *context, const char *polish) const
{
    // translate() returns an empty string for a text it does not hold; the Polish source then
    // stands in.
    const QString text = game.translate(context, polish);
    return text.isEmpty() ? QString::fromUtf8(polish) : text;
}

void Translation::Install()
{
    // What Qt itself shows (an edit box's right-click menu) is worded in its
    // own English unless told otherwise; its translation is read only once
    // Qt shows anything.
    if (language != Language::English) {
        if (!qt.load(QStringLiteral(":/translations/qtbase_%1.qm").arg(CodeOf(language))))
            qFatal("Qt's translation %s is missing from the program", qPrintable(CodeOf(language)));
        QCoreApplication::installTranslator(&qt);
    }
    // Qt searches the translator installed last first, so the game's texts take precedence over
    // Qt's.
    QCoreApplication::installTranslator(&game);
}
