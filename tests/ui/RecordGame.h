#pragma once

#include "BoardGeometry.h"
#include "UnitMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

// A one-move game on 3 x 1 with one colour, which beats the stored results
// of that layout: the boxes of a game's end all show.
inline void PlayRecordGame(TFormMain &form)
{
    form.EditWidth->setText(QStringLiteral("3"));
    form.EditHeight->setText(QStringLiteral("1"));
    form.EditColors->setText(QStringLiteral("1"));
    form.ButtonStartClick();
    form.Game.CurX = -1;
    form.FormMouseMove(BoardLeft + 1, BoardTop + 1);
    form.FormClick();
    ASSERT_TRUE(form.Game.GameOver);
}

struct SeenBox {
    QString title, text;
    QStringList buttons;
};

// Reads the real box once it is open, then closes it with its default button.
inline void ReadBoxWhenOpen(SeenBox &seen)
{
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), {}};
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        box->defaultButton()->click();
    });
}
