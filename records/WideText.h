#pragma once

#include <string>
#include <string_view>

// Paths are UTF-8 throughout the program; the system's file calls take them
// as UTF-16, converted only at the call.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);
