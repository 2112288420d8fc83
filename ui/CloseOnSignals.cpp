/*
 * Carries a caught signal from the handler into the event loop through a socket pair. The handler
 * writes to the first end; the notifier watches the second and calls Drain, which empties it and
 * closes the window. The pair and the old dispositions are file-wide because a signal handler is
 * given no object pointer.
 */
#include "CloseOnSignals.h"

#include <QSocketNotifier>
#include <QWidget>

#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> CloseSignals{SIGTERM, SIGHUP, SIGINT};

std::array<int, 2> wakeSockets{-1, -1};
std::array<struct sigaction, CloseSignals.size()> previousActions{};

void WakeEventLoop(int)
{
    // The socket is non-blocking, so a full one fails at once; nothing is lost, as its unread
    // bytes already wake the loop.
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(wakeSockets[0], &byte, 1);
}

}

CloseOnSignals::CloseOnSignals(QWidget &window) : window(window)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, wakeSockets.data()) != 0)
        return;
    notifier = new QSocketNotifier(wakeSockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &CloseOnSignals::Drain);

    struct sigaction action {};
    action.sa_handler = WakeEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, once the sockets and the notifier exist.
    for (std::size_t i = 0; i < CloseSignals.size(); ++i)
        ::sigaction(CloseSignals[i], &action, &previousActions[i]);
}

CloseOnSignals::~CloseOnSignals()
{
    if (notifier == nullptr)
        return;
    for (std::size_t i = 0; i < CloseSignals.size(); ++i)
        ::sigaction(CloseSignals[i], &previousActions[i], nullptr);
    delete notifier;
    ::close(wakeSockets[0]);
    ::close(wakeSockets[1]);
    wakeSockets = {-1, -1};
}

void CloseOnSignals::Drain()
{
    std::array<char, 16> bytes{};
    // Several signals may have queued bytes. Reading until nothing is left turns them into one
    // close and keeps the notifier from firing again for them.
    while (::read(wakeSockets[1], bytes.data(), bytes.size()) > 0) {
    }
    window.close();
}
