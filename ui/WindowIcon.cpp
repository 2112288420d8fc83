#include "WindowIcon.h"

#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QString>

QIcon PelorixIcon()
{
    QIcon icon;
    for (const int size : {48, 64, 128, 256}) {
        // Ready pixels, kept in the format the window system is handed, so
        // nothing is decoded or converted before the first window appears.
        const QResource pixels(QStringLiteral(":/icon-pixels/%1.argb32").arg(size));
        const QImage image(pixels.data(), size, size, QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    }
    return icon;
}
