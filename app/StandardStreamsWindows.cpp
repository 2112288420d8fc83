#include "StandardStreams.h"

#include <windows.h>

#include <cstdio>

namespace {

bool Connected(DWORD stream)
{
    const HANDLE handle = ::GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}

// Streams given by whoever started the program (a redirect, a pipe) are kept;
// only missing ones are taken from the console it was started from, if any.
void ConnectStandardStreams()
{
    const bool out = Connected(STD_OUTPUT_HANDLE);
    const bool err = Connected(STD_ERROR_HANDLE);
    if ((out && err) || !::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // The console shows the bytes in its own code page, which for most
    // players has no Polish letters.
    ::SetConsoleOutputCP(CP_UTF8);
    if (!out)
        std::freopen("CONOUT$", "w", stdout);
    if (!err)
        std::freopen("CONOUT$", "w", stderr);
}
