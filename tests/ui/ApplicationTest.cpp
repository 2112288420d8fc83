// Guards the application object: an error escaping an event handler is shown and the program goes on.
#include "UiTestApplication.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Throws on the first user event and accepts later ones, while other event types go to QObject as
// usual.
class FailingHandler : public QObject {
public:
    int handled = 0;

    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        // Counted before the throw, so the failed delivery is included: 1 after the first event, 2
        // after the second.
        if (++handled == 1)
            throw std::runtime_error("Niepowodzenie");
        return true;
    }
};

}

TEST(ApplicationTest, ErrorInAHandlerIsShownAndTheLoopGoesOn)
{
    RecordingBoxes &boxes = ApplicationBoxes();
    boxes.shown.clear();
    FailingHandler handler;

    QEvent first(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&handler, &first));
    EXPECT_EQ(boxes.shown, (std::vector<RecordingBoxes::Box>{{"error", "Pelorix by Tarvisk", "Niepowodzenie"}}));

    // The queue takes ownership of a posted event, so it must be on the heap; sendEvent does not,
    // hence the local above.
    QCoreApplication::postEvent(&handler, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(handler.handled, 2);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(QCoreApplication::applicationName(), "Pelorix by Tarvisk");
}
