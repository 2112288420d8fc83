// Guards the drawing adapter's pixel rules: ordered corners, right and bottom edges left out, pen inside, one-colour balls; on scaled images, edges on device pixels.
#include "Canvas.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A mid grey that none of the shapes use, so a pixel differing from it was drawn on. The alpha
// byte is set because pixel() on an RGB32 image returns opaque values.
constexpr QRgb Background = 0xFF808080;
constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;

// At a ratio above 1 the image has that many device pixels per logical one,
// as a window's surface has on a scaled screen. As a window paints, the
// canvas ends before its painter does.
QImage Draw(const std::function<void(TCanvas &)> &shapes, double ratio = 1)
{
    // The buffer is sized in device pixels, 80 by 80 at a ratio of 1.25, while the shapes keep
    // using logical coordinates from 0 to 63. Setting the ratio before the painter is opened makes
    // it scale them.
    QImage image(qRound(64 * ratio), qRound(64 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Background);
    {
        // Locals are destroyed in reverse order, so the canvas goes first and the painter second,
        // both before the image is returned. Anything the canvas puts down as it ends therefore
        // still reaches the image.
        QPainter painter(&image);
        TCanvas canvas(painter);
        shapes(canvas);
    }
    return image;
}

// Bounding box of every pixel that is not background.
QRect Touched(const QImage &image)
{
    // The box starts null, and uniting a null rectangle with a pixel gives just that pixel. An
    // untouched image thus returns a null box, which EmptyAreaDrawsNothing relies on. Coordinates
    // are device pixels.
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
    // rgb() sets the alpha to 255, so the result can be compared directly with what pixel()
    // returns.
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
    // The right and bottom arguments are exclusive: 4 to 10 covers x 4 to 9, and 8 to 20 covers y
    // 8 to 19. QRect built from two points includes both of them, hence the 9 and 19.
    EXPECT_EQ(Touched(image), QRect(QPoint(4, 8), QPoint(9, 19)));
    for (int x = 4; x <= 9; ++x) {
        EXPECT_EQ(image.pixel(x, 8), Rgb(Red)) << "top edge at x " << x;
        EXPECT_EQ(image.pixel(x, 19), Rgb(Red)) << "bottom edge at x " << x;
    }
    for (int y = 8; y <= 19; ++y) {
        EXPECT_EQ(image.pixel(4, y), Rgb(Red)) << "left edge at y " << y;
        EXPECT_EQ(image.pixel(9, y), Rgb(Red)) << "right edge at y " << y;
    }
    // The area is 6 by 12 pixels, and the one-pixel pen takes one from each side, leaving 4 by 10
    // for the brush.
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
    // Both corners swapped, then only x, then only y. Whole images are compared, so a shift of one
    // pixel from treating the wrong edge as exclusive would show.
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
        // Equal x or equal y leaves no pixels between the edges. The pen must not draw a line
        // there either, although a plain outline of zero width would.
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
        // The area of a circle is pi * d * d / 4. The 12 percent margin allows for the stepped
        // edge of small balls: at edge 10 the circle is about 78.5 pixels, so roughly 70 to 87 are
        // accepted.
        const double circle = 3.14159 * edge * edge / 4;
        EXPECT_NEAR(area, circle, circle * 0.12) << "edge " << edge;
        // Blue and background together must account for the whole image, which proves that no
        // blended pixels appear at a ratio of 1.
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
    // The touched box is exactly 20 by 20 even with a differently coloured pen, so the outline
    // takes its width from the ball and does not spill outward.
    EXPECT_EQ(Touched(image), QRect(10, 10, 20, 20));
    EXPECT_EQ(image.pixel(20, 20), Rgb(Blue));
    EXPECT_EQ(image.pixel(20, 10), Rgb(Red));
    EXPECT_EQ(image.pixel(10, 20), Rgb(Red));
}

TEST(CanvasTest, OnAScaledImageRectanglesTakeTheNearestDevicePixelsAndMeetWithoutSeams)
{
    for (const double ratio : {1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        // Each edge is rounded by itself, not the width. At 1.25, logical 3, 10 and 17 become 4,
        // 13 and 21, so two shapes sharing edge 10 share device edge 13 and neither overlap nor
        // leave a gap.
        const auto device = [ratio](int logical) { return qRound(logical * ratio); };
        const QImage image = Draw(
            [](TCanvas &c) {
                c.BrushColor = Blue;
                c.PenColor = Blue;
                c.Rectangle(3, 5, 10, 20);
                // The second rectangle is given right to left, so it also checks that corners are
                // put in order before they are rounded. It meets the first one at x 10.
                c.Rectangle(17, 5, 10, 20);
            },
            ratio);
        EXPECT_EQ(Touched(image), QRect(QPoint(device(3), device(5)), QPoint(device(17) - 1, device(20) - 1)));
        // At 1.25 the block is (21 - 4) * (25 - 6) = 323 pixels. A blended edge or a seam would
        // lower the count of pure blue.
        EXPECT_EQ(Count(image, Rgb(Blue)), (device(17) - device(3)) * (device(20) - device(5)))
            << "one solid block: no seam where the two meet, no blended edge";

        const QImage framed = Draw(
            [](TCanvas &c) {
                c.BrushColor = Blue;
                c.PenColor = Red;
                c.Rectangle(4, 8, 30, 20);
            },
            ratio);
        EXPECT_EQ(Touched(framed), QRect(QPoint(device(4), device(8)), QPoint(device(30) - 1, device(20) - 1)));
        // The inside is bounded by the rounded positions one logical pixel in from each edge. At
        // 1.25 that gives (36 - 6) * (24 - 11) = 390, with the pen one device pixel wide on the
        // left and two on the right.
        EXPECT_EQ(Count(framed, Rgb(Blue)), (device(29) - device(5)) * (device(19) - device(9)))
            << "the pen is one logical pixel wide";
    }
}

TEST(CanvasTest, OnAScaledImageBallsAreAntialiasedInsideTheirDeviceBox)
{
    for (const double ratio : {1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        const auto device = [ratio](int logical) { return qRound(logical * ratio); };
        const QImage image = Draw(
            [](TCanvas &c) {
                c.BrushColor = Blue;
                c.PenColor = Red;
                c.Ellipse(10, 10, 30, 30);
            },
            ratio);
        EXPECT_EQ(Touched(image), QRect(QPoint(device(10), device(10)), QPoint(device(30) - 1, device(30) - 1)));
        EXPECT_EQ(image.pixel(device(20), device(20)), Rgb(Blue));
        EXPECT_EQ(image.pixel(device(10), device(10)), Background) << "corner stays clear";
        // Whatever is not pure brush, pen or background must be a mixture, so a positive remainder
        // shows the round edges are smoothed. Together with the box check above, this smoothing
        // has to stay inside the device box.
        const int pure = Count(image, Rgb(Blue)) + Count(image, Rgb(Red)) + Count(image, Background);
        EXPECT_GT(image.width() * image.height() - pure, 0) << "round edges blend";
    }
}

TEST(CanvasTest, ABackdropEndsUpAsTheRectangleWhateverIsDrawnOnIt)
{
    const auto ball = [](TCanvas &c, TColor color, int x1, int y1, int x2, int y2) {
        c.BrushColor = color;
        c.PenColor = color;
        c.Ellipse(x1, y1, x2, y2);
    };
    // Each case draws something different on the same framed area: shapes apart, touching,
    // overlapping, reaching onto open ground or crossing the frame. The first draws nothing, so
    // the backdrop has to appear even when no shape follows.
    const struct {
        const char *name;
        std::function<void(TCanvas &)> on;
    } cases[] = {
        {"nothing", [](TCanvas &) {}},
        {"balls a pixel off their neighbours' edges, one of them outlined",
         [&](TCanvas &c) {
             ball(c, Blue, 11, 11, 19, 19);
             ball(c, Red, 21, 11, 29, 19);
             c.BrushColor = Blue;
             c.PenColor = Red;
             c.Ellipse(11, 21, 19, 29);
         }},
        {"balls closer than that", [&](TCanvas &c) {
             ball(c, Blue, 10, 10, 20, 20);
             ball(c, Red, 20, 10, 30, 20);
             ball(c, Blue, 25, 25, 35, 35);
         }},
        {"a bar from a ball onto open ground, then more balls", [&](TCanvas &c) {
             ball(c, Blue, 11, 11, 19, 19);
             // The bar sets no colours of its own and takes the blue brush and pen the ball before
             // it left behind.
             c.Rectangle(15, 12, 27, 18);
             ball(c, Red, 31, 11, 39, 19);
             ball(c, Red, 11, 31, 19, 39);
         }},
        {"symbols on balls and on open ground", [&](TCanvas &c) {
             ball(c, Red, 11, 11, 23, 23);
             c.BrushColor = Blue;
             c.Triangle(13, 13, 8);
             c.DiagonalBar(30, 12, 9, 2, true);
             ball(c, Red, 11, 31, 23, 43);
         }},
        {"a ball over the frame", [&](TCanvas &c) { ball(c, Red, 2, 2, 12, 12); }},
    };
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0})
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", " << c.name);
            // Only the call that lays the ground differs between the two drawings; colours, area
            // and later shapes are the same. Any difference between the images therefore comes
            // from Backdrop.
            const auto framed = [&](bool backdrop) {
                return Draw(
                    [&](TCanvas &canvas) {
                        canvas.BrushColor = 0xFFFFFF;
                        canvas.PenColor = 0x000000;
                        if (backdrop)
                            canvas.Backdrop(4, 4, 50, 50);
                        else
                            canvas.Rectangle(4, 4, 50, 50);
                        c.on(canvas);
                    },
                    ratio);
            };
            EXPECT_EQ(framed(true), framed(false));
        }
}

TEST(CanvasTest, AStampPutsDownWhatItsDrawingWouldWhereverItLands)
{
    // The symbol sets every colour it uses and draws at absolute positions, so its result does not
    // depend on what the canvas held before.
    const auto symbol = [](TCanvas &c, int left, int top) {
        c.BrushColor = Blue;
        c.PenColor = Blue;
        c.Ellipse(left, top, left + 11, top + 11);
        c.BrushColor = Red;
        c.DiagonalBar(left + 1, top + 2, 9, 2, false);
        c.Triangle(left + 2, top + 1, 7);
    };
    for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        // At 1.25 and 1.5 these squares start at different places inside
        // their first device pixel, so their insides round apart; some
        // start at the same place and may share a stamp.
        const auto drawn = [&](bool stamped) {
            return Draw(
                [&](TCanvas &c) {
                    c.BrushColor = Red;
                    c.PenColor = Red;
                    c.Rectangle(2, 2, 62, 62);
                    // At 1.25 the left edges fall at 6.25, 27.5 and 47.5, so the last two share a
                    // fraction and the first does not. At 1.5 they fall at 7.5, 33 and 57, and at
                    // whole ratios every square starts on a device pixel.
                    for (const int left : {5, 22, 38})
                        for (const int top : {5, 22, 39}) {
                            // All nine stamps pass the same leading 7 and Red, and Red is also the
                            // colour of the rectangle beneath them. Only the position changes, so
                            // a stamp reused where the rounding differs would show up against the
                            // direct drawing.
                            if (stamped)
                                c.Stamp(7, Red, left, top, 11, [&](TCanvas &on) { symbol(on, left, top); });
                            else
                                symbol(c, left, top);
                        }
                },
                ratio);
        };
        EXPECT_EQ(drawn(true), drawn(false));
    }
}
