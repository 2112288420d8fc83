#include "Language.h"

#include <QCoreApplication>
#include <QLocale>

std::optional<Language> LanguageNamed(const QString &name)
{
    if (name == u"pl")
        return Language::Polish;
    if (name == u"en")
        return Language::English;
    return std::nullopt;
}

Language LanguageFor(const QLocale &locale)
{
    // A C locale says nothing of the player's language, whatever LANGUAGE
    // lists beside it: gettext ignores that list then too.
    if (locale.language() == QLocale::C)
        return Language::Polish;
    const QStringList languages = locale.uiLanguages();
    if (!languages.isEmpty() && QLocale(languages.first()).language() == QLocale::English)
        return Language::English;
    return Language::Polish;
}

Translation::Translation(Language language) : language(language)
{
    if (language == Language::English && !translator.load(QStringLiteral(":/translations/pelorix_en.qm")))
        qFatal("The English translation is missing from the program");
}

QString Translation::Text(const char *context, const char *polish) const
{
    const QString text = translator.translate(context, polish);
    return text.isEmpty() ? QString::fromUtf8(polish) : text;
}

void Translation::Install()
{
    // The game's own Polish is in its sources; what Qt itself shows (an edit
    // box's right-click menu) is Polish too once Qt shows anything, and only
    // then is its translation read.
    if (language == Language::Polish && !translator.load(QStringLiteral(":/translations/qtbase_pl.qm")))
        qFatal("Qt's Polish translation is missing from the program");
    QCoreApplication::installTranslator(&translator);
}
