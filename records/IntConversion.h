#pragma once

#include <string_view>

// Text to a signed 32-bit integer, as the settings file and the edit boxes
// read it: leading blanks, then either an optionally signed decimal number or
// an unsigned hexadecimal one after "$", "x", "X", "0x" or "0X" taken as a
// 32-bit pattern. Anything else, trailing blanks included, gives fallback.
int StrToIntDef(std::string_view text, int fallback);
