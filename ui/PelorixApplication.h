#pragma once

#include "LabelBaseline.h"

#include <QApplication>

class MessageBoxes;

// The application object. An error escaping an event handler is shown to the
// player in an error box and the event loop goes on.
class PelorixApplication : public QApplication {
public:
    PelorixApplication(int &argc, char **argv, MessageBoxes &boxes);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    MessageBoxes &boxes;
    LabelBaseline labelBaseline;
};
