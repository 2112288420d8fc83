#pragma once

#include <QString>
#include <QTranslator>

#include <optional>

class QLocale;

enum class Language { Polish, English };

// The language --lang names: "pl" or "en".
std::optional<Language> LanguageNamed(const QString &name);

// English when the first language the player reads is English; Polish for
// Polish, for a C or POSIX locale and for every language without a
// translation.
Language LanguageFor(const QLocale &locale);

// The program's texts in one language, and Qt's own texts in the same one.
// Polish is the language of the sources; the English, and Qt's Polish, are
// built into the program.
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
    QTranslator translator;
};
