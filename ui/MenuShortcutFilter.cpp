/*
 * Answers a watched control's ShortcutOverride event in its place when the pressed combination is
 * listed.
 */
#include "MenuShortcutFilter.h"

#include <QKeyEvent>

MenuShortcutFilter::MenuShortcutFilter(QList<QKeySequence> keys, QObject *parent) :
    QObject(parent), keys(std::move(keys))
{
}

bool MenuShortcutFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const QKeySequence pressed(key->keyCombination());
    if (!keys.contains(pressed))
        return false;
    // Ignored tells Qt that nobody claims the key; returning true keeps the control from accepting
    // it.
    event->ignore();
    return true;
}
