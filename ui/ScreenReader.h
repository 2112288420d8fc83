#pragma once

#include <functional>
#include <memory>

// Whether the player runs a screen reader: asked when made, and told again
// whenever the system says it changed. Qt's own "accessibility active" does
// not answer this: some desktops run the accessibility bus for every
// session, screen reader or not.
class ScreenReaderWatch {
public:
    explicit ScreenReaderWatch(std::function<void(bool running)> told);
    ~ScreenReaderWatch();

    ScreenReaderWatch(const ScreenReaderWatch &) = delete;
    ScreenReaderWatch &operator=(const ScreenReaderWatch &) = delete;

    class Listener;

private:
    std::unique_ptr<Listener> listener;
};
