// Guards that termination signals close the window the ordinary way and leave no handler behind.
#include "CloseOnSignals.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>

TEST(CloseOnSignalsTest, EachSignalClosesTheWindow)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        QWidget window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        bool closed = false;
        {
            // The closer must exist before the signal is raised, since the default action of these
            // signals ends the process and the test with it. raise() returns after the handler has
            // run, and qWaitFor then processes events until the window is hidden.
            CloseOnSignals closer(window);
            std::raise(signal);
            closed = QTest::qWaitFor([&] { return !window.isVisible(); });
        }
        EXPECT_TRUE(closed) << "signal " << signal;
    }
}

TEST(CloseOnSignalsTest, EarlierHandlersReturnAfterwards)
{
    // A null new action makes sigaction only report the current handler, so these reads change
    // nothing.
    struct sigaction before {};
    ::sigaction(SIGTERM, nullptr, &before);
    {
        QWidget window;
        CloseOnSignals closer(window);
        struct sigaction during {};
        ::sigaction(SIGTERM, nullptr, &during);
        EXPECT_NE(during.sa_handler, before.sa_handler);
    }
    struct sigaction after {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}
