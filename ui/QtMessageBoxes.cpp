/*
 * Shows message boxes that block in exec() until the player answers. All three methods set their
 * box up through Prepare; Info and Error share ShowWithOk and differ only in the icon, while
 * AskYesNo adds two buttons and reports which one was chosen.
 */
#include "QtMessageBoxes.h"

#include "QtText.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Without a parent, so a box can be shown from anywhere, even before the main
// window exists; application-modal, so no window takes input meanwhile.
void Prepare(QMessageBox &box, QMessageBox::Icon icon, const std::string &caption, const std::string &text)
{
    box.setIcon(icon);
    box.setWindowTitle(ToQString(caption));
    box.setText(ToQString(text));
    box.setWindowModality(Qt::ApplicationModal);
}

void ShowWithOk(QMessageBox::Icon icon, const std::string &caption, const std::string &text)
{
    QMessageBox box;
    Prepare(box, icon, caption, text);
    // Added with a label of the program's own, as a standard button would take its text from Qt.
    box.setDefaultButton(box.addButton(QCoreApplication::translate("QtMessageBoxes", "OK"), QMessageBox::AcceptRole));
    box.exec();
}

}

void QtMessageBoxes::Info(const std::string &caption, const std::string &text)
{
    ShowWithOk(QMessageBox::NoIcon, caption, text);
}

bool QtMessageBoxes::AskYesNo(const std::string &caption, const std::string &text)
{
    QMessageBox box;
    Prepare(box, QMessageBox::NoIcon, caption, text);
    QPushButton *yes = box.addButton(QCoreApplication::translate("QtMessageBoxes", "Tak"), QMessageBox::YesRole);
    box.addButton(QCoreApplication::translate("QtMessageBoxes", "Nie"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.exec();
    // The return value of exec() is opaque for custom buttons, so the clicked button is compared
    // instead; anything but "Tak" gives false.
    return box.clickedButton() == yes;
}

void QtMessageBoxes::Error(const std::string &caption, const std::string &text)
{
    ShowWithOk(QMessageBox::Critical, caption, text);
}
