// Guards the game's icon on its windows and the desktop entry name they are matched to.
#include "MainWindowFixture.h"
#include "Palette.h"

#include "WindowIcon.h"

#include <QGuiApplication>
#include <QIcon>

TEST_F(MainWindowTest, WindowsCarryTheGamesIconAndDesktopName)
{
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.pelorix.Pelorix");

    const QIcon icon = form->windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;

    // The drawn icon, not a blank: a white tile with a black edge, the red
    // group in the middle and a green ball at the top left.
    for (const int size : {48, 256}) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        const auto at = [&](double x, double y) { return PixelAt(image, int(x * size), int(y * size)); };
        EXPECT_EQ(at(0.5, 0.5), Rgb(BallColors[2])) << size;
        EXPECT_EQ(at(0.22, 0.22), Rgb(BallColors[1])) << size;
        EXPECT_EQ(at(0.5, 0.08), 0xFFFFFFFFu) << size;
        EXPECT_EQ(at(0.5, 0.025), 0xFF000000u) << size;
    }
}

// What the window system is handed for each size, pixel for pixel that of
// the icon files as the general image reader takes them.
TEST_F(MainWindowTest, IconPixelsAreThoseOfItsFiles)
{
    const QIcon icon = PelorixIcon();
    EXPECT_EQ(icon.availableSizes().size(), 4);
    for (const int size : {48, 64, 128, 256}) {
        QIcon fromFile;
        fromFile.addFile(QStringLiteral(":/icons/%1x%1/org.pelorix.Pelorix.png").arg(size), QSize(size, size));
        const QImage expected = fromFile.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(expected.size(), QSize(size, size));
        EXPECT_EQ(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32), expected) << size;
    }
}
