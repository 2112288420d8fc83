// Guards how INI text is read and how single-key writes change it.
#include "IniDocument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

namespace {

// Copies the value into a string of its own before the local document is destroyed, and keeps a
// missing key (nullopt) apart from a key with an empty value.
std::optional<std::string> Read(const std::string &text, const std::string &section, const std::string &key)
{
    const IniDocument document(text);
    const auto value = document.Find(section, key);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

// In expected, nullopt means the key is not found, while an empty string means it is there without
// a value.
struct ReadCase {
    const char *what;
    std::string text;
    std::string section;
    std::string key;
    std::optional<std::string> expected;
};

TEST(IniDocumentRead, FindsValuesByTheProfileRules)
{
    // Several rows pin down where a search stops. With [S] k=1 followed by [s] k=2, m=3, asking
    // for m finds nothing, because only the first section of that name is searched. Case folding
    // covers A to Z only, so \xA5 and \xB9 remain different names, and quotes are removed only as
    // a matching pair.
    const ReadCase cases[] = {
        {"plain", "[S]\r\nk=v\r\n", "S", "k", "v"},
        {"LF lines", "[S]\nk=v\nm=w\n", "S", "m", "w"},
        {"no final line end", "[S]\r\nk=v", "S", "k", "v"},
        {"empty value is present", "[S]\r\nk=\r\n", "S", "k", ""},
        {"missing key", "[S]\r\nk=v\r\n", "S", "x", std::nullopt},
        {"missing section", "[S]\r\nk=v\r\n", "T", "k", std::nullopt},
        {"empty text", "", "S", "k", std::nullopt},
        {"section name case", "[bOaRdSeTuP]\r\nWidth=7\r\n", "BoardSetup", "Width", "7"},
        {"key name case", "[S]\r\nDIMS_0=x\r\n", "S", "dims_0", "x"},
        {"blanks around names and value", "  [ S ]  \r\n \t k \t=  v w \t\r\n", "S", "k", "v w"},
        {"form feed, vertical tab and Ctrl+Z are blanks", "[S]\r\n\fk\v=\x1A" "v\f\r\n", "S", "k", "v"},
        {"names asked with blanks around them", "[S]\r\nk=v\r\n", " S\t", " k ", "v"},
        {"double quotes", "[S]\r\nk=\"  v \"\r\n", "S", "k", "  v "},
        {"single quotes", "[S]\r\nk='v'\r\n", "S", "k", "v"},
        {"unmatched quotes kept", "[S]\r\nk=\"v'\r\n", "S", "k", "\"v'"},
        {"lone quote kept", "[S]\r\nk=\"\r\n", "S", "k", "\""},
        {"first of two keys", "[S]\r\nk=1\r\nK=2\r\n", "S", "k", "1"},
        {"first of two sections", "[S]\r\nk=1\r\n[s]\r\nk=2\r\nm=3\r\n", "S", "m", std::nullopt},
        {"key only in the second section", "[S]\r\n[T]\r\n[S]\r\nk=2\r\n", "S", "k", std::nullopt},
        {"comment is no key", "[S]\r\n;k=1\r\n  ; k=2\r\n", "S", "k", std::nullopt},
        {"line without equals is no key", "[S]\r\nk\r\n", "S", "k", std::nullopt},
        {"key before any section", "k=1\r\n[S]\r\n", "S", "k", std::nullopt},
        {"header without bracket is no section", "[S\r\nk=1\r\n", "S", "k", std::nullopt},
        {"value holds further equals", "[S]\r\nk=a=b\r\n", "S", "k", "a=b"},
        {"8-bit bytes kept", "[S]\r\nk=\xB9\xEA\x9C\xFF\r\n", "S", "k", "\xB9\xEA\x9C\xFF"},
        {"names with 8-bit bytes", "[\xA5]\r\n\xCA=1\r\n", "\xA5", "\xCA", "1"},
        {"8-bit bytes do not fold case", "[\xA5]\r\nk=1\r\n", "\xB9", "k", std::nullopt},
    };
    for (const ReadCase &c : cases)
        EXPECT_EQ(Read(c.text, c.section, c.key), c.expected) << c.what;
}

TEST(IniDocumentRead, TellsWhetherASectionIsThere)
{
    // A header counts with blanks around it and in any letter case, but not behind a semicolon or
    // without its closing bracket. A key that happens to be called Options doesn't make a section.
    const std::tuple<const char *, std::string, bool> cases[] = {
        {"[Options]\r\n", "Options", true},
        {"  [ oPTIONS ] \r\nk=1\r\n", "Options", true},
        {"[BoardSetup]\r\nOptions=1\r\n", "Options", false},
        {";[Options]\r\n", "Options", false},
        {"[Options\r\n", "Options", false},
        {"", "Options", false},
    };
    for (const auto &[text, section, present] : cases)
        EXPECT_EQ(IniDocument(text).HasSection(section), present) << text;
}

TEST(IniDocumentRead, CutsLongValuesAfterQuotesAreRemoved)
{
    const std::string longValue(5000, 'a');
    // Reads return at most 2047 bytes. The quoted value below takes 2049 bytes in the file and
    // still comes back whole, which works only if the quotes go before the cut: cutting first
    // would lose the closing quote and leave the opening one in the value.
    EXPECT_EQ(Read("[S]\r\nk=" + longValue + "\r\n", "S", "k"), longValue.substr(0, 2047));
    EXPECT_EQ(Read("[S]\r\nk=\"" + longValue.substr(0, 2047) + "\"\r\n", "S", "k"), longValue.substr(0, 2047));
    EXPECT_EQ(Read("[S]\r\nk=" + longValue.substr(0, 2047) + "\r\n", "S", "k"), longValue.substr(0, 2047));
}

TEST(IniDocumentRead, KeepsNulBytesInValues)
{
    // The length is given because a plain literal would end at the NUL: 5 bytes of header line, 2
    // for "k=", 3 for the value and 2 for the line end make 12.
    const std::string text("[S]\r\nk=a\0b\r\n", 12);
    EXPECT_EQ(Read(text, "S", "k"), std::string("a\0b", 3));
}

// Returns the whole text and not just the key, so a test also notices changes to lines the write
// had no business with.
std::string AfterWrite(const std::string &text, const std::string &section, const std::string &key,
                       const std::string &value)
{
    IniDocument document(text);
    document.Set(section, key, value);
    return document.Text();
}

// Both before and after are complete texts, compared byte for byte including line ends.
struct WriteCase {
    const char *what;
    std::string before;
    std::string section, key, value;
    std::string after;
};

TEST(IniDocumentWrite, ChangesOnlyWhatTheKeyNeeds)
{
    // A replaced value keeps its line's spelling, the blanks before the value and the line end,
    // but loses blanks behind the value: "  KEY = old  " becomes "  KEY = new". A new key goes
    // right after the section's last key, ahead of blank lines and comments that lead to the next
    // section. Added lines end in CR LF even in a file of LF lines, and an unended line gets an
    // end only when something is added behind it.
    const WriteCase cases[] = {
        {"creates the text", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"replaces in place", "[S]\r\nk=old\r\nm=1\r\n", "S", "k", "new", "[S]\r\nk=new\r\nm=1\r\n"},
        {"keeps the key's spelling and blanks", "[S]\n  KEY = old  \n", "S", "key", "new", "[S]\n  KEY = new\n"},
        {"keeps each line's own ending", "[S]\nk=1\r\nm=2\n", "S", "k", "9", "[S]\nk=9\r\nm=2\n"},
        {"replaces the first of two keys", "[S]\r\nk=1\r\nk=2\r\n", "S", "k", "9", "[S]\r\nk=9\r\nk=2\r\n"},
        {"replaces an empty value", "[S]\r\nk=\r\n", "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"writes an empty value", "[S]\r\nk=v\r\n", "S", "k", "", "[S]\r\nk=\r\n"},
        {"adds after the last key of the section", "[S]\r\na=1\r\n\r\n; about T\r\n[T]\r\nb=2\r\n", "S", "c", "3",
         "[S]\r\na=1\r\nc=3\r\n\r\n; about T\r\n[T]\r\nb=2\r\n"},
        {"adds under a header without keys", "[S]\r\n\r\n[T]\r\n", "S", "c", "3", "[S]\r\nc=3\r\n\r\n[T]\r\n"},
        {"adds to the first of two sections", "[S]\r\na=1\r\n[T]\r\n[s]\r\nb=2\r\n", "s", "b", "3",
         "[S]\r\na=1\r\nb=3\r\n[T]\r\n[s]\r\nb=2\r\n"},
        {"adds a section at the end", "[S]\r\na=1\r\n", "T", "b", "2", "[S]\r\na=1\r\n[T]\r\nb=2\r\n"},
        {"ends an unended last line before adding", "[S]\r\na=1", "S", "b", "2", "[S]\r\na=1\r\nb=2\r\n"},
        {"leaves an unended last line unended", "[S]\r\na=1\r\n[T]\r\nc=3", "S", "b", "2",
         "[S]\r\na=1\r\nb=2\r\n[T]\r\nc=3"},
        {"ends an unended comment before a new section", "; note", "S", "a", "1", "; note\r\n[S]\r\na=1\r\n"},
        {"keeps a LF file's lines", "x\n[S]\na=1\n", "S", "b", "2", "x\n[S]\na=1\nb=2\r\n"},
        {"keeps 8-bit bytes around", "[S]\r\n\xE6=\xB3\r\nk=1\r\n", "S", "k", "\xF3", "[S]\r\n\xE6=\xB3\r\nk=\xF3\r\n"},
        {"names given with blanks around them", "", " S ", "\tk ", "v", "[S]\r\nk=v\r\n"},
        {"keeps garbage lines", "junk\r\n[S]\r\n=x\r\nk\r\n", "S", "k", "1", "junk\r\n[S]\r\n=x\r\nk=1\r\nk\r\n"},
    };
    for (const WriteCase &c : cases)
        EXPECT_EQ(AfterWrite(c.before, c.section, c.key, c.value), c.after) << c.what;
}

TEST(IniDocumentWrite, UnchangedTextComesOutByteForByte)
{
    // Mixes what a rewrite would tend to normalise: LF and CR LF ends, a lone CR, blanks, quotes,
    // a repeated section and a NUL. The count of 41 keeps the NUL and what follows it, and the
    // last two bytes form a line without an end.
    const std::string text = std::string("; c\r\n\n[S]\r\n k = \"q\" \n[S]\r\nk=2\rjunk\r\n\0x=y\n", 41) + "\xFF\xFE";
    EXPECT_EQ(IniDocument(text).Text(), text);
}

TEST(IniDocumentRead, ReadingInFileOrderStillFindsTheFirstOfEqualKeys)
{
    // One document serves all the reads below, so the result of one must not depend on where an
    // earlier one stopped.
    const IniDocument document("[S]\r\na=1\r\nb=2\r\nA=3\r\nc=4\r\n[s]\r\nc=5\r\nd=6\r\n[T]\r\nd=7\r\n");
    // The order goes forwards, back and over the same key twice. After b has been read, a must
    // still give 1 and not the 3 of the later A, c must give 4 and not 5, and d, which stands only
    // in the second [s] and in [T], must stay unfound.
    const std::pair<const char *, std::optional<std::string>> reads[] = {
        {"a", "1"}, {"b", "2"}, {"a", "1"}, {"c", "4"}, {"c", "4"}, {"d", std::nullopt}, {"b", "2"},
    };
    for (const auto &[key, expected] : reads) {
        const auto value = document.Find("S", key);
        EXPECT_EQ(value ? std::optional<std::string>(*value) : std::nullopt, expected) << key;
    }
    EXPECT_EQ(document.Find("T", "d"), "7");
}

TEST(IniDocumentWrite, KeysAddedOneAfterAnotherKeepTheirOrder)
{
    IniDocument document("[A]\r\na=1\r\n[B]\r\nb=1\r\n");
    // Writes alternate between sections, so each insertion moves the lines of the sections behind
    // it, and the next write must still find its place. z lands after x because x is by then the
    // last key of [A].
    document.Set("A", "x", "1");
    document.Set("B", "y", "2");
    document.Set("A", "z", "3");
    document.Set("C", "w", "4");
    // x exists by now, so this replaces its value where it stands and leaves z behind it.
    document.Set("A", "x", "5");
    EXPECT_EQ(document.Text(), "[A]\r\na=1\r\nx=5\r\nz=3\r\n[B]\r\nb=1\r\ny=2\r\n[C]\r\nw=4\r\n");
    // Reads after the writes must see the new value, again without regard to letter case.
    EXPECT_EQ(document.Find("a", "X"), "5");
}

}
