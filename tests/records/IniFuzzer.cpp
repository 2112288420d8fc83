// Feeds arbitrary bytes to the INI reader and writer and to the integer conversion.
#include "IniDocument.h"
#include "IntConversion.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// What a read trims from the ends of names and values.
constexpr std::string_view Blanks = " \t\r\f\v\x1A";

bool IsBlank(char c)
{
    return Blanks.find(c) != std::string_view::npos;
}

// Values that read back as written: no blanks at the ends, no enclosing
// quotes, no line breaks, not longer than a read returns.
bool ReadsBackUnchanged(std::string_view value)
{
    if (value.size() > IniDocument::MaxValueLength || value.find_first_of("\r\n") != std::string_view::npos)
        return false;
    if (!value.empty() && (IsBlank(value.front()) || IsBlank(value.back())))
        return false;
    return !(value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front());
}

bool PlainName(std::string_view name)
{
    return !name.empty() && name.find_first_of("[]=;\n") == std::string_view::npos &&
           std::none_of(name.begin(), name.end(), IsBlank);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);

    const int value = StrToIntDef(input, 0);
    if (value != StrToIntDef(input, 1))
        Require(StrToIntDef(std::to_string(value), 1) == value);

    IniDocument document{std::string(input)};
    Require(document.Text() == input);

    // The input's first line names a section, a key and a value to write.
    const auto firstLineEnd = input.find('\n');
    const std::string_view command = input.substr(0, firstLineEnd);
    const auto bar1 = command.find('|');
    const auto bar2 = bar1 == std::string_view::npos ? bar1 : command.find('|', bar1 + 1);
    if (bar2 == std::string_view::npos)
        return 0;
    const std::string_view section = command.substr(0, bar1);
    const std::string_view key = command.substr(bar1 + 1, bar2 - bar1 - 1);
    const std::string_view written = command.substr(bar2 + 1);
    (void)document.Find(section, key);
    if (!PlainName(section) || !PlainName(key) || !ReadsBackUnchanged(written))
        return 0;

    document.Set(section, key, written);
    Require(document.Find(section, key) == written);
    const std::string text = document.Text();
    Require(IniDocument(text).Find(section, key) == written);
    return 0;
}
