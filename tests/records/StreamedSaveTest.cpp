// Guards the save that streams the settings file: it reads what the general INI document reads and writes the very bytes the document wrote, whatever the file holds.
#include "DocumentSave.h"
#include "IniLineStream.h"
#include "IntConversion.h"
#include "PlayerOptions.h"
#include "SectionKeys.h"
#include "SettingsRewrite.h"
#include "SettingsStore.h"
#include "SettingsSurvey.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// The text in pieces of the given size, as a file read through a buffer.
PieceSource InPieces(const std::string &text, std::size_t size)
{
    // Holds the text by reference, so the text has to outlive the source. Each call starts again
    // from the beginning, which lets one source serve several readings. The last piece may be
    // shorter, an empty text hands over no piece at all, and size must not be 0 or the loop would
    // not move on.
    return [&text, size](const std::function<bool(std::string_view)> &take) {
        for (std::size_t at = 0; at < text.size(); at += size)
            if (!take(std::string_view(text).substr(at, size)))
                break;
        return FileReadStatus::Read;
    };
}

// Builds games that can be told apart: game 0 has no Dims, 100 points and best move 0, game 1 has
// "7x7x3", 101 and -1. Empty text and negative numbers are covered this way as well.
HighScoreList NewGames(std::size_t count)
{
    HighScoreList games;
    for (std::size_t i = 0; i < count; ++i)
        games.push_back(std::make_unique<t_HS>(
            t_HS{i % 2 ? "7x7x3" : "", static_cast<int>(100 + i), -static_cast<int>(i), 3, 1}));
    return games;
}

// The keys of a save: the board's, and the options' when one is on.
std::vector<SaverKey> KeysOf(unsigned variant)
{
    // Odd variants take a board other than the default, and a remainder of 1 by 3 switches the
    // first option on. Variant 1 has both, variant 4 only the option, variant 6 neither.
    const BoardSetup board = variant % 2 ? BoardSetup{30, 9, 6} : BoardSetup{};
    return SaverValues{board, {variant % 3 == 1, false}}.Keys();
}

// Reads and saves the text the streamed way, and checks both against the
// document; the name says which text in the messages.
void AgreesWithTheDocument(const std::string &text, const std::string &name, unsigned variant)
{
    // One number picks the whole setup. Variant 7 gives the 30 by 9 board with the option on,
    // three new games and pieces of 7 bytes. The small pieces cut through names, values and CR LF
    // pairs.
    const std::vector<SaverKey> keys = KeysOf(variant);
    const HighScoreList games = NewGames(variant % 4);
    // The document's result is the measure for everything below: Read for what loading must find,
    // Text for the bytes a save must produce.
    const DocumentSaved expected = DocumentSave(text, keys, games);
    constexpr std::size_t PieceSizes[] = {1, 2, 7, 64, 4096};
    const PieceSource source = InPieces(text, PieceSizes[variant % std::size(PieceSizes)]);

    SettingsSurvey survey;
    // The values found line up with keys by position: 0 to 2 are the board's, 3 and 4 the
    // options'. The assertions here leave only this helper, so a caller that loops has to look for
    // failures itself.
    ASSERT_EQ(SurveySettings(source, text.size(), keys, survey), FileReadStatus::Read) << name;
    ASSERT_EQ(survey.Records.size(), expected.Read.HighScores.size()) << name;
    for (std::size_t i = 0; i < survey.Records.size(); ++i) {
        EXPECT_EQ(survey.Record(i), *expected.Read.HighScores[i]) << name << " record " << i;
        EXPECT_TRUE(survey.Same(i, *expected.Read.HighScores[i])) << name << " record " << i;
    }
    // The survey keeps values as text, so the defaults are applied here: a missing key or one that
    // is no number gives 15, 15 or 4.
    const int board[] = {expected.Read.Board.Width, expected.Read.Board.Height, expected.Read.Board.Colors};
    const int defaults[] = {15, 15, 4};
    for (std::size_t k = 0; k < 3; ++k) {
        const int read = survey.Values[k] ? StrToIntDef(*survey.Values[k], defaults[k]) : defaults[k];
        EXPECT_EQ(read, board[k]) << name << " key " << keys[k].Key;
    }
    // A key that was not found counts as off, since the optional is tested before it is read.
    EXPECT_EQ(survey.Values[3] && SwitchIsOn(*survey.Values[3]), expected.Read.Options.Symbols) << name;
    EXPECT_EQ(survey.Values[4] && SwitchIsOn(*survey.Values[4]), expected.Read.Options.Keyboard) << name;
    // A second reader of the same keys, which has to agree with the survey also on which keys are
    // missing.
    std::vector<std::optional<std::string>> headed;
    ASSERT_EQ(ReadSectionKeys(source, keys, headed), FileReadStatus::Read) << name;
    EXPECT_EQ(headed, survey.Values) << name << ": the keys read from the sections' lines alone";

    // Locate reads the source once more to find the places to change, and has to run before Edits
    // is used. The copy then reads it again, so the source must give the same text each time.
    SettingsRewrite rewrite(keys, survey, games);
    ASSERT_EQ(rewrite.Locate(source), FileReadStatus::Read) << name;
    std::string written;
    EXPECT_TRUE(CopyWithEdits(source, rewrite.Edits(), [&written](std::string_view bytes) {
        written.append(bytes);
        return true;
    })) << name;
    EXPECT_EQ(written, expected.Text) << name << ", variant " << variant;
    // The rewrite has to know whether it changes anything at all: if the expected text equals the
    // old one, Changes must be false.
    EXPECT_EQ(rewrite.Changes(), expected.Text != text) << name << ", variant " << variant;
}

// Holds the same values as the default board, so an even variant has nothing to change in this
// section.
const std::string Board = "[BoardSetup]\r\nWidth=15\r\nHeight=15\r\nColors=4\r\n";
// Far longer than the largest piece of 4096 bytes, so a line with it is spread over 25 pieces or
// more.
const std::string LongValue(100'000, 'q');

struct Shape {
    const char *name;
    std::string text;
};

const std::vector<Shape> Shapes{
    {"empty", ""},
    {"one line end", "\n"},
    {"as written", Board + "[HighScore]\r\nDims_0=5x5x3\r\nPoints_0=49\r\nBestMove_0=12\r\nMoves_0=8\r\n"
                           "Bonus_0=19\r\nDims_1=???\r\n"},
    {"no board section, records only", "[HighScore]\r\nDims_0=a\r\nPoints_0=1\r\nDims_1=???\r\n"},
    {"the last line, a key, has no line end", Board + "[HighScore]\r\nDims_0=x"},
    {"the last line, a header, has no line end", Board + "[HighScore]"},
    {"the last line, a comment, has no line end", "[HighScore]\r\nDims_0=x\r\n; end"},
    {"keys out of order, missing and repeated",
     "[highscore]\nPoints_1=7\nDims_1=b\nDIMS_0=a\nbonus_0=3\nDims_0=again\nPoints_0=x1\n[BoardSetup]\nwidth=0x10\n"},
    {"a second records section", "[HighScore]\r\nDims_0=a\r\n[HighScore]\r\nDims_1=b\r\nPoints_0=9\r\n"},
    {"the marker first, a stray record behind it", "[HighScore]\r\nDims_0=???\r\nDims_1=x\r\nPoints_1=4\r\n"},
    {"keys the save writes already stand behind the records",
     "[HighScore]\r\nDims_0=a\r\nPoints_1=5\r\nBonus_2=6\r\nDims_3=c\r\n; note\r\n\r\n[Other]\r\nk=v\r\n"},
    {"an index far out", "[HighScore]\r\nDims_99999999999=x\r\nDims_18446744073709551615=y\r\nDims_0=z\r\n"},
    {"indices with leading zeros and signs", "[HighScore]\r\nDims_00=a\r\nDims_+0=b\r\nDims_0 =c\r\n"},
    {"quotes, blanks and Ctrl+Z", "[ HighScore ]\r\n  Dims_0 \t= ' 5x5x3 ' \x1A\r\nPoints_0=\"-5\"\r\nDims_1=\"???\""},
    {"CR alone and CR before CR LF", "[HighScore]\rDims_0=a\r\nDims_0=b\r\r\nPoints_0=1\r\r\n"},
    {"NUL bytes", "[BoardSetup]\nWidth=1\0\n\0[HighScore]\nDims_0=a\0b\n; end"s},
    {"options section without its keys", Board + "[Options]\r\n[HighScore]\r\nDims_0=???\r\n"},
    {"options section with one key", "[options]\r\nkeyboard=1\r\n" + Board},
    {"keys twice in their sections, sections twice",
     "[BoardSetup]\r\nWidth=1\r\nwidth=99\r\n[Options]\r\nSymbols=1\r\nsymbols=0\r\n[BoardSetup]\r\nHeight=7\r\n"
     "[options]\r\nKeyboard=1\r\n"},
    {"a long value", "[HighScore]\r\nDims_0=" + LongValue + "\r\nPoints_0=5\r\n[Other]\r\nx=" + LongValue},
    {"a long quoted value and a long blank run",
     "[HighScore]\r\nDims_0=\"" + LongValue + "\"\r\nPoints_0=" + std::string(70'000, ' ') + "8" +
         std::string(70'000, '\t') + "\r\nDims_1=???"},
    {"a long key name and a long section name",
     "[HighScore]\r\n" + LongValue + "=1\r\n[" + LongValue + "]\r\nDims_0=x\r\n"},
    {"a long line as the anchor, without a line end", Board + "[HighScore]\r\nDims_0=a\r\nPoints_0=" + LongValue},
    {"one long line of junk", LongValue + "[]=;"},
};

// Twelve variants go through each mix of board, option and number of new games once, since their
// remainders by 2, 3 and 4 repeat after 12. The piece sizes change along with them in steps of
// five.
TEST(StreamedSave, ShapesAgreeWithTheDocument)
{
    for (const Shape &shape : Shapes)
        for (unsigned variant = 0; variant < 12; ++variant)
            AgreesWithTheDocument(shape.text, shape.name, variant);
}

// Texts of INI pieces strung together at random, and bytes of any value.
std::string RandomText(std::mt19937 &random)
{
    // Headers and keys come in several spellings and cut short, so that chance also produces lines
    // that are almost valid, such as Dims_ followed by 01 or by a quote.
    static const std::vector<std::string> pieces{
        "\r\n", "\n", "\r", " ", "\t", "=", "[", "]", ";", "\"", "'", "???", "\0"s, "\x1A", "[HighScore]",
        "[highscore]", "[BoardSetup]", "[Options]", "[Other]", "Dims_", "dims_", "Points_", "BestMove_",
        "Moves_", "Bonus_", "Width", "Height", "Colors", "Symbols", "keyboard", "  [options]", "0", "1", "2", "3",
        "01", "12", "x", "-5",
        "0x1F", "7x7x3"};
    std::string text;
    // One text in eight is up to 299 bytes of any value; the others are up to 119 pieces in a row.
    if (random() % 8 == 0) {
        text.resize(random() % 300);
        for (char &c : text)
            c = static_cast<char>(random());
        return text;
    }
    const std::size_t count = random() % 120;
    for (std::size_t i = 0; i < count; ++i)
        text += pieces[random() % pieces.size()];
    return text;
}

// A file this program writes, then changed a little at random.
std::string EditedText(std::mt19937 &random)
{
    // Up to 13 games, so indices of two digits occur too.
    HighScoreList records = NewGames(random() % 14);
    std::string text = DocumentSave("", KeysOf(static_cast<unsigned>(random())), records).Text;
    for (int edits = static_cast<int>(random() % 4); edits > 0; --edits) {
        // RandomText draws a varying number of values. With a generator of its own, it moves the
        // outer one on by a single draw, however long its text gets.
        std::mt19937 inner(static_cast<unsigned>(random()));
        // May equal the size, which means the very end: inserting there appends, while erasing is
        // tried only before it. An erase of up to 12 characters that reaches past the end simply
        // stops there.
        const std::size_t at = random() % (text.size() + 1);
        if (random() % 3 == 0 && at < text.size())
            text.erase(at, 1 + random() % 12);
        else
            text.insert(at, RandomText(inner).substr(0, 1 + random() % 24));
    }
    return text;
}

TEST(StreamedSave, RandomTextsAgreeWithTheDocument)
{
    // The fixed seed gives the same texts on each run, so the number in a failure message leads
    // back to its text.
    std::mt19937 random(31);
    for (unsigned seed = 0; seed < 3000; ++seed) {
        // One text in three is a saved file with up to three small edits, the others are random
        // throughout.
        const std::string text = seed % 3 == 0 ? EditedText(random) : RandomText(random);
        AgreesWithTheDocument(text, "text " + std::to_string(seed), seed);
        // Also catches failed assertions in the helper, which end only the helper and not this
        // loop.
        if (HasFailure())
            break; // one text that differs says enough
    }
}

// Lines longer than the buffer are read byte by byte; they must read as a
// whole line does.
TEST(StreamedSave, LongLinesReadAsWholeOnes)
{
    const std::string name64(64, 'n'), blanks(70, ' '), value(2100, 'v');
    // Lines at the edges of the rules: empty and half-open quotes, unclosed headers, blanks around
    // names, lone CRs, and names of 64 and 65 letters. They matter most when a line arrives in
    // parts and its end is not yet known.
    const std::vector<std::string> edges{
        "k=''", "k=\"\"", "k=\"a\"", "k=\"", "k= 'x' \t", "k='x\"", "[ a ]", "[a", " ; k=1", "[a]=b", "[a=b",
        "=v", "k=\r", "\r", "k= \r\r", name64 + "=1", name64 + "n=1", "a" + blanks + "b=1", "k" + blanks + "=1",
        "[" + name64 + "]", "[ " + name64 + "n ]", "[a" + blanks + "b]", "k=" + value, "k='" + value + "'",
        "k=\"" + value, "k=" + blanks + "'" + value + "'" + blanks};
    std::mt19937 random(5);
    for (int round = 0; round < 400; ++round) {
        std::string text;
        for (std::size_t edge = static_cast<std::size_t>(round) % 3; edge < edges.size(); edge += 3)
            text += edges[(edge + static_cast<std::size_t>(round)) % edges.size()] + (round % 2 ? "\r\n" : "\n");
        for (int line = 0; line < 12; ++line) {
            std::string piece = RandomText(random).substr(0, 40);
            // About one piece in three gets a run of up to 89 blanks, tabs, letters or quotes at a
            // random place, even inside a name or header.
            if (random() % 3 == 0)
                piece.insert(random() % (piece.size() + 1), std::string(random() % 90, " \tq\""[random() % 4]));
            text += piece;
        }
        // Runs the text through a new stream with the given limit for long lines and the given
        // piece size, and returns one string of facts per line.
        const auto read = [&text](std::size_t longLine, std::size_t pieceSize) {
            std::vector<std::string> facts;
            IniLineStream lines(
                [&facts](const IniLine &line) {
                    // Positions are recorded besides the type, name and value, so a line that
                    // reads the same but starts or ends elsewhere counts as different. Turning it
                    // all into text here leaves nothing to look up in the stream later.
                    facts.push_back(std::to_string(static_cast<int>(line.Type)) + " " + std::to_string(line.Start) +
                                    " " + std::to_string(line.ContentEnd) + " " + std::to_string(line.End) + " " +
                                    std::to_string(line.HasLineEnd) + " " + std::to_string(line.LongName) + " [" +
                                    std::string(line.Name) + "] " + std::to_string(line.ValueStart) + " [" +
                                    std::string(line.Value) + "]");
                },
                longLine);
            for (std::size_t at = 0; at < text.size(); at += pieceSize)
                lines.Feed(std::string_view(text).substr(at, pieceSize));
            // Has to follow the last piece: a last line without a line end is complete only once
            // the text is known to be over.
            lines.Finish();
            return facts;
        };
        // The reading to measure against: the limit of 1 MiB lies above any text built here, and a
        // piece size beyond the text's length hands it over in one go.
        const std::vector<std::string> whole = read(std::size_t{1} << 20, text.size() + 1);
        // Small limits send even short lines down the long way, and pieces of 1 to 9 bytes,
        // changing by round, split them in different places.
        for (const std::size_t longLine : {0u, 1u, 5u, 30u})
            ASSERT_EQ(read(longLine, 1 + round % 9), whole) << "round " << round << ", lines over " << longLine;
    }
}

// The store writes what the document wrote, whether or not the file is in
// the shape it can splice, and its list becomes the file's records followed
// by the games it adds.
TEST(StreamedSave, StoreWritesWhatTheDocumentWrote)
{
    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    for (const Shape &shape : Shapes) {
        // Variant 1 brings a new board, an option and one game, 3 the board and three games, 6
        // only two games.
        for (const unsigned variant : {1u, 3u, 6u}) {
            // Written again for each variant, because the save before it has changed the file.
            WriteBytes(path, shape.text);
            const SaverValues values{variant % 2 ? BoardSetup{30, 9, 6} : BoardSetup{}, {variant % 3 == 1, false}};
            HighScoreList list = NewGames(variant % 4);
            // Worked out before the save, which changes the list it is given.
            const DocumentSaved expected = DocumentSave(shape.text, values.Keys(), list);
            // Copies of the records, the file's first and the new games behind them, in the order
            // the list must have after the save.
            std::vector<t_HS> merged;
            for (const auto &record : expected.Read.HighScores)
                merged.push_back(*record);
            for (const auto &record : list)
                merged.push_back(*record);

            // This store has loaded nothing before the save, so the games in the list are not
            // records it has read from the file: they all count as new, and the file's own records
            // have to come in ahead of them.
            SettingsStore store(path);
            const SettingsStore::SaveResult saved = store.Save(values, list);
            EXPECT_EQ(ReadBytes(path), expected.Text) << shape.name << ", variant " << variant;
            // Shapes that already hold what the save would write must be reported as not written.
            EXPECT_EQ(saved.Written, expected.Text != shape.text) << shape.name;
            std::vector<t_HS> listed;
            for (const auto &record : list)
                listed.push_back(*record);
            EXPECT_EQ(listed, merged) << shape.name;
        }
    }
}


// Reads the text as the survey that holds every record does: the records, and
// whether each is the one of its index in known.
void ReadsAsHeldRecords(const SettingsSurvey &checked, const std::string &text, const HighScoreList &known,
                        const std::string &name)
{
    // Made without a list to check against, so it holds each record itself and serves as the
    // measure for the other survey.
    SettingsSurvey all;
    ASSERT_EQ(SurveySettings(InPieces(text, 4096), text.size(), KeysOf(0), all), FileReadStatus::Read) << name;
    ASSERT_EQ(checked.Count(), all.Count()) << name;
    for (std::size_t i = 0; i < all.Count(); ++i) {
        EXPECT_EQ(checked.Record(i), all.Record(i)) << name << " record " << i;
        // The file may have more records than the list; those beyond it have no partner to compare
        // with.
        if (i < known.size()) {
            EXPECT_EQ(checked.Same(i, *known[i]), all.Same(i, *known[i])) << name << " record " << i;
        }
    }
    EXPECT_EQ(checked.Values, all.Values) << name;
}

// A save's survey checks the file's records against the list in memory and
// holds only those that differ from it, whatever the list and the file hold.
TEST(StreamedSave, RecordsCheckedAgainstTheListReadAsHeldOnes)
{
    std::mt19937 random(47);
    std::vector<std::pair<std::string, std::string>> texts;
    for (const Shape &shape : Shapes)
        texts.emplace_back(shape.name, shape.text);
    // Adds 1500 texts to the fixed shapes, edited files and random ones in turn.
    for (int seed = 0; seed < 1500; ++seed)
        texts.emplace_back("text " + std::to_string(seed), seed % 2 ? EditedText(random) : RandomText(random));
    const std::vector<SaverKey> keys = KeysOf(0);
    for (const auto &[name, text] : texts) {
        SettingsSurvey all;
        ASSERT_EQ(SurveySettings(InPieces(text, 4096), text.size(), keys, all), FileReadStatus::Read) << name;
        // The file's records, some of them changed in a key the file may
        // lack, the list shorter or longer than the file.
        HighScoreList known;
        // Starts from the file's true records, so that about half the list matches and the rest
        // differs in a single field. Setting BestMove to 0 or Bonus to 7 may also leave a record
        // as it was, which is a match again.
        for (std::size_t i = 0; i < all.Count(); ++i) {
            t_HS record = all.Record(i);
            switch (random() % 8) {
            case 0: record.Dims += 'x'; break;
            case 1: record.Points += 1; break;
            case 2: record.BestMove = 0; break;
            case 3: record.Bonus = 7; break;
            default: break;
            }
            known.push_back(std::make_unique<t_HS>(record));
        }
        // About a third of the lists are cut short, and half of the others get one to three games
        // the file does not have. The test for an empty list also keeps the remainder from being
        // taken by 0.
        if (random() % 3 == 0 && !known.empty())
            known.resize(random() % known.size());
        else if (random() % 2 == 0)
            for (auto &game : NewGames(1 + random() % 3))
                known.push_back(std::move(game));
        // Gets the same text as before but in pieces of 1 to 64 bytes, and the list to check
        // against, so any difference in the outcome comes from the pieces or the check.
        SettingsSurvey checked;
        ASSERT_EQ(SurveySettings(InPieces(text, 1 + random() % 64), text.size(), keys, checked,
                                 std::span(known.begin(), known.end())),
                  FileReadStatus::Read)
            << name;
        ReadsAsHeldRecords(checked, text, known, name);
        if (HasFailure())
            break;
    }
}

// The records that differ from the list are read once more to be held; a
// text that changed before that reading is read as it is then.
TEST(StreamedSave, RecordsCheckedAgainstTheListOfAChangingText)
{
    const auto file = [](const char *first, const char *second) {
        return "[HighScore]\r\nDims_0="s + first + "\r\nPoints_0=1\r\nDims_1=" + second +
               "\r\nPoints_1=2\r\nDims_2=c\r\nPoints_2=3\r\nDims_3=???\r\n";
    };
    // Differs from the first text at index 1 alone, B against b, so that is the one record that
    // needs a second reading.
    HighScoreList known;
    for (const t_HS &record : {t_HS{"a", 1}, t_HS{"B", 2}, t_HS{"c", 3}})
        known.push_back(std::make_unique<t_HS>(record));
    const std::string before = file("a", "b");
    const std::pair<const char *, std::string> laters[] = {
        {"unchanged", before},
        {"changed where the list differs", file("a", "bb")},
        {"changed where the list does not differ", file("aa", "b")},
        {"a record added", file("a", "b").replace(before.size() - 5, 3, "d\r\nDims_4=???")},
    };
    for (const auto &[name, later] : laters) {
        int readings = 0;
        // The first reading gets the old text, any later one the new text, as if another program
        // had saved in between.
        const PieceSource source = [&, &later = later](const std::function<bool(std::string_view)> &take) {
            take(readings++ == 0 ? before : later);
            return FileReadStatus::Read;
        };
        SettingsSurvey checked;
        // The size given is the first text's, even in rows where the text read later is longer.
        ASSERT_EQ(SurveySettings(source, before.size(), KeysOf(0), checked, std::span(known.begin(), known.end())),
                  FileReadStatus::Read);
        // Without a second reading the later text would not have been seen at all, and the
        // comparison below would prove nothing in the unchanged row.
        EXPECT_GE(readings, 2) << name;
        // Measured against the later text as a whole. In the third row record 0 matched the list
        // at first and changed afterwards, so the survey may not keep that match from the first
        // reading.
        ReadsAsHeldRecords(checked, later, known, name);
    }
}

}
