// Guards the fast read and the in-place save of the settings text: they give exactly what the general INI document gives.
#include "IniFile.h"
#include "Settings.h"
#include "SettingsScan.h"
#include "SettingsSplice.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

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
    return ReadSettings(TIniFile("unused.INI", FileReadResult{FileReadStatus::Read, text}));
}

// The same writes one key at a time through the general document.
std::string WrittenByDocument(const std::string &text, std::size_t stored, const BoardSetup &board,
                              const HighScoreList &added)
{
    IniDocument document(text);
    document.Set("BoardSetup", "Width", std::to_string(board.Width));
    document.Set("BoardSetup", "Height", std::to_string(board.Height));
    document.Set("BoardSetup", "Colors", std::to_string(board.Colors));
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

bool SameLayout(const SettingsLayout &a, const SettingsLayout &b)
{
    auto spot = [](const std::optional<ValueSpot> &s) { return s ? std::pair(s->Start, s->End) : std::pair(0ul, 0ul); };
    return a.RecordsInOrder == b.RecordsInOrder && a.RecordCount == b.RecordCount &&
           a.Marker.Start == b.Marker.Start && a.Marker.End == b.Marker.End && a.MarkerLineEnd == b.MarkerLineEnd &&
           a.MarkerHasLineEnd == b.MarkerHasLineEnd && a.Board.Width == b.Board.Width &&
           a.Board.Height == b.Board.Height && a.Board.Colors == b.Board.Colors &&
           spot(a.BoardSpots[0]) == spot(b.BoardSpots[0]) && spot(a.BoardSpots[1]) == spot(b.BoardSpots[1]) &&
           spot(a.BoardSpots[2]) == spot(b.BoardSpots[2]);
}

// Checks the scan and every splice of the text against the document; returns
// whether the text could be spliced at all.
bool AgreesWithDocument(const std::string &text, const std::string &name)
{
    std::vector<RecordView> views;
    const SettingsLayout layout = ScanSettings(text, views);
    if (!layout.RecordsInOrder)
        return false;
    const LoadedSettings expected = ReadByDocument(text);
    EXPECT_EQ(views.size(), expected.HighScores.size()) << name;
    for (std::size_t i = 0; i < std::min(views.size(), expected.HighScores.size()); ++i) {
        const t_HS &e = *expected.HighScores[i];
        const RecordView &v = views[i];
        const t_HS scanned{std::string(v.Dims), v.Points, v.BestMove, v.Moves, v.Bonus};
        EXPECT_EQ(scanned, e) << name << " record " << i;
    }
    EXPECT_EQ(layout.Board.Width, expected.Board.Width) << name;
    EXPECT_EQ(layout.Board.Height, expected.Board.Height) << name;
    EXPECT_EQ(layout.Board.Colors, expected.Board.Colors) << name;
    if (!layout.Spliceable())
        return false;

    for (std::size_t added : {0u, 1u, 3u}) {
        const HighScoreList records = NewRecords(added);
        for (const BoardSetup board : {BoardSetup{}, BoardSetup{30, 9, 6}, expected.Board}) {
            const std::string byDocument = WrittenByDocument(text, views.size(), board, records);
            const SplicedSettings spliced = SpliceSettings(text, layout, board, records);
            EXPECT_EQ(spliced.Text, byDocument) << name << " with " << added << " new records";
            EXPECT_EQ(SpliceKeepsText(text, layout, board, records), byDocument == text) << name;
            std::vector<RecordView> ignored;
            EXPECT_TRUE(SameLayout(spliced.Layout, ScanSettings(spliced.Text, ignored)))
                << name << ": the layout after a splice is that of its text";
        }
    }
    return true;
}

struct Shape {
    const char *name;
    std::string text;
    bool spliceable;
};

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

TEST(SettingsSplice, ShapesAgreeWithTheDocument)
{
    for (const Shape &shape : Shapes)
        EXPECT_EQ(AgreesWithDocument(shape.text, shape.name), shape.spliceable) << shape.name;
    // Indices that gain a digit.
    for (std::size_t count : {9u, 10u, 100u, 101u})
        EXPECT_TRUE(AgreesWithDocument(WrittenByDocument("", 0, {}, NewRecords(count)), std::to_string(count)));
}

// Files this program writes, then changed a little at random the way hand
// edits and other programs change them.
TEST(SettingsSplice, EditedFilesAgreeWithTheDocument)
{
    const std::vector<std::string> pieces{"\r\n", "\n", " ", "\t", "=", "[", "]", ";", "\"", "'", "???", "Dims_",
                                          "Points_", "1", "0", "x", "[HighScore]", "[BoardSetup]", "\r", "Width"};
    int spliced = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        const std::size_t count = random() % 13;
        std::string text = WrittenByDocument("", 0, {static_cast<int>(random() % 40), 3, 4}, NewRecords(count));
        const int edits = static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % (text.size() + 1);
            if (random() % 3 == 0 && at < text.size())
                text.erase(at, 1 + random() % 3);
            else
                text.insert(at, pieces[random() % pieces.size()]);
        }
        spliced += AgreesWithDocument(text, "seed " + std::to_string(seed));
    }
    EXPECT_GT(spliced, 100) << "most of these files keep the shape a save can splice";
}
