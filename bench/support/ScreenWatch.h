#pragma once

// Watches an X server from outside: the windows a program maps, its first
// drawing onto the screen, and the close request a window manager sends.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <poll.h>

namespace screen_watch {

using Clock = std::chrono::steady_clock;

// The X server's side: top-level windows mapped and destroyed, and every
// drawing onto the screen.
class Display {
public:
    Display() : connection_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("no X display; scripts/bench runs this inside Xvfb");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (damage == nullptr || !damage->present)
            throw std::runtime_error("the X server has no DAMAGE extension");
        damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        // Without a compositor every window draws into the screen itself, so
        // the root's damage holds the drawing of every window on it.
        xcb_damage_create(connection_, xcb_generate_id(connection_), root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        protocols_ = Atom("WM_PROTOCOLS");
        deleteWindow_ = Atom("WM_DELETE_WINDOW");
        xcb_flush(connection_);
    }
    Display(const Display &) = delete;
    Display &operator=(const Display &) = delete;
    ~Display() { xcb_disconnect(connection_); }

    // The first window mapped from now on, once something is drawn into it.
    std::optional<xcb_window_t> WaitForFirstPaint(Clock::time_point deadline)
    {
        std::optional<xcb_window_t> mapped;
        while (auto event = Next(deadline)) {
            const auto type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY && !mapped) {
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
                if (!map->override_redirect)
                    mapped = map->window;
            } else if (type == damageNotify_ && mapped) {
                return mapped;
            }
        }
        return std::nullopt;
    }

    // What the window manager sends when the player closes the window.
    void RequestClose(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = protocols_;
        message.data.data32[0] = deleteWindow_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, false, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        xcb_flush(connection_);
    }

    // Lets the window's destruction, and the screen's repaint beneath it,
    // pass before the next launch is watched.
    void WaitUntilGone(xcb_window_t window, Clock::time_point deadline)
    {
        while (auto event = Next(deadline)) {
            if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
                reinterpret_cast<const xcb_destroy_notify_event_t *>(event.get())->window == window)
                break;
        }
        Drain(Clock::now() + std::chrono::milliseconds(50));
    }

    void Drain(Clock::time_point until)
    {
        while (Next(until)) {
        }
    }

private:
    using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

    Event Next(Clock::time_point deadline)
    {
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(connection_))
                return {event, &std::free};
            if (xcb_connection_has_error(connection_))
                throw std::runtime_error("lost the X display");
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return {nullptr, &std::free};
            pollfd watch{xcb_get_file_descriptor(connection_), POLLIN, 0};
            ::poll(&watch, 1, static_cast<int>(left));
        }
    }

    xcb_atom_t Atom(const char *name)
    {
        auto cookie = xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_, cookie, nullptr), &std::free);
        if (!reply)
            throw std::runtime_error(std::string("no atom ") + name);
        return reply->atom;
    }

    xcb_connection_t *connection_;
    xcb_window_t root_ = 0;
    std::uint8_t damageNotify_ = 0;
    xcb_atom_t protocols_ = 0;
    xcb_atom_t deleteWindow_ = 0;
};

}
