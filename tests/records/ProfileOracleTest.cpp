// Guards that the settings reader answers as the system's own private-profile functions do, on messy and random files.
#include "IniFile.h"
#include "IntConversion.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Chosen so that no file of these tests holds it as a value.
const std::string Missing = "\x01missing";
// A negative default also checks the way through the system's unsigned result. It differs from 0,
// so a key that is missing cannot be mistaken for one that holds 0.
constexpr int MissingNumber = -77;

// Names are passed to both readers exactly as they stand here, blanks and letter case included,
// since how those are matched is part of what is compared.
struct Query {
    std::string section;
    std::string key;
};

// The buffer of the platform's profile-file class: values are cut to 2047.
std::string SystemString(const std::string &file, const Query &q)
{
    // One of the 2048 bytes goes to the closing NUL, so a value of 3000 characters comes back as
    // its first 2047.
    std::string buffer(2048, '\0');
    const DWORD length = ::GetPrivateProfileStringA(q.section.c_str(), q.key.c_str(), Missing.c_str(), buffer.data(),
                                                    static_cast<DWORD>(buffer.size()), file.c_str());
    // The returned length leaves out the closing NUL. Without this the string would keep its full
    // 2048 bytes and never equal the reader's answer.
    buffer.resize(length);
    return buffer;
}

// The system returns an unsigned number. A stored -5 arrives as 4294967291, and the cast turns it
// back into -5; the default -77 makes the same trip.
int SystemInteger(const std::string &file, const Query &q)
{
    return static_cast<int>(::GetPrivateProfileIntA(q.section.c_str(), q.key.c_str(), MissingNumber, file.c_str()));
}

// Optionally signed decimal digits within 32 bits: the one form both the
// system's integer reading and the program's conversion take the same way.
bool PlainDecimal(const std::string &text)
{
    // A minus sign is skipped only for the digit check. An empty text and a lone "-" both have a
    // size equal to start and are refused, since all_of would accept their empty range of digits.
    const std::size_t start = text.starts_with('-') ? 1 : 0;
    if (text.size() == start ||
        !std::all_of(text.begin() + start, text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // The digits alone do not settle it: from_chars reports 2147483648 as out of range, so it is
    // refused, while -2147483648 still fits. "+7" never gets here because the plus sign fails the
    // digit check.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Where the answers may differ, both are pinned down, so that a change on
// either side shows.
struct KnownDifference {
    // This is the name of a hand-made case, its HandMade::what, and not a path on disk.
    const char *file;
    Query query;
    std::string ours;
    std::string system;
    const char *why;
};

// An entry excuses a single query in a single hand-made file, and only while both answers stay as
// written. The NUL entry gives its length, 3, because a string built from the bare literal would
// end at the NUL and hold just "a".
const KnownDifference KnownDifferences[] = {
    {"quoted value that fills the buffer",
     {"S", "q"},
     std::string(2047, 'v'),
     std::string(2046, 'v'),
     "Wine: when a quoted value and its closing quote exactly fill the buffer, its quote removal drops the last "
     "character it copied instead of the quote it left out; this reader gives the 2047 characters that fit"},
    {"UTF-8 mark at the start",
     {"S", "k"},
     Missing,
     "1",
     "Wine, not Windows: Wine takes a UTF-8 byte-order mark as the file's encoding and skips it; Windows reads "
     "the file in its code page, so the mark stands before the first bracket and the first section is lost, "
     "as it is for this reader"},
    {"carriage return inside a line",
     {"S", "d"},
     "x\ry",
     "x",
     "a lone CR ends a line for Wine; this reader keeps it inside the value, so that the line comes back "
     "byte for byte"},
    {"comments",
     {"S", ";k"},
     Missing,
     "1",
     "Wine reads a line that starts with ';' as a key whose name starts with ';'; this reader takes it for a "
     "comment, so that a key added to a section goes before the comments that follow it"},
    {"NUL in a value",
     {"S", "k"},
     std::string("a\0b", 3),
     "a",
     "the system's answer is a C string that ends at the NUL; this reader gives every byte of the value"},
};

// Section and key are compared exactly, letter case included, so a query must be spelled as in the
// table to be excused. Random files are named "random file 0" and so on, which matches no entry:
// they have to agree everywhere. The pointer leads into the constant table and stays valid.
const KnownDifference *KnownFor(const std::string &file, const Query &q)
{
    for (const KnownDifference &d : KnownDifferences)
        if (d.file == file && d.query.section == q.section && d.query.key == q.key)
            return &d;
    // Null means no difference is expected, and the caller then demands equal answers.
    return nullptr;
}

// Every disagreement between the program's reader and the system, as text
// naming the file, the section and key, and both answers.
std::vector<std::string> Disagreements(const std::string &what, const std::string &file,
                                       const std::vector<Query> &queries)
{
    // The reader is built from the finished file, so the file must be written before this function
    // is called.
    const TIniFile ini(file);
    std::vector<std::string> found;
    for (const Query &q : queries) {
        const std::string where = what + ": [" + q.section + "] " + q.key;
        const std::string ours = ini.ReadString(q.section, q.key, Missing);
        const std::string system = SystemString(file, q);
        if (const KnownDifference *known = KnownFor(what, q)) {
            // Either side moving away from its pinned answer is reported, even if the two now
            // agree, so that an entry which no longer holds does not linger in the table.
            if (ours != known->ours || system != known->system)
                found.push_back(where + " was known to differ (" + known->why + "), but now reads \"" + ours +
                                "\", the system \"" + system + "\"");
            // The number checks are skipped as well, since they would start from texts already
            // known to differ.
            continue;
        }
        if (ours != system)
            found.push_back(where + " reads \"" + ours + "\", the system \"" + system + "\"");

        // The platform's ReadInteger converts the text its ReadString gives.
        const int ourNumber = ini.ReadInteger(q.section, q.key, MissingNumber);
        // A missing key has to give the default directly, because the marker text stands for no
        // value. Otherwise the system's text goes through the program's own conversion, so this
        // check compares the reader's number with its text and does not depend on how the system
        // reads integers.
        const int converted = system == Missing ? MissingNumber : StrToIntDef(system, MissingNumber);
        if (ourNumber != converted)
            found.push_back(where + " reads the number " + std::to_string(ourNumber) + ", the system's text gives " +
                            std::to_string(converted));
        // The system's own integer call is consulted only for a missing key or plain decimal text.
        // Forms such as $1F or 2147483648 are left out, as the two sides need not take them the
        // same way.
        if ((system == Missing || PlainDecimal(system)) && ourNumber != SystemInteger(file, q))
            found.push_back(where + " reads the number " + std::to_string(ourNumber) + ", the system " +
                            std::to_string(SystemInteger(file, q)));
    }
    // One query can add several lines, one for its text and up to two for its number.
    return found;
}

// No disagreements give an empty text, so comparing the result with "" both decides the test and
// prints the whole list when it fails.
std::string Joined(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\n";
    return text;
}

// The text is a std::string rather than a C string because one case holds a NUL, and everything
// behind it must reach the file.
struct HandMade {
    const char *what;
    std::string text;
    std::vector<Query> queries;
};

TEST(ProfileOracle, HandMadeMessyFiles)
{
    // Well over the 2047 characters that fit; the cases cut it to 2200, 2047 and 2046 to land
    // beyond, on and just below the limit, with and without quotes.
    const std::string longValue(3000, 'v');
    // Many queries ask for something the file should not yield, such as a key standing before any
    // section, because wrongly finding a value is as much a fault as missing one. Two literals
    // need care when edited. The NUL case states its length of 17 bytes, which must follow any
    // change to its text. In "other blanks" the literal is split after \x1A, since the 2 behind it
    // would otherwise be read as part of the escape.
    const HandMade cases[] = {
        {"plain CR LF",
         "[BoardSetup]\r\nWidth=9\r\nHeight=8\r\n",
         {{"BoardSetup", "Width"}, {"BoardSetup", "Height"}, {"BoardSetup", "Colors"}, {"Other", "Width"}}},
        {"LF only", "[BoardSetup]\nWidth=9\nHeight=8\n", {{"BoardSetup", "Width"}, {"BoardSetup", "Height"}}},
        {"mixed line ends", "[S]\r\na=1\nb=2\r\n[T]\nc=3", {{"S", "a"}, {"S", "b"}, {"T", "c"}, {"S", "c"}}},
        {"no final line end", "[S]\r\nk=last", {{"S", "k"}}},
        {"no final line end after an empty value", "[S]\r\nk=", {{"S", "k"}}},
        {"letter case of names",
         "[bOaRdSeTuP]\r\nWIDTH=7\r\nheight=6\r\n",
         {{"BoardSetup", "Width"}, {"boardsetup", "HEIGHT"}, {"BOARDSETUP", "height"}}},
        {"blanks around names and values",
         "  [ S ]  \r\n \t k \t=  v w \t\r\n m= 5 \r\n",
         {{"S", "k"}, {"S", "m"}, {"S", " k"}}},
        {"blanks inside names", "[a b]\r\nx y=1\r\n", {{"a b", "x y"}, {"a  b", "x y"}, {"ab", "xy"}}},
        {"quotes",
         "[S]\r\nd=\"  v \"\r\ns='v'\r\nu=\"v'\r\nl=\"\r\ne=\"\"\r\nm=\"a\"b\"\r\nn= 'x' \r\n",
         {{"S", "d"}, {"S", "s"}, {"S", "u"}, {"S", "l"}, {"S", "e"}, {"S", "m"}, {"S", "n"}}},
        {"quoted numbers", "[S]\r\na=\"12\"\r\nb='-3'\r\n", {{"S", "a"}, {"S", "b"}}},
        {"duplicate keys", "[S]\r\nk=1\r\nK=2\r\nk=3\r\n", {{"S", "k"}, {"S", "K"}}},
        {"duplicate sections",
         "[S]\r\nk=1\r\n[s]\r\nk=2\r\nm=3\r\n[S]\r\nn=4\r\n",
         {{"S", "k"}, {"S", "m"}, {"S", "n"}, {"s", "k"}}},
        {"keys before any section", "k=1\r\nWidth=5\r\n[S]\r\nm=2\r\n", {{"S", "k"}, {"S", "Width"}, {"S", "m"}}},
        {"empty values", "[S]\r\nk=\r\nm= \r\n", {{"S", "k"}, {"S", "m"}}},
        {"values holding equals", "[S]\r\nk=a=b\r\nm==\r\n", {{"S", "k"}, {"S", "m"}}},
        {"line without equals", "[S]\r\nk\r\nm=1\r\n", {{"S", "k"}, {"S", "m"}}},
        {"unclosed section header", "[S]\r\na=1\r\n[T\r\nb=2\r\n", {{"S", "a"}, {"S", "b"}, {"T", "b"}}},
        {"text behind the closing bracket", "[S] trailing\r\nk=1\r\n", {{"S", "k"}}},
        {"empty section name", "[]\r\nk=1\r\n[S]\r\nm=2\r\n", {{"S", "k"}, {"S", "m"}}},
        {"comments",
         "[S]\r\n;k=1\r\n  ; m=2\r\n#n=3\r\n",
         {{"S", "k"}, {"S", ";k"}, {"S", "m"}, {"S", "#n"}, {"S", "n"}}},
        {"other blanks",
         "[S]\r\na=\f1\v\r\nb=\x1A"
         "2\x1A\r\n\fc=3\r\n",
         {{"S", "a"}, {"S", "b"}, {"S", "c"}}},
        {"names asked with blanks", "[S]\r\nk=1\r\n", {{" S", "k"}, {"S ", " k\t"}, {"\tS", "k "}}},
        {"carriage return inside a line", "[S]\r\nd=x\ry\r\n", {{"S", "d"}, {"S", "y"}}},
        {"NUL in a value", std::string("[S]\r\nk=a\0b\r\nm=1\r\n", 17), {{"S", "k"}, {"S", "m"}}},
        {"8-bit letters in names",
         "[\xC0\xB9]\r\n\xCA=1\r\n",
         {{"\xC0\xB9", "\xCA"}, {"\xE0\xB9", "\xCA"}, {"\xC0\xA5", "\xEA"}}},
        {"UTF-8 mark at the start", "\xEF\xBB\xBF[S]\r\nk=1\r\n", {{"S", "k"}}},
        {"blank lines everywhere", "\r\n\r\n[S]\r\n\r\nk=1\r\n\r\n", {{"S", "k"}}},
        {"Windows-1250 letters in values",
         "[HighScore]\r\nDims_0=\xA3\xF3\x64\x9F \xB9\xEA\x9C\xE6\r\nk=\xA5\xCA\x8C\x8F\xAF\xD3\xD1\r\n",
         {{"HighScore", "Dims_0"}, {"HighScore", "k"}}},
        {"long values",
         "[S]\r\nk=" + longValue + "\r\nq=\"" + longValue.substr(0, 2200) + "\"\r\ne=" + longValue.substr(0, 2047) +
             "\r\n",
         {{"S", "k"}, {"S", "q"}, {"S", "e"}}},
        {"quoted value that fills the buffer", "[S]\r\nq=\"" + longValue.substr(0, 2047) + "\"\r\n", {{"S", "q"}}},
        {"quoted value just shorter", "[S]\r\nq=\"" + longValue.substr(0, 2046) + "\"\r\n", {{"S", "q"}}},
        {"numbers",
         "[S]\r\na=0x1F\r\nb=$FFFFFFFF\r\nc=-5\r\nd=2147483648\r\ne=abc\r\nf=12 \r\ng= "
         "7\r\nh=+7\r\ni=007\r\nj=-2147483648\r\n",
         {{"S", "a"},
          {"S", "b"},
          {"S", "c"},
          {"S", "d"},
          {"S", "e"},
          {"S", "f"},
          {"S", "g"},
          {"S", "h"},
          {"S", "i"},
          {"S", "j"}}},
        {"records the program writes",
         "[BoardSetup]\r\nWidth=15\r\nHeight=15\r\nColors=4\r\n[HighScore]\r\nDims_0=9x9x3\r\nPoints_0=60\r\nDims_1=???"
         "\r\n",
         {{"HighScore", "Dims_0"},
          {"HighScore", "Points_0"},
          {"HighScore", "Dims_1"},
          {"HighScore", "Dims_2"},
          {"BoardSetup", "Colors"}}},
    };
    // Entries and cases are tied together only by this text. Renaming a case would leave its entry
    // without effect, and this check names the entry directly. The std::string makes it a
    // comparison of characters, not of pointers.
    for (const KnownDifference &d : KnownDifferences)
        EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases),
                                [&d](const HandMade &c) { return c.what == std::string(d.file); }))
            << "no file named " << d.file;

    TempFolder folder;
    int n = 0;
    for (const HandMade &c : cases) {
        // A new name for each file, so no cache of the system's can answer
        // from an earlier one.
        const std::string path = folder / ("hand-" + std::to_string(n++) + ".ini");
        WriteBytes(path, c.text);
        // EXPECT, not ASSERT, so one failing case does not hide the ones after it.
        EXPECT_EQ(Joined(Disagreements(c.what, path, c.queries)), "");
    }
}

// A messy file made of the pieces above, and the questions to ask of it:
// every section and key it names, in other letter cases, and some it lacks.
struct RandomFile {
    // Kept in memory beside the questions so that a failing test can print it.
    std::string text;
    std::vector<Query> queries;
};

// Every choice is drawn from the caller's generator, which moves on with each call. Adding,
// removing or reordering a draw therefore changes the rest of this file and all the files made
// after it.
RandomFile MakeRandomFile(std::mt19937 &random)
{
    // The array comes in by reference, so std::size knows its length. The distribution includes
    // its upper bound, hence the minus one.
    const auto pick = [&random](const auto &choices) {
        return choices[std::uniform_int_distribution<std::size_t>(0, std::size(choices) - 1)(random)];
    };
    // Draws 0 to 99, so chance(30) is true for the thirty values 0 to 29.
    const auto chance = [&random](int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    // The empty run is listed three times to weight it: three picks in seven add no blanks.
    const char *const blankRuns[] = {"", "", "", " ", "\t", "  ", " \t "};
    const char *const commentStarts[] = {";", "; ", "#"};
    const char *const oddLines[] = {"junk", "[unclosed", "=no key", "[S] after"};
    const auto blanks = [&] { return std::string(pick(blankRuns)); };
    // Flipping bit 0x20 switches an ASCII letter's case, 'S' (0x53) to 's' (0x73). The letter test
    // keeps digits, underscores and blanks as they are, since the flip would turn them into other
    // characters and so into another name.
    const auto withCase = [&](std::string name) {
        for (char &c : name)
            if (chance(30) && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
                c ^= 0x20;
        return name;
    };
    const char *const sections[] = {"BoardSetup", "HighScore", "S", "a b", "x"};
    const char *const keys[] = {"Width", "Height", "Colors", "Dims_0", "Points_0", "Dims_1", "k", "a b", "Bonus_12"};
    // Besides ordinary numbers these hold both ends of the 32-bit range and one step past the top,
    // hexadecimal forms, unmatched quotes and bytes above 0x7F.
    const char *const values[] = {"15",
                                  "-5",
                                  "0",
                                  "007",
                                  "2147483647",
                                  "-2147483648",
                                  "2147483648",
                                  "$1F",
                                  "0x1c",
                                  "x1",
                                  "abc",
                                  "12 ",
                                  " 7",
                                  "+7",
                                  "15x15x4",
                                  "???",
                                  "",
                                  "\"v\"",
                                  "'v'",
                                  "\"v'",
                                  "\"",
                                  "a=b",
                                  "\xA3\xF3\x64\x9F \xB9\xEA\x9C\xE6",
                                  "\"\xA5\xCA\"",
                                  "1 2"};

    RandomFile file;
    const auto lineEnd = [&] { return chance(30) ? "\n" : "\r\n"; };
    // Zero lines is possible: the file is then empty and only the two queries added at the end are
    // asked.
    const int lines = std::uniform_int_distribution<int>(0, 30)(random);
    for (int i = 0; i < lines; ++i) {
        // Out of 100 draws, 20 make a section header, 65 a key, 5 a comment, 5 an odd line, and
        // the last 5 add nothing, which leaves a blank line.
        const int kind = std::uniform_int_distribution<int>(0, 99)(random);
        if (kind < 20) {
            const std::string name = pick(sections);
            file.text += blanks() + "[" + blanks() + withCase(name) + blanks() + "]" + blanks();
            // The query keeps the listed spelling while the file may hold another letter case, so
            // a match needs names compared without regard to case.
            file.queries.push_back({name, pick(keys)});
        } else if (kind < 85) {
            const std::string key = pick(keys);
            std::string value = pick(values);
            // Lengths from 2000 to 2100 fall on both sides of the 2047 cut. The run has no quotes,
            // so it stays clear of the known difference over a quoted value that fills the buffer.
            if (chance(3))
                value = std::string(std::uniform_int_distribution<std::size_t>(2000, 2100)(random), 'w');
            file.text += blanks() + withCase(key) + blanks() + "=" + blanks() + value + blanks();
            // The section is picked afresh and need not be the one this line falls under, so keys
            // are also sought where they do not stand.
            file.queries.push_back({withCase(pick(sections)), withCase(key)});
        } else if (kind < 90) {
            // No query asks for a name starting with ';', so the known difference over comments
            // cannot show up in a random file.
            file.text += std::string(pick(commentStarts)) + pick(keys) + "=1";
        } else if (kind < 95) {
            file.text += pick(oddLines);
        }
        // Lines before the last always get an end, or two would run together; the last goes
        // without one in about 30 files of 100.
        if (i + 1 < lines || chance(70))
            file.text += lineEnd();
    }
    // These two always ask for a key no file holds and for a section no file has, so the default
    // answer is tested even for an empty file.
    file.queries.push_back({pick(sections), "Missing"});
    file.queries.push_back({"Nowhere", pick(keys)});
    return file;
}

TEST(ProfileOracle, RandomMessyFilesFromAFixedSeed)
{
    // With a fixed seed a failure comes back on the next run. The generator's numbers are set by
    // the standard but the distributions' are not, so another standard library may make other
    // files.
    std::mt19937 random(20261215);
    TempFolder folder;
    for (int n = 0; n < 300; ++n) {
        const RandomFile file = MakeRandomFile(random);
        const std::string path = folder / ("random-" + std::to_string(n) + ".ini");
        WriteBytes(path, file.text);
        const std::vector<std::string> found = Disagreements("random file " + std::to_string(n), path, file.queries);
        // ASSERT stops at the first file that fails, and its text is printed so that the case can
        // be copied into the hand-made ones.
        ASSERT_EQ(Joined(found), "") << "file text:\n" << file.text;
    }
}

}
