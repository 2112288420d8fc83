// Guards the fast read and the in-place save of the settings text: they give exactly what the general INI document gives.
#include "IniFile.h"
#include "IniLines.h"
#include "IntConversion.h"
#include "Settings.h"
#include "SettingsScan.h"
#include "SettingsSplice.h"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

// Compares ScanSettings, SpliceSettings and SettingsStreamScan with slower ways to the same
// result. AgreesWithDocument scans a text, checks the values found against ReadSettings, then
// splices several boards and record counts and expects the bytes that WrittenByDocument gets from
// IniDocument. PiecesScanAsTheWhole feeds the same text to the stream scan in small pieces and
// expects the layout and records of the scan of the whole text. The texts come from a table of
// shapes and from seeded random edits, and a text that cannot be spliced is a valid answer that
// the tables state beforehand.
HighScoreList NewRecords(std::size_t count)
{
    HighScoreList records;
    for (std::size_t i = 0; i < count; ++i)
        records.push_back(std::make_unique<t_HS>(
            t_HS{i % 2 ? "7x7x3" : "", static_cast<int>(100 + i), static_cast<int>(i) - 1, 3, 1}));
    return records;
}

LoadedSettings ReadByDocument(const std::string &text)
{
    // The text is handed over as a finished read, so the file name is not used to open anything.
    return ReadSettings(TIniFile("unused.INI", FileReadResult{FileReadStatus::Read, text}));
}

// The same writes one key at a time through the general document.
std::string WrittenByDocument(const std::string &text, std::size_t stored, std::span<const SaverKey> keys,
                              const HighScoreList &added)
{
    IniDocument document(text);
    for (const SaverKey &key : keys)
        if (key.AddsSection || document.HasSection(key.Section))
            document.Set(key.Section, key.Key, key.Text);
    // New records continue after the stored ones. With two stored and one added, the record is
    // written under index 2, where Dims_2 held the marker, and the marker moves to Dims_3.
    std::size_t i = stored;
    for (const auto &record : added) {
        const std::string n = std::to_string(i++);
        document.Set("HighScore", "Dims_" + n, record->Dims);
        document.Set("HighScore", "Points_" + n, std::to_string(record->Points));
        document.Set("HighScore", "BestMove_" + n, std::to_string(record->BestMove));
        document.Set("HighScore", "Moves_" + n, std::to_string(record->Moves));
        document.Set("HighScore", "Bonus_" + n, std::to_string(record->Bonus));
    }
    document.Set("HighScore", "Dims_" + std::to_string(i), "???");
    return document.Text();
}

// Counts the text as holding no records, so numbering starts at 0; the tests use it on an empty
// text to build whole files.
std::string WrittenByDocument(const std::string &text, const BoardSetup &board, const HighScoreList &added)
{
    return WrittenByDocument(text, 0, SaverValues{board}.Keys(), added);
}

bool SameLayout(const SettingsLayout &a, const SettingsLayout &b)
{
    if (a.Keys.size() != b.Keys.size())
        return false;
    for (std::size_t k = 0; k < a.Keys.size(); ++k) {
        // A value's bounds are compared only after both sides are known to have one, because an
        // absent key has no bounds to look at.
        const auto &x = a.Keys[k];
        const auto &y = b.Keys[k];
        if (x.SectionPresent != y.SectionPresent || x.Value.has_value() != y.Value.has_value() ||
            (x.Value && (x.Value->Start != y.Value->Start || x.Value->End != y.Value->End)))
            return false;
    }
    return a.RecordsInOrder == b.RecordsInOrder && a.RecordCount == b.RecordCount &&
           a.Marker.Start == b.Marker.Start && a.Marker.End == b.Marker.End && a.MarkerLineEnd == b.MarkerLineEnd &&
           a.MarkerHasLineEnd == b.MarkerHasLineEnd;
}

// A key of the kind written only into a section the file has, beside the board's.
std::vector<SaverKey> WithOptionalKey(const BoardSetup &board, const char *text)
{
    std::vector<SaverKey> keys = SaverValues{board}.Keys();
    // The closing false is AddsSection: the key must not bring the section Extra into a file that
    // lacks it.
    keys.push_back({"Extra", "Flag", text, false});
    return keys;
}

// Checks the scan and every splice of the text against the document, for the
// board's keys alone or with an optional key; returns whether the text could
// be spliced at all.
bool AgreesWithDocument(const std::string &text, const std::string &name, bool optionalKey = false)
{
    const auto keysFor = [optionalKey](const BoardSetup &board) {
        return optionalKey ? WithOptionalKey(board, "1") : SaverValues{board}.Keys();
    };
    // The scan gets the keys of a default board, while the splices below pass other values for the
    // same keys in the same order, so the places found in the layout still match them by index.
    const std::vector<SaverKey> names = keysFor({});
    std::vector<RecordView> views;
    const SettingsLayout layout = ScanSettings(text, names, views);
    // Without records in order the scan has no list to compare, so the text counts as one that
    // cannot be spliced.
    if (!layout.RecordsInOrder)
        return false;
    const LoadedSettings expected = ReadByDocument(text);
    EXPECT_EQ(views.size(), expected.HighScores.size()) << name;
    // The size check above does not stop the function, so the shorter length keeps the loop inside
    // both lists.
    for (std::size_t i = 0; i < std::min(views.size(), expected.HighScores.size()); ++i) {
        const t_HS &e = *expected.HighScores[i];
        const RecordView &v = views[i];
        const t_HS scanned{std::string(v.Dims), v.Points, v.BestMove, v.Moves, v.Bonus};
        EXPECT_EQ(scanned, e) << name << " record " << i;
    }
    // Both arrays follow the order of the board's keys in the layout: width, height, colors.
    const int board[] = {expected.Board.Width, expected.Board.Height, expected.Board.Colors};
    const int defaults[] = {15, 15, 4};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto &spot = layout.Keys[k].Value;
        // The spot bounds the raw text of the value, and ValueFrom and StrToIntDef turn it into a
        // number as a load would. In the LF shape, "7" in quotes gives 7 and abc gives the default
        // 4.
        const int stored = spot ? StrToIntDef(IniLines::ValueFrom(text.substr(spot->Start, spot->End - spot->Start)),
                                              defaults[k])
                                : defaults[k];
        EXPECT_EQ(stored, board[k]) << name << " key " << k;
    }
    // The text was read correctly up to here but a save cannot edit it in place, for example when
    // Colors is missing and would have to be added.
    if (!layout.Spliceable(names))
        return false;

    // With no records added the save touches just the board's values and the marker; one and three
    // also move the marker on.
    for (std::size_t added : {0u, 1u, 3u}) {
        const HighScoreList records = NewRecords(added);
        // The last board is the one already stored, so with no new records the save may leave the
        // text as it is. It still changes a value spelled differently: width = 0x10 is written
        // back as 16.
        for (const BoardSetup board : {BoardSetup{}, BoardSetup{30, 9, 6}, expected.Board}) {
            const std::vector<SaverKey> keys = keysFor(board);
            const std::string byDocument = WrittenByDocument(text, views.size(), keys, records);
            const SplicedSettings spliced = SpliceSettings(text, layout, keys, records);
            EXPECT_EQ(spliced.Text, byDocument) << name << " with " << added << " new records";
            // The shortcut must say yes exactly when the full save would give the same bytes, or a
            // needed save would be skipped.
            EXPECT_EQ(SpliceKeepsText(text, layout, keys, records), byDocument == text) << name;
            std::vector<RecordView> ignored;
            // The layout returned by a splice has to equal a fresh scan of the new text, so that
            // it can serve a following save without another scan.
            EXPECT_TRUE(SameLayout(spliced.Layout, ScanSettings(spliced.Text, keys, ignored)))
                << name << ": the layout after a splice is that of its text";
        }
    }
    return true;
}

// A named text and the answer AgreesWithDocument must give for it.
struct Shape {
    const char *name;
    std::string text;
    bool spliceable;
};

// The accepted shapes include odd but readable spellings: other letter case in board names,
// blanks, quotes, a missing final line end, a repeated section behind the marker. The refused ones
// lack something a splice needs to replace, or have record keys that are out of order or spelled
// differently from what this program writes, such as dims_0 or Dims_00.
const std::vector<Shape> Shapes{
    {"as this program writes it",
     "[BoardSetup]\r\nWidth=15\r\nHeight=15\r\nColors=4\r\n[HighScore]\r\nDims_0=5x5x3\r\nPoints_0=49\r\n"
     "BestMove_0=12\r\nMoves_0=8\r\nBonus_0=19\r\nDims_1=???\r\n",
     true},
    {"no records yet", "[BoardSetup]\r\nWidth=2\r\nHeight=1\r\nColors=1\r\n[HighScore]\r\nDims_0=???\r\n", true},
    {"LF ends, no final line end, records first",
     "[highscore]\nDims_0=a\nPoints_0=1\nBestMove_0=2\nMoves_0=3\nBonus_0=4\nDims_1=???\n[BOARDSETUP]\nwidth = 0x10\n"
     "HEIGHT=\"7\"\ncolors=abc",
     true},
    {"marker without a line end, blanks and quotes",
     "; kept\r\n[ BoardSetup ]\r\nWidth= 9 \r\nHeight=9\r\nColors=3\r\n[HighScore]\r\nDims_0 = ' 9x9x3 '\r\n"
     "Points_0=  -5\r\n\r\n; between\r\nBestMove_0=$FF\r\nMoves_0=\r\nBonus_0=+7\r\nDims_1 =  \"???\"  ",
     true},
    {"a comment behind the marker and a later repeated section",
     "[BoardSetup]\r\nWidth=1\r\nHeight=2\r\nColors=3\r\nWidth=99\r\n[HighScore]\r\nDims_0=???\r\n; note\r\n"
     "[HighScore]\r\nDims_0=hidden\r\n[BoardSetup]\r\nWidth=5\r\n",
     true},
    {"a key missing from the board", "[BoardSetup]\r\nWidth=1\r\nHeight=2\r\n[HighScore]\r\nDims_0=???\r\n", false},
    {"no board section", "[HighScore]\r\nDims_0=???\r\n", false},
    {"no records section", "[BoardSetup]\r\nWidth=1\r\nHeight=2\r\nColors=3\r\n", false},
    {"no marker", "[BoardSetup]\r\nWidth=1\r\nHeight=2\r\nColors=3\r\n[HighScore]\r\nDims_0=x\r\nPoints_0=1\r\n", false},
    {"a stray record behind the marker",
     "[BoardSetup]\r\nWidth=1\r\nHeight=2\r\nColors=3\r\n[HighScore]\r\nDims_0=???\r\nDims_1=x\r\n", false},
    {"keys out of order",
     "[BoardSetup]\r\nWidth=1\r\nHeight=2\r\nColors=3\r\n[HighScore]\r\nPoints_0=1\r\nDims_0=x\r\nBestMove_0=1\r\n"
     "Moves_0=1\r\nBonus_0=1\r\nDims_1=???\r\n",
     false},
    {"a key name in other letter case",
     "[BoardSetup]\r\nWidth=1\r\nHeight=2\r\nColors=3\r\n[HighScore]\r\ndims_0=???\r\n", false},
    {"an index with a leading zero",
     "[BoardSetup]\r\nWidth=1\r\nHeight=2\r\nColors=3\r\n[HighScore]\r\nDims_00=???\r\n", false},
};

}

// With 9 records the marker is Dims_9; adding one gives that key to the record and makes the
// marker Dims_10, so the marker's line grows. The step from 99 to 100 is crossed inside the longer
// files.
TEST(SettingsSplice, ShapesAgreeWithTheDocument)
{
    // The answer is checked as well as the contents, since a scan that wrongly refused a good
    // shape would otherwise skip the splice checks unnoticed.
    for (const Shape &shape : Shapes)
        EXPECT_EQ(AgreesWithDocument(shape.text, shape.name), shape.spliceable) << shape.name;
    // Indices that gain a digit.
    for (std::size_t count : {9u, 10u, 100u, 101u})
        EXPECT_TRUE(AgreesWithDocument(WrittenByDocument("", {}, NewRecords(count)), std::to_string(count)));
}

// A key written only into a section the file has: left out where the section
// is missing, replaced where it is there, added by the document otherwise.
TEST(SettingsSplice, OptionalKeysAgreeWithTheDocument)
{
    const std::string board = "[BoardSetup]\r\nWidth=1\r\nHeight=2\r\nColors=3\r\n";
    const std::string records = "[HighScore]\r\nDims_0=???\r\n";
    // Section and key match in any letter case, as [extra] and flag show. In the third shape the
    // value lies behind the marker and ends the text without a line end, so the splice must also
    // edit after the records. The last one is refused because its key would have to be added, not
    // replaced.
    const std::vector<Shape> shapes{
        {"no such section", board + records, true},
        {"the key in its section", board + "[extra]\r\nflag = 0\r\n" + records, true},
        {"the section behind the records", board + records + "[Extra]\r\nFlag=1", true},
        {"the section without the key", board + "[Extra]\r\nOther=1\r\n" + records, false},
    };
    for (const Shape &shape : shapes)
        EXPECT_EQ(AgreesWithDocument(shape.text, shape.name, true), shape.spliceable) << shape.name;
}

namespace {

// A file this program writes, then changed a little at random the way hand
// edits and other programs change it.
std::string EditedFile(unsigned seed)
{
    // The pieces are bits of the format itself, so one insertion can split a line, open a false
    // header or comment out a key.
    const std::vector<std::string> pieces{"\r\n", "\n", " ", "\t", "=", "[", "]", ";", "\"", "'", "???", "Dims_",
                                          "Points_", "1", "0", "x", "[HighScore]", "[BoardSetup]", "\r", "Width"};
    // The raw generator is used with remainders instead of a distribution, so a seed gives the
    // same file with any standard library.
    std::mt19937 random(seed);
    // From 0 to 12 records, so indices of one and of two digits both occur.
    const std::size_t count = random() % 13;
    std::string text = WrittenByDocument("", {static_cast<int>(random() % 40), 3, 4}, NewRecords(count));
    const int edits = static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e) {
        const std::size_t at = random() % (text.size() + 1);
        // A position at the very end has nothing to erase, so it goes to the insertion instead.
        if (random() % 3 == 0 && at < text.size())
            text.erase(at, 1 + random() % 3);
        else
            text.insert(at, pieces[random() % pieces.size()]);
    }
    return text;
}

// Scans the text fed in pieces of this size, as a file read through a small
// buffer, and checks it finds what the scan of the whole text finds.
void PiecesScanAsTheWhole(const std::string &text, std::size_t pieceSize, const std::string &name)
{
    const std::vector<SaverKey> keys = WithOptionalKey({}, "1");
    std::vector<RecordView> views;
    const SettingsLayout whole = ScanSettings(text, keys, views);

    std::vector<t_HS> streamed;
    SettingsStreamScan scan(keys, [&streamed](const RecordView &v) {
        // The dims are copied into a string during the call, so the list does not lean on the
        // piece of text being scanned.
        streamed.push_back({std::string(v.Dims), v.Points, v.BestMove, v.Moves, v.Bonus});
    });
    bool fedOn = true;
    // Feed returns false when it needs no more text. Finish is called either way, and its result
    // must match the whole scan even if the rest was not fed.
    for (std::size_t at = 0; at < text.size() && fedOn; at += pieceSize)
        fedOn = scan.Feed(std::string_view(text).substr(at, pieceSize));
    const SettingsStreamScan::Result result = scan.Finish();

    const std::string where = name + " in pieces of " + std::to_string(pieceSize);
    EXPECT_TRUE(SameLayout(result.Layout, whole)) << where;
    // The layouts must agree for any text, but the records are compared only when they are in
    // order.
    if (!whole.RecordsInOrder)
        return;
    ASSERT_EQ(streamed.size(), views.size()) << where;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const RecordView &v = views[i];
        EXPECT_EQ(streamed[i], (t_HS{std::string(v.Dims), v.Points, v.BestMove, v.Moves, v.Bonus}))
            << where << " record " << i;
    }
    // The stream scan does not have the whole text at hand, so the texts it kept must equal those
    // cut from the whole one at the places in the layout.
    EXPECT_EQ(result.Stands, TextsAt(text, whole)) << where;
}

}

// Files this program writes, then changed a little at random the way hand
// edits and other programs change them.
TEST(SettingsSplice, EditedFilesAgreeWithTheDocument)
{
    int spliced = 0;
    for (unsigned seed = 1; seed <= 300; ++seed)
        spliced += AgreesWithDocument(EditedFile(seed), "seed " + std::to_string(seed));
    // A file that cannot be spliced passes without its splices being checked, so this floor of 100
    // in 300 keeps the test from succeeding on refusals alone.
    EXPECT_GT(spliced, 100) << "most of these files keep the shape a save can splice";
}

// Lines cut anywhere, a CR apart from its LF included, read as when the text is whole.
TEST(SettingsSplice, TextInPiecesScansAsTheWhole)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (const Shape &shape : Shapes)
        texts.emplace_back(shape.name, shape.text);
    // Adds indices of three digits, which the shapes and the edited files do not reach.
    texts.emplace_back("101 records", WrittenByDocument("", {}, NewRecords(101)));
    for (unsigned seed = 1; seed <= 100; ++seed)
        texts.emplace_back("seed " + std::to_string(seed), EditedFile(seed));
    // Pieces of one byte part every CR from its LF. The last size takes the text in one go, and
    // the added 1 keeps the step above zero for an empty text.
    for (const auto &[name, text] : texts)
        for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7},
                                            std::size_t{64}, text.size() + 1})
            PiecesScanAsTheWhole(text, pieceSize, name);
}
