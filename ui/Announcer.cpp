#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

const QString NoticeName = QStringLiteral("PelorixAnnouncement");

// Screen readers speak a notification as it appears, and nothing else that
// Qt can send today reliably: a changed name or description goes unsaid. So
// the notice is an empty, zero-sized child that is shown anew with each line;
// it draws nothing and takes neither focus nor pointer.
QWidget *Notice(QWidget &window)
{
    if (auto *notice = window.findChild<QWidget *>(NoticeName, Qt::FindDirectChildrenOnly))
        return notice;
    auto *notice = new QWidget(&window);
    notice->setObjectName(NoticeName);
    notice->setGeometry(0, 0, 0, 0);
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->hide();
    return notice;
}

}

void Announce(QWidget &window, const QString &text)
{
    if (!QAccessible::isActive())
        return;
    QWidget *notice = Notice(window);
    notice->hide();
    notice->setAccessibleName(text);
    notice->show();
}

QAccessibleInterface *AnnouncementAccessible(QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget == nullptr || widget->objectName() != NoticeName)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Notification);
}
