#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

// Turns SIGTERM, SIGHUP and SIGINT into an ordinary close of the window, so a
// session that ends or a Ctrl+C still saves the results on the way out. The
// signal handler only writes a byte to a socket; the close happens in the
// event loop. One instance at a time; the old dispositions return with it.
class CloseOnSignals : public QObject {
public:
    explicit CloseOnSignals(QWidget &window);
    ~CloseOnSignals() override;

    CloseOnSignals(const CloseOnSignals &) = delete;
    CloseOnSignals &operator=(const CloseOnSignals &) = delete;

private:
    void Drain();

    QWidget &window;
    QSocketNotifier *notifier = nullptr;
};
