/*
 * Turns text into an int by choosing a parser from the prefix, and gives the caller's fallback
 * whenever that parser refuses. Both parsers check the range as each digit comes in and set result
 * only on success.
 */
#include "IntConversion.h"

#include <cstdint>
#include <limits>

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ParseHex(std::string_view digits, int &result)
{
    if (digits.empty())
        return false;
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0)
            return false;
        value = value * 16 + static_cast<std::uint64_t>(d);
        // Tested after each digit, so value is at most 0xFFFFFFFF before the next multiplication
        // and cannot overflow 64 bits, however long the text is.
        if (value > 0xFFFFFFFFu)
            return false;
    }
    // The upper half of the range comes out negative: FFFFFFFF gives -1.
    result = static_cast<int>(static_cast<std::uint32_t>(value));
    return true;
}

bool ParseDecimal(std::string_view text, int &result)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return false;
    // Magnitude up to 2^31 fits a negative number, one less a positive one.
    const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        if (value > limit)
            return false;
    }
    // Negated while still 64 bits wide, because the 2147483648 read from "-2147483648" does not
    // fit a positive int.
    result = static_cast<int>(negative ? -value : value);
    return true;
}

}

int StrToIntDef(std::string_view text, int fallback)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);

    int result = 0;
    bool ok;
    if (text.starts_with("0x") || text.starts_with("0X"))
        ok = ParseHex(text.substr(2), result);
    else if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        ok = ParseHex(text.substr(1), result);
    else
        ok = ParseDecimal(text, result);
    return ok ? result : fallback;
}
