// The yardstick for the start-up of real launches: a Qt Widgets program that
// shows nothing but one window of the main window's size.
#include "MainLayout.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(MainLayout::ClientWidth, MainLayout::ClientHeight);
    window.show();
    return application.exec();
}
