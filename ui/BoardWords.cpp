/*
 * Builds the phrases spoken for the board, its cells and the events of a game, each from plain
 * numbers passed in, with no state kept. Colour indexes become words in one helper, which the
 * public functions share. Source texts are Polish and are looked up in the translations at each
 * call.
 */
#include "BoardWords.h"

#include <array>

namespace {

constexpr std::array<const char *, 6> ColorNames{
    QT_TRANSLATE_NOOP("BoardWords", "niebieski"),    QT_TRANSLATE_NOOP("BoardWords", "zielony"),
    QT_TRANSLATE_NOOP("BoardWords", "czerwony"),     QT_TRANSLATE_NOOP("BoardWords", "pomarańczowy"),
    QT_TRANSLATE_NOOP("BoardWords", "fioletowy"),    QT_TRANSLATE_NOOP("BoardWords", "turkusowy"),
};

// The same colours with the shape the symbols option draws on them; blue has none.
constexpr std::array<const char *, 6> ColorAndSymbolNames{
    QT_TRANSLATE_NOOP("BoardWords", "niebieski"),
    QT_TRANSLATE_NOOP("BoardWords", "zielony z kółkiem"),
    QT_TRANSLATE_NOOP("BoardWords", "czerwony z krzyżykiem"),
    QT_TRANSLATE_NOOP("BoardWords", "pomarańczowy z kropką"),
    QT_TRANSLATE_NOOP("BoardWords", "fioletowy z trójkątem"),
    QT_TRANSLATE_NOOP("BoardWords", "turkusowy z plusem"),
};

// Both tables have six entries in the same order, so one range check serves either. An index
// outside them is spoken as its number, such as 6 as "6".
QString ColorName(int color, bool symbols)
{
    if (color < 0 || color >= static_cast<int>(ColorNames.size()))
        return QString::number(color);
    const auto &names = symbols ? ColorAndSymbolNames : ColorNames;
    // The tables hold untranslated source text; the context here must match the one they were
    // marked with.
    return QCoreApplication::translate("BoardWords", names[static_cast<std::size_t>(color)]);
}

}

QString BoardWords::BoardName()
{
    return tr("Plansza");
}

// An empty cell returns before its colour is looked at. The points double as the plural count: a
// group of 5 gives 5 * 4 = 20.
QString BoardWords::CellName(int color, int groupSize, bool symbols)
{
    if (groupSize <= 0)
        return tr("puste pole");
    if (groupSize == 1)
        return tr("%1, pojedyncza kula").arg(ColorName(color, symbols));
    return tr("%1, grupa %2, %n punktów", nullptr, groupSize * (groupSize - 1))
        .arg(ColorName(color, symbols))
        .arg(groupSize);
}

QString BoardWords::CellPlace(int col, int row)
{
    return tr("kolumna %1, wiersz %2").arg(col + 1).arg(row + 1);
}

QString BoardWords::ColorCount(int color, int count)
{
    return tr("%1: %2").arg(ColorName(color, false)).arg(count);
}

QString BoardWords::Figure(const QString &caption, const QString &value)
{
    // Both values go in with one call, so a "%2" inside the caption is not taken for a
    // placeholder.
    return tr("%1: %2").arg(caption, value);
}

QString BoardWords::PositionName()
{
    return tr("Pozycja wskaźnika");
}

QString BoardWords::Moved(int color, int balls, int points, int score, int ballsLeft)
{
    // One tr call takes a single %n count, so balls, points and balls left each need their own
    // sentence to get the right plural form.
    return tr("Usunięto %n kul, kolor %1.", nullptr, balls).arg(ColorName(color, false)) + u' ' +
           tr("%n punktów.", nullptr, points) + u' ' + tr("Wynik %1.").arg(score) + u' ' +
           tr("Zostało %n kul.", nullptr, ballsLeft);
}

QString BoardWords::TakenBack(int score)
{
    return tr("Cofnięto ruch. Wynik %1.").arg(score);
}

QString BoardWords::UnderCursor(const QString &cellName)
{
    return tr("Pod kursorem: %1.").arg(cellName);
}

QString BoardWords::Dealt(int width, int height, int colors)
{
    // The colours take the plural count; width and height fill %1 and %2 in that order.
    return tr("Nowa gra: %1 na %2, %n kolorów.", nullptr, colors).arg(width).arg(height);
}
