#include "FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

// Qt reads the configuration through the same call when it first needs a
// font; the library keeps one configuration for the process, so Qt finds it
// read, or, should it come first, one of the two readings is dropped.
FontWarmUp::FontWarmUp()
{
    try {
        reading = std::jthread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to spare: Qt reads it itself, as it would anyway.
    }
}
