// Guards the drawing adapter's pixel rules: ordered corners, right and bottom edges left out, pen inside, one-colour balls.
#include "Canvas.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr QRgb Background = 0xFF808080;
constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;

QImage Draw(const std::function<void(TCanvas &)> &shapes)
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Background);
    QPainter painter(&image);
    TCanvas canvas(painter);
    shapes(canvas);
    painter.end();
    return image;
}

// Bounding box of every pixel that is not background.
QRect Touched(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != Background)
                box |= QRect(x, y, 1, 1);
    return box;
}

int Count(const QImage &image, QRgb color)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == color ? 1 : 0;
    return n;
}

QRgb Rgb(TColor color)
{
    return ToQColor(color).rgb();
}

}

TEST(CanvasTest, ColoursAreWrittenBlueGreenRed)
{
    EXPECT_EQ(ToQColor(0x2A004C), QColor(0x4C, 0x00, 0x2A));
}

TEST(CanvasTest, RectangleCoversLeftTopEdgesButNotRightBottom)
{
    const QImage image = Draw([](TCanvas &c) {
        c.BrushColor = Blue;
        c.PenColor = Red;
        c.Rectangle(4, 8, 10, 20);
    });
    EXPECT_EQ(Touched(image), QRect(QPoint(4, 8), QPoint(9, 19)));
    for (int x = 4; x <= 9; ++x) {
        EXPECT_EQ(image.pixel(x, 8), Rgb(Red)) << "top edge at x " << x;
        EXPECT_EQ(image.pixel(x, 19), Rgb(Red)) << "bottom edge at x " << x;
    }
    for (int y = 8; y <= 19; ++y) {
        EXPECT_EQ(image.pixel(4, y), Rgb(Red)) << "left edge at y " << y;
        EXPECT_EQ(image.pixel(9, y), Rgb(Red)) << "right edge at y " << y;
    }
    EXPECT_EQ(Count(image, Rgb(Blue)), 4 * 10);
}

TEST(CanvasTest, CornersInAnyOrderCoverTheSamePixels)
{
    const auto rectangle = [](int x1, int y1, int x2, int y2) {
        return Draw([=](TCanvas &c) {
            c.BrushColor = Blue;
            c.PenColor = Red;
            c.Rectangle(x1, y1, x2, y2);
        });
    };
    const auto ellipse = [](int x1, int y1, int x2, int y2) {
        return Draw([=](TCanvas &c) {
            c.BrushColor = Blue;
            c.PenColor = Blue;
            c.Ellipse(x1, y1, x2, y2);
        });
    };
    const QImage rect = rectangle(4, 8, 30, 20);
    EXPECT_EQ(rectangle(30, 20, 4, 8), rect);
    EXPECT_EQ(rectangle(30, 8, 4, 20), rect);
    EXPECT_EQ(rectangle(4, 20, 30, 8), rect);
    const QImage ball = ellipse(4, 8, 27, 31);
    EXPECT_EQ(ellipse(27, 31, 4, 8), ball);
    EXPECT_EQ(ellipse(27, 8, 4, 31), ball);
}

TEST(CanvasTest, EmptyAreaDrawsNothing)
{
    const QImage image = Draw([](TCanvas &c) {
        c.Rectangle(5, 5, 5, 20);
        c.Rectangle(5, 5, 20, 5);
        c.Ellipse(5, 5, 5, 20);
    });
    EXPECT_TRUE(Touched(image).isNull());
}

TEST(CanvasTest, BallIsOneColourCircleFillingItsBox)
{
    // The sizes the board uses: odd and even edges, the smallest cell and a large one.
    for (const int edge : {10, 11, 23, 24, 45}) {
        const QImage image = Draw([edge](TCanvas &c) {
            c.BrushColor = Blue;
            c.PenColor = Blue;
            c.Ellipse(3, 5, 3 + edge, 5 + edge);
        });
        EXPECT_EQ(Touched(image), QRect(3, 5, edge, edge)) << "edge " << edge;
        const int area = Count(image, Rgb(Blue));
        const double circle = 3.14159 * edge * edge / 4;
        EXPECT_NEAR(area, circle, circle * 0.12) << "edge " << edge;
        EXPECT_EQ(area + Count(image, Background), image.width() * image.height()) << "edge " << edge;
        EXPECT_EQ(image.pixel(3, 5), Background) << "corner stays clear, edge " << edge;
        EXPECT_EQ(image.pixel(3 + edge - 1, 5 + edge - 1), Background) << "corner stays clear, edge " << edge;
    }
}

TEST(CanvasTest, BallOutlineStaysInsideItsBox)
{
    const QImage image = Draw([](TCanvas &c) {
        c.BrushColor = Blue;
        c.PenColor = Red;
        c.Ellipse(10, 10, 30, 30);
    });
    EXPECT_EQ(Touched(image), QRect(10, 10, 20, 20));
    EXPECT_EQ(image.pixel(20, 20), Rgb(Blue));
    EXPECT_EQ(image.pixel(20, 10), Rgb(Red));
    EXPECT_EQ(image.pixel(10, 20), Rgb(Red));
}
