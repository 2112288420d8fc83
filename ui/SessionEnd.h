#pragma once

#include <QObject>

#include <memory>

class TFormMain;

// Saves the results and closes the window when the user's session ends: on
// SIGTERM, SIGHUP and SIGINT where there are signals, on the session
// manager's request on Windows. Keep what it returns for as long as the
// window lives.
std::unique_ptr<QObject> CloseWhenSessionEnds(TFormMain &window);
