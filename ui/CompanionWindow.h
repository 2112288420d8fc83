#pragma once

class QString;
class QWidget;

// The frame, size, background and font both companion windows share: a
// small-caption tool window of a fixed client size, white, that closing only
// hides and that never keeps the program running or ends it.
void SetUpCompanion(QWidget &window, const QString &caption, int clientWidth, int clientHeight);

// Shows a companion window without making it modal and brings it to the
// front; the first showing centres it over the owner, never above or left of
// the screen origin, later ones leave it where the player put it.
void ShowCompanion(QWidget &window, const QWidget &owner);
