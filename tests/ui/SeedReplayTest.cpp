// Guards that the seed a window is given decides the boards it deals, so a board can be replayed.
#include "MainWindowFixture.h"

#include <QPushButton>

namespace {

// The colours of the first two boards a fresh window deals from this seed.
std::vector<int> DealtColours(std::uint32_t seed)
{
    QTemporaryDir folder;
    RecordingBoxes boxes;
    TFormMain form(boxes, folder.filePath(QStringLiteral("pelorix.INI")).toStdString(), seed);
    std::vector<int> colours;
    for (int deal = 0; deal < 2; ++deal) {
        form.ButtonStart->click();
        for (int x = 0; x < form.Game.BoardWidth; ++x)
            for (int y = 0; y < form.Game.BoardHeight; ++y)
                colours.push_back(form.Game.Board[x][y].Color);
    }
    return colours;
}

}

TEST(SeedReplay, OneSeedDealsTheSameBoardsAnotherDealsOthers)
{
    const std::vector<int> first = DealtColours(7);
    ASSERT_EQ(first.size(), 2u * 15 * 15);
    EXPECT_EQ(DealtColours(7), first);
    EXPECT_NE(DealtColours(8), first);
    const auto secondDeal = first.begin() + 15 * 15;
    EXPECT_NE(std::vector<int>(first.begin(), secondDeal), std::vector<int>(secondDeal, first.end()))
        << "the second board is a new deal";
}
