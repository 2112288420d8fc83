#include "WindowIcon.h"

#include <QString>

QIcon PelorixIcon()
{
    QIcon icon;
    for (const int size : {48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1/" PELORIX_APP_ID ".png").arg(size), QSize(size, size));
    return icon;
}
