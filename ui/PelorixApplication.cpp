#include "PelorixApplication.h"

#include "ApplicationTitle.h"
#include "MessageBoxes.h"
#include "WindowIcon.h"

#include <exception>

PelorixApplication::PelorixApplication(int &argc, char **argv, MessageBoxes &boxes) :
    QApplication(argc, argv), boxes(boxes)
{
    // Only the name: a display name would be appended to every window caption.
    setApplicationName(QString::fromUtf8(ApplicationTitle));
    // Ties the windows to the installed desktop entry, where the platform
    // matches them by its name.
    setDesktopFileName(QStringLiteral(PELORIX_APP_ID));
    setWindowIcon(PelorixIcon());
    installEventFilter(&labelBaseline);
}

bool PelorixApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        boxes.Error(ApplicationTitle, error.what());
        return false;
    }
}
