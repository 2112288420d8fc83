// Guards that loading and saving whole settings files agree with reading and writing them one key at a time.
#include "NaiveIni.h"
#include "Settings.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <random>
#include <stdexcept>

namespace {

// Builds random INI text and record lists from a seed and holds LoadSettings and SaveSettings
// against NaiveLoad and NaiveSave, which look up or write one key at a time in a list of lines.
// The naive side works on text in memory while the tested side goes through a file in a temporary
// folder; loads are compared field by field and saves byte by byte. One generator feeds all the
// random choices, so adding or reordering a call changes everything drawn after it. The seed in a
// failure message is what brings the same file back.
class RandomFile {
public:
    explicit RandomFile(unsigned seed) : rng_(seed) {}

    // Gives 0 to n - 1. n must be at least 1, since a range from 0 to -1 is not valid for the
    // distribution; callers with a count that may be 0 add to it first.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    std::string Name(std::string name)
    {
        // About a quarter of the small letters become capitals, so dims_1 can come out as dImS_1
        // and lookups have to ignore letter case.
        for (char &c : name)
            if (Below(4) == 0 && c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 32);
        return Blanks() + name + Blanks();
    }

    // Empty four times out of five, otherwise a space or a space and a tab.
    std::string Blanks() { return Below(5) == 0 ? std::string(" \t").substr(0, 1 + Below(2)) : ""; }

    std::string Value()
    {
        // The values mix good and bad input: empty, the end marker, quoted, bytes above 127,
        // hexadecimal, plain words, and numbers from -100 to 1899. Cases 7 and 8 both fall to the
        // default, so plain numbers are the most frequent.
        switch (Below(9)) {
        case 0: return "";
        case 1: return "???";
        case 2: return "\"" + std::to_string(Below(100)) + "\"";
        case 3: return "'5x5x3'";
        case 4: return "\xB9\xE6\xEA" + std::to_string(Below(10));
        case 5: return "0x" + std::to_string(Below(100));
        case 6: return "abc";
        default: return std::to_string(Below(2000) - 100);
        }
    }

    std::string Key(int records)
    {
        static const char *const names[] = {"dims_", "points_", "bestmove_", "moves_", "bonus_"};
        // An index may run up to two past the record count, which leaves gaps, repeats and stray
        // records. Dims_ has a case of its own on top of its share of the default, because it
        // decides where the list ends.
        switch (Below(8)) {
        case 0: return Name(std::vector<std::string>{"width", "height", "colors", "x"}[static_cast<std::size_t>(Below(4))]);
        case 1: return Name("dims_" + std::to_string(Below(records + 3)));
        default: return Name(names[Below(5)] + std::to_string(Below(records + 3)));
        }
    }

    std::string Line(int records)
    {
        // Sixteen of the 24 outcomes are key lines; the rest are headers, one of them unclosed,
        // comments, blank lines and junk.
        switch (Below(24)) {
        case 0: return Blanks() + "[" + Name("boardsetup") + "]";
        case 1:
        case 2: return Blanks() + "[" + Name("highscore") + "]" + (Below(2) ? " trailing" : "");
        case 3: return "[" + Name("other") + "]";
        case 4: return "[HighScore";
        case 5: return "; " + Key(records) + "=1";
        case 6: return "";
        case 7: return "junk \xFF";
        default: return Key(records) + "=" + Blanks() + Value() + Blanks();
        }
    }

    std::string Text(int lines, int records)
    {
        std::string text;
        for (int i = 0; i < lines; ++i)
            text += Line(records) + (Below(3) == 0 ? "\n" : "\r\n");
        // A third of the texts end in a line without a line end, where a save that adds keys must
        // not run two lines together.
        if (Below(3) == 0)
            text += Line(records);
        return text;
    }

    HighScoreList Records(int count)
    {
        HighScoreList list;
        for (int i = 0; i < count; ++i) {
            const std::string dims = Below(10) == 0 ? "" : std::to_string(Below(30)) + "x9x" + std::to_string(Below(7));
            list.push_back(std::make_unique<t_HS>(t_HS{dims, Below(5000), Below(900), Below(300), Below(900) - 5}));
        }
        return list;
    }

private:
    std::mt19937 rng_;
};

// Reads a whole decimal or 0x number that fits 32 bits. A missing key, an empty value, trailing
// characters or a number out of range gives the fallback.
int NaiveInteger(const std::vector<naive::Line> &lines, const char *section, const std::string &key, int fallback)
{
    const auto text = naive::Read(lines, section, key);
    if (!text)
        return fallback;
    const std::string t(*text);
    std::size_t used = 0;
    try {
        const long long value = std::stoll(t, &used, 10);
        // stoll skips leading blanks and stops at the first foreign character, hence the checks on
        // the first character and on the length used. For 0x42 it stops after the 0, so the
        // hexadecimal branch below gets its turn.
        if (used == t.size() && !t.empty() && t[0] != ' ' && value >= INT32_MIN && value <= INT32_MAX)
            return static_cast<int>(value);
        // Ten characters are 0x and eight digits, the most that 32 bits hold. The result wraps
        // into the sign, so 0xFFFFFFFF gives -1.
        if (t.starts_with("0x") && t.size() <= 10) {
            const unsigned long long hex = std::stoull(t.substr(2), &used, 16);
            // stoull would also accept a sign or a blank after the 0x, so the first character
            // there must be a digit itself.
            if (used + 2 == t.size() && std::isxdigit(static_cast<unsigned char>(t[2])))
                return static_cast<int>(static_cast<std::uint32_t>(hex));
        }
    } catch (const std::logic_error &) {
    }
    return fallback;
}

LoadedSettings NaiveLoad(const std::string &text)
{
    const auto lines = naive::Split(text);
    LoadedSettings settings;
    settings.Board = {NaiveInteger(lines, "BoardSetup", "Width", 15), NaiveInteger(lines, "BoardSetup", "Height", 15),
                      NaiveInteger(lines, "BoardSetup", "Colors", 4)};
    // The list ends at the first index whose Dims_ is missing or is the marker. With Dims_0 and
    // Dims_2 present but no Dims_1, one record is loaded.
    for (int i = 0;; ++i) {
        const std::string n = std::to_string(i);
        const std::string dims = naive::Read(lines, "HighScore", "Dims_" + n).value_or("???");
        if (dims == "???")
            break;
        settings.HighScores.push_back(std::make_unique<t_HS>(
            t_HS{dims, NaiveInteger(lines, "HighScore", "Points_" + n, 0),
                 NaiveInteger(lines, "HighScore", "BestMove_" + n, 0), NaiveInteger(lines, "HighScore", "Moves_" + n, 0),
                 NaiveInteger(lines, "HighScore", "Bonus_" + n, 0)}));
    }
    return settings;
}

std::string NaiveSave(const std::string &text, const BoardSetup &board, const HighScoreList &records)
{
    // Keys are changed or added within the existing lines, so whatever else the text holds has to
    // survive the save too.
    auto lines = naive::Split(text);
    naive::Write(lines, "BoardSetup", "Width", std::to_string(board.Width));
    naive::Write(lines, "BoardSetup", "Height", std::to_string(board.Height));
    naive::Write(lines, "BoardSetup", "Colors", std::to_string(board.Colors));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string n = std::to_string(i);
        naive::Write(lines, "HighScore", "Dims_" + n, records[i]->Dims);
        naive::Write(lines, "HighScore", "Points_" + n, std::to_string(records[i]->Points));
        naive::Write(lines, "HighScore", "BestMove_" + n, std::to_string(records[i]->BestMove));
        naive::Write(lines, "HighScore", "Moves_" + n, std::to_string(records[i]->Moves));
        naive::Write(lines, "HighScore", "Bonus_" + n, std::to_string(records[i]->Bonus));
    }
    naive::Write(lines, "HighScore", "Dims_" + std::to_string(records.size()), "???");
    return naive::Join(lines);
}

void ExpectSameSettings(const LoadedSettings &actual, const LoadedSettings &expected, unsigned seed)
{
    EXPECT_EQ(actual.Board.Width, expected.Board.Width) << "seed " << seed;
    EXPECT_EQ(actual.Board.Height, expected.Board.Height) << "seed " << seed;
    EXPECT_EQ(actual.Board.Colors, expected.Board.Colors) << "seed " << seed;
    // An assertion leaves this function at once, so the loop below cannot index past the shorter
    // list.
    ASSERT_EQ(actual.HighScores.size(), expected.HighScores.size()) << "seed " << seed;
    for (std::size_t i = 0; i < actual.HighScores.size(); ++i) {
        const t_HS &a = *actual.HighScores[i];
        const t_HS &e = *expected.HighScores[i];
        EXPECT_TRUE(a.Dims == e.Dims && a.Points == e.Points && a.BestMove == e.BestMove && a.Moves == e.Moves &&
                    a.Bonus == e.Bonus)
            << "seed " << seed << ", record " << i;
    }
}

TEST(SettingsModel, LoadAndSaveOfRandomFilesMatchKeyByKeyAccess)
{
    for (unsigned seed = 1; seed <= 150; ++seed) {
        RandomFile random(seed);
        const int records = random.Below(40);
        // Up to 119 lines, and possibly none, so saving over an empty file is covered as well.
        const std::string before = random.Text(random.Below(120), records);
        TempFolder folder;
        const std::string path = folder / "pelorix.INI";
        WriteBytes(path, before);

        const LoadedSettings loaded = LoadSettings(path);
        ExpectSameSettings(loaded, NaiveLoad(before), seed);

        // Half of the saves have no records, which puts the marker at Dims_0 over whatever the
        // file had there.
        const HighScoreList saved = random.Below(2) ? random.Records(random.Below(50)) : HighScoreList{};
        const BoardSetup board{random.Below(40), random.Below(40), random.Below(8)};
        SaveSettings(path, board, saved);
        // Whole bytes are compared, so a changed blank, comment or line end fails even where both
        // files would load alike.
        ASSERT_EQ(ReadBytes(path), NaiveSave(before, board, saved)) << "seed " << seed;
    }
}

TEST(SettingsModel, LargeSaveOverALargeFileMatchesKeyByKeyWrites)
{
    RandomFile random(2024);
    // Indices in this text stay below 453 while 500 records are saved, so one save both replaces
    // keys and adds new ones.
    const std::string before = random.Text(3000, 450);
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    WriteBytes(path, before);
    const HighScoreList saved = random.Records(500);
    SaveSettings(path, BoardSetup{30, 30, 6}, saved);
    const std::string after = ReadBytes(path);
    ASSERT_EQ(after, NaiveSave(before, BoardSetup{30, 30, 6}, saved));
    ExpectSameSettings(LoadSettings(path), NaiveLoad(after), 2024);
}

}
