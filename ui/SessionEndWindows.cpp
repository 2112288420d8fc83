#include "SessionEnd.h"

#include "UnitMain.h"

#include <QGuiApplication>
#include <QSessionManager>

// Windows asks every program before the session ends and ends the process
// as soon as the last one has answered, before the event loop could get to
// the window's end, which saves. So the results are saved while Windows
// waits for the answer; the window's end, should it come, finds nothing new.
std::unique_ptr<QObject> CloseWhenSessionEnds(TFormMain &window)
{
    auto watcher = std::make_unique<QObject>();
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, watcher.get(), [&window](QSessionManager &) {
        window.SaveResults();
        window.close();
    });
    return watcher;
}
