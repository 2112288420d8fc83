// Guards the real message boxes: caption, text, icon, Polish buttons, the default answer and modality.
#include "QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Opens real message boxes and records what the player would see in them. A box holds up its
// caller until it is closed, so each test calls WhenBoxOpens first: its timer fires inside the
// box's event loop, fills a SeenBox and then answers the box. The expectations run after the call
// has returned.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    Qt::WindowModality modality = Qt::NonModal;
};

// Looks at the box once it is open, then lets `answer` close it.
void WhenBoxOpens(SeenBox &seen, std::function<void(QMessageBox &)> answer)
{
    // The timer fires after this function has returned, so the answer is copied, while seen is a
    // reference and must outlive the box.
    QTimer::singleShot(0, [&seen, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Leaves only this callback on failure, not the test that queued it.
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        seen.modality = box->windowModality();
        // Comes last, since the answer closes the box that the lines above read.
        answer(*box);
    });
}

QAbstractButton *ButtonLabelled(QMessageBox &box, const QString &text)
{
    // Compares the whole label and gives null when no button carries it.
    for (QAbstractButton *button : box.buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

}

TEST(MessageBoxesTest, QuestionOffersTakAndNie)
{
    QtMessageBoxes boxes;
    SeenBox seen;
    WhenBoxOpens(seen, [](QMessageBox &box) { ButtonLabelled(box, "Nie")->click(); });
    EXPECT_FALSE(boxes.AskYesNo("Uwaga!", "Czy chcesz rozpocząć nową grę?"));
    EXPECT_EQ(seen.title, "Uwaga!");
    EXPECT_EQ(seen.text, "Czy chcesz rozpocząć nową grę?");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    // Checked by count and content, not by position, since Qt orders the buttons to suit the
    // platform.
    EXPECT_EQ(seen.buttons.size(), 2);
    EXPECT_TRUE(seen.buttons.contains("Tak"));
    EXPECT_TRUE(seen.buttons.contains("Nie"));
    EXPECT_EQ(seen.defaultButton, "Tak");
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
}

TEST(MessageBoxesTest, EnterAnswersYes)
{
    QtMessageBoxes boxes;
    SeenBox seen;
    // The key goes to the box and not to a button, so it is the default button that answers.
    WhenBoxOpens(seen, [](QMessageBox &box) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_TRUE(boxes.AskYesNo("Uwaga!", "?"));
}

TEST(MessageBoxesTest, InformationAndErrorHaveOneOkButton)
{
    QtMessageBoxes boxes;
    SeenBox info;
    WhenBoxOpens(info, [](QMessageBox &box) { ButtonLabelled(box, "OK")->click(); });
    boxes.Info("Gratulacje", "Nowy rekord!");
    EXPECT_EQ(info.title, "Gratulacje");
    EXPECT_EQ(info.text, "Nowy rekord!");
    EXPECT_EQ(info.icon, QMessageBox::NoIcon);
    EXPECT_EQ(info.buttons, QStringList{"OK"});
    EXPECT_EQ(info.modality, Qt::ApplicationModal);

    // A fresh record, because button labels are appended: reusing the first would list OK twice.
    SeenBox error;
    WhenBoxOpens(error, [](QMessageBox &box) { ButtonLabelled(box, "OK")->click(); });
    boxes.Error("Pelorix by Tarvisk", "Unable to write to /x.INI");
    EXPECT_EQ(error.title, "Pelorix by Tarvisk");
    EXPECT_EQ(error.icon, QMessageBox::Critical);
    EXPECT_EQ(error.buttons, QStringList{"OK"});
}
