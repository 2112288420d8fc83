/*
 * On a desktop set to Japanese, Chinese or Korean, looks up which family really answers for the
 * labels' font and substitutes a Latin one if that family covers an East Asian script.
 */
#include "DesktopFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>

namespace {

bool WritesEastAsian(const QString &family)
{
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    for (const QFontDatabase::WritingSystem system :
         {QFontDatabase::Japanese, QFontDatabase::SimplifiedChinese, QFontDatabase::TraditionalChinese,
          QFontDatabase::Korean})
        if (systems.contains(system))
            return true;
    return false;
}

}

void KeepTheWindowsLatinFont()
{
    const QLocale::Language desktop = QLocale::system().language();
    if (desktop != QLocale::Japanese && desktop != QLocale::Chinese && desktop != QLocale::Korean)
        return;
    // The labels' family; the level list's measures alike in either font.
    const QString labels = QStringLiteral("MS Sans Serif");
    // QFontInfo gives the family the request resolved to, whereas QFont itself would only repeat
    // the name asked for.
    if (WritesEastAsian(QFontInfo(QFont(labels)).family()))
        QFont::insertSubstitution(labels, QStringLiteral("DejaVu Sans"));
}
