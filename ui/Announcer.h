#pragma once

class QString;
class QWidget;

// Hands a line to the player's screen reader, to be spoken as soon as it
// comes; does nothing while no assistive technology listens. The one place
// that knows how: a later Qt's announcement event takes its place here.
void Announce(QWidget &window, const QString &text);

// The accessible interface of the notice Announce shows; for the factory.
class QAccessibleInterface;
class QObject;
QAccessibleInterface *AnnouncementAccessible(QObject *object);
