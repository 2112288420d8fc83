/*
 * Converts text between UTF-8 and UTF-16 with two system calls each way, the first only measuring
 * the result and the second filling a string of that length.
 */
#include "WideText.h"

#include <windows.h>

std::wstring WideFromUtf8(std::string_view text)
{
    // The system call fails on a length of zero, so empty text is answered here.
    if (text.empty())
        return {};
    // Invalid UTF-8 becomes U+FFFD, which no existing file's name holds, so
    // such a path is simply not found.
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string Utf8FromWide(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                             nullptr, nullptr);
    // The call was given an explicit size, so length counts no added terminating null.
    std::string narrow(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr,
                          nullptr);
    return narrow;
}
