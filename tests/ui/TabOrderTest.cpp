// Guards the order in which Tab moves the focus through the main window's controls.
#include "MainWindowFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TEST_F(MainWindowTest, TabVisitsTheControlsInOrder)
{
    // Qt reports a focus widget only for the active window, so this must come before the first
    // key.
    ActivateWindow();
    // The first control stands again at the end, so the ninth and last Tab checks that the focus
    // wraps round.
    const QWidget *expected[] = {form->EditWidth,     form->ButtonStart, form->EditHeight,
                                 form->EditColors,    form->EditPos,     form->ComboBoxLevel,
                                 form->ButtonPrev,    form->ButtonStats, form->ButtonHighScore,
                                 form->EditWidth};
    form->EditWidth->setFocus();
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "after tab " << i;
    }
}
