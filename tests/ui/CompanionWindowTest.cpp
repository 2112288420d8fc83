// Guards how the companion windows are framed, shown, placed and closed.
#include "CompanionWindow.h"
#include "GameState.h"
#include "UnitAnalysis.h"
#include "UnitHighScore.h"
#include "UnitStats.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The windows are built from references to game and highScores, so those two must be declared
// first: members are constructed in this order and destroyed in reverse.
class Companions : public ::testing::Test {
protected:
    GameState game{1};
    HighScoreList highScores;
    TFormStats stats{game};
    TFormHighScore records{game, highScores};
    TFormAnalysis analysis{game};
    QWidget owner;

    void PlaceOwner(int left, int top, int width, int height)
    {
        owner.setGeometry(left, top, width, height);
        owner.show();
        // An ASSERT in a helper returns from the helper alone; the calling test carries on after
        // the failure is recorded.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }
};

} // namespace

TEST_F(Companions, AreHiddenFixedSizeToolWindowsWithTheirCaptions)
{
    struct Case {
        QWidget *window;
        QString caption;
        QSize client;
    };
    for (const Case &c : {Case{&stats, "Statystyki", {120, 136}}, Case{&records, "Rekordy", {306, 226}},
                         Case{&analysis, "Analiza", {200, 112}}}) {
        SCOPED_TRACE(c.caption.toStdString());
        EXPECT_TRUE(c.window->isHidden());
        EXPECT_EQ(c.window->windowTitle(), c.caption);
        EXPECT_EQ(c.window->windowType(), Qt::Tool);
        EXPECT_EQ(c.window->size(), c.client);
        // Minimum and maximum equal to the client size are what stop the player from resizing the
        // window.
        EXPECT_EQ(c.window->minimumSize(), c.client);
        EXPECT_EQ(c.window->maximumSize(), c.client);
        EXPECT_EQ(c.window->palette().color(QPalette::Window), QColor(Qt::white));
    }
}

TEST_F(Companions, FirstShowingCentresOverTheOwner)
{
    PlaceOwner(300, 200, 498, 434);
    ShowCompanion(stats, owner);
    EXPECT_TRUE(stats.isVisible());
    // The gap is halved on each axis: 300 + 378 / 2 = 489 across and 200 + 298 / 2 = 349 down.
    EXPECT_EQ(stats.pos(), QPoint(300 + (498 - 120) / 2, 200 + (434 - 136) / 2));
}

TEST_F(Companions, FirstShowingStaysOnTheScreenOverASmallOwner)
{
    PlaceOwner(0, 40, 100, 300);
    ShowCompanion(records, owner);
    // Centring 306 pixels over an owner 100 wide would give (100 - 306) / 2 = -103, which is off
    // the screen, so the left becomes 0. The top needs no clamping: 40 + 37 = 77.
    EXPECT_EQ(records.pos(), QPoint(0, 40 + (300 - 226) / 2)) << "left clamped at 0, top centred";
}

TEST_F(Companions, LaterShowingsLeaveTheWindowWhereThePlayerPutIt)
{
    PlaceOwner(300, 200, 498, 434);
    ShowCompanion(stats, owner);
    stats.move(40, 50);
    stats.close();
    // Moving the owner as well shows that the second showing neither centres again nor follows it.
    owner.move(500, 300);
    ShowCompanion(stats, owner);
    EXPECT_TRUE(stats.isVisible());
    EXPECT_EQ(stats.pos(), QPoint(40, 50));
}

TEST_F(Companions, TheCloseBoxOnlyHides)
{
    PlaceOwner(300, 200, 498, 434);
    QPointer<QWidget> window = &records;
    ShowCompanion(records, owner);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&records));
    EXPECT_TRUE(records.close());
    // A window set to delete itself on closing goes through a deferred delete, which would
    // otherwise wait for an event loop. Sending it now makes the QPointer null at once if that
    // happened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(records.isVisible());
    ShowCompanion(records, owner);
    EXPECT_TRUE(records.isVisible());
}

TEST_F(Companions, ClosingOneNeverEndsTheProgramButClosingTheOwnerDoes)
{
    PlaceOwner(300, 200, 498, 434);
    ShowCompanion(stats, owner);
    ShowCompanion(records, owner);
    int lastClosed = 0;
    // Stays at -1 if the loop ends before the inner timer runs, so the check for 0 also fails when
    // closing the companions stops the program.
    int lastClosedAfterCompanions = -1;
    // The connection must end with the test: it counts into this test's locals.
    const QMetaObject::Connection counting =
        QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { ++lastClosed; });

    QTimer::singleShot(0, [&] {
        stats.close();
        records.close();
        // The owner is closed in a later pass of the event loop, which gives a quit caused by the
        // companions time to take effect first.
        QTimer::singleShot(0, [&] {
            lastClosedAfterCompanions = lastClosed;
            owner.close();
        });
    });
    // Ends the loop should closing the owner fail to.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    watchdog.start(10000);
    // An ordinary quit after the last window closes returns 0, while the watchdog exits with 1
    // after ten seconds, so the code tells the two apart.
    const int exitCode = QApplication::exec();
    QObject::disconnect(counting);

    EXPECT_EQ(lastClosedAfterCompanions, 0) << "closing the companions left the program running";
    EXPECT_EQ(lastClosed, 1);
    EXPECT_EQ(exitCode, 0) << "closing the owner ended the program";
}
