/*
 * Reports the system's screen-reader flag once at construction and again on each settings message
 * about it. The first call to told thus happens inside the constructor, and the application object
 * must exist by then.
 */
#include "ScreenReader.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <windows.h>

namespace {

bool ScreenReaderFlag()
{
    BOOL running = FALSE;
    // A failed query counts as no screen reader.
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

}

// Narrator, NVDA and the others raise the system's screen-reader flag, and
// Windows tells every top-level window when it changes.
class ScreenReaderWatch::Listener : public QAbstractNativeEventFilter {
public:
    explicit Listener(std::function<void(bool)> told) : told(std::move(told))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        // The parameter has been moved from, so the member is called.
        this->told(ScreenReaderFlag());
    }

    ~Listener() override
    {
        // The application object may be gone before this listener is.
        if (QCoreApplication::instance() != nullptr)
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        const MSG *msg = static_cast<const MSG *>(message);
        // Several top-level windows can each receive the message, so told may repeat the same
        // value.
        if (msg->message == WM_SETTINGCHANGE && msg->wParam == SPI_SETSCREENREADER)
            told(ScreenReaderFlag());
        // False lets the message continue to Qt's normal handling.
        return false;
    }

private:
    std::function<void(bool)> told;
};

ScreenReaderWatch::ScreenReaderWatch(std::function<void(bool)> told) :
    listener(std::make_unique<Listener>(std::move(told)))
{
}

ScreenReaderWatch::~ScreenReaderWatch() = default;
