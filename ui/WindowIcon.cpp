#include "WindowIcon.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

QIcon PelorixIcon()
{
    QIcon icon;
    for (const int size : {48, 64, 128, 256}) {
        // Told the format and not to guess it, the reader decodes the PNG at
        // once; guessing would load the library of every image plugin
        // installed to ask it first, a cost the start of the program felt.
        QImageReader reader(QStringLiteral(":/icons/%1x%1/" PELORIX_APP_ID ".png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
