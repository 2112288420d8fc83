/*
 * Watches the whole application's events until the window paints or the user acts, then runs the
 * stored action once and removes itself. The watcher is a child of the window, so a window
 * destroyed first takes it along and the action does not run.
 */
#include "FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget &window, std::function<void()> action) :
        QObject(&window), window_(window), action_(std::move(action))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Paint:
            if (watched == &window_ && !queued_) {
                queued_ = true;
                // Queued, so the paint is finished and on the screen first.
                QTimer::singleShot(0, this, [this] { Run(); });
            }
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::ContextMenu:
        case QEvent::Wheel:
            // Input to any object counts, not only to the window. The action runs inside the
            // filter, before the event is delivered.
            Run();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Run()
    {
        if (done_)
            return;
        // Set before the action, which may itself cause events, and it also stops a queued call
        // that arrives after input has already run the action.
        done_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        action_();
        // Deletion is deferred because Run may have been called from this object's own
        // eventFilter.
        deleteLater();
    }

    QWidget &window_;
    std::function<void()> action_;
    bool queued_ = false;
    bool done_ = false;
};

}

void AfterFirstPaint(QWidget &window, std::function<void()> action)
{
    new FirstPaintWatch(window, std::move(action));
}
