// Guards the text-to-integer conversion used for the settings file and the edit boxes.
#include "IntConversion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    std::string text;
    int expected; // with fallback -99
};

// Blanks may lead but not follow, and a tab is refused on either side. Hexadecimal takes the
// prefixes $, x and 0x without a sign and fills all 32 bits, so $FFFFFFFF is -1. The smallest int
// is written as -2147483647 - 1 because 2147483648 doesn't fit an int literal.
const Case Cases[] = {
    {"45", 45},
    {"0", 0},
    {"-5", -5},
    {"+7", 7},
    {"  7", 7},
    {"007", 7},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    {"2147483648", -99},
    {"-2147483649", -99},
    {"99999999999999999999", -99},
    {"0x1F", 31},
    {"0X1f", 31},
    {"x1F", 31},
    {"X1f", 31},
    {"$1E", 30},
    {"$FFFFFFFF", -1},
    {"$80000000", -2147483647 - 1},
    {"$7fffffff", 2147483647},
    {"$000000000001", 1},
    {"$100000000", -99},
    {"", -99},
    {"   ", -99},
    {"abc", -99},
    {"12 ", -99},
    {"1 2", -99},
    {"\t7", -99},
    {"-", -99},
    {"+", -99},
    {"$", -99},
    {"0x", -99},
    {"x", -99},
    {"-$1", -99},
    {"+0x1", -99},
    {"$-1", -99},
    {"0x$1", -99},
    {"$1G", -99},
    {"1.5", -99},
    {"--1", -99},
    {std::string("1\0", 2), -99},
};

TEST(StrToIntDef, ConvertsOrFallsBack)
{
    for (const Case &c : Cases)
        EXPECT_EQ(StrToIntDef(c.text, -99), c.expected) << "text \"" << c.text << "\"";
}

TEST(StrToIntDef, FallbackIsReturnedAsGiven)
{
    EXPECT_EQ(StrToIntDef("abc", 15), 15);
    EXPECT_EQ(StrToIntDef("abc", -2147483647 - 1), -2147483647 - 1);
}

TEST(StrToIntDef, EveryDecimalTextOfAnIntReadsBack)
{
    // The step is 196612, about 21,845 values over the whole range. Start and step are even, so
    // the fallback -1 is never an expected value. A long long counter can pass the largest int
    // without overflow.
    for (long long v = -2147483648LL; v <= 2147483647LL; v += 65537 * 3 + 1)
        EXPECT_EQ(StrToIntDef(std::to_string(v), -1), static_cast<int>(v)) << v;
}

}
