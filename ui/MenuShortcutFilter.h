#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

// Keeps controls from claiming the keys of the window's menu. An edit box asks
// for Ctrl+Z and Ctrl+A itself (its own undo and select-all); installed on it,
// this filter declines that request so the window's shortcut gets the key and
// the control never sees it.
class MenuShortcutFilter : public QObject {
public:
    MenuShortcutFilter(QList<QKeySequence> keys, QObject *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QKeySequence> keys;
};
