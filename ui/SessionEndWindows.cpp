#include "SessionEnd.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QWidget>

// Windows asks every program before the session ends and ends the process
// soon after; nothing in Qt 6 closes the windows on its own, so without this
// the destructors, which save, would never run.
std::unique_ptr<QObject> CloseWhenSessionEnds(QWidget &window)
{
    auto watcher = std::make_unique<QObject>();
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, watcher.get(),
                     [&window](QSessionManager &) { window.close(); });
    return watcher;
}
