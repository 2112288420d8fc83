#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own while Qt
// starts. The first text the window lays out waits for that reading; begun
// at once, it runs beside the connection to the display and the building of
// the windows instead of after them. Joined when it goes.
class FontWarmUp {
public:
    FontWarmUp();

private:
    std::jthread reading;
};
