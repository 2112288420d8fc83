#include "UiTestFonts.h"

#include <QFont>
#include <QString>

// The offscreen platform of Windows reads the fonts of one folder and knows
// no substitutes, so a family it lacks would be drawn as empty boxes.
void UseTestFonts()
{
    for (const char *family : {"MS Sans Serif", "Arial"})
        QFont::insertSubstitution(QString::fromLatin1(family), QStringLiteral("DejaVu Sans"));
}
