#include "FirstPaint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget &window, std::function<void()> action) : QObject(&window), action_(std::move(action)) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued, so the paint is finished and on the screen first.
            QTimer::singleShot(0, this, [this] {
                action_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> action_;
    bool seen_ = false;
};

}

void AfterFirstPaint(QWidget &window, std::function<void()> action)
{
    window.installEventFilter(new FirstPaintWatch(window, std::move(action)));
}
