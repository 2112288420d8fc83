// The yardstick for the start-up of real launches: a Qt Widgets program that
// shows nothing but one window of the main window's size. With --text it also
// shows one line of text, so the fonts that any text needs are found and
// loaded before its first paint, as for a window with words on it.
#include "MainLayout.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(MainLayout::ClientWidth, MainLayout::ClientHeight);
    if (QCoreApplication::arguments().contains(QStringLiteral("--text")))
        new QLabel(QStringLiteral("Pelorix"), &window);
    window.show();
    return application.exec();
}
