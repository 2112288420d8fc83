#pragma once

#include <QObject>

#include <memory>

class QWidget;

// Closes the window the normal way when the user's session ends, so that the
// results are saved on the way out: on SIGTERM, SIGHUP and SIGINT where
// there are signals, on the session manager's request on Windows. Keep what
// it returns for as long as the window lives.
std::unique_ptr<QObject> CloseWhenSessionEnds(QWidget &window);
