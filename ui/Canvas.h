#pragma once

#include <QColor>
#include <QImage>

#include <cstdint>
#include <vector>

class QPainter;

// Colours as the drawing tables write them: 0x00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

QColor ToQColor(TColor color);

// Draws with the pixel rules the board and the statistics circles are laid
// out by: the four values are two corners in either order; the area runs from
// the smaller to just before the larger coordinate; it is filled with the
// brush and outlined, one pixel wide and inside the area, with the pen. No
// antialiasing, so every pixel is exactly one of the two colours.
class TCanvas {
public:
    explicit TCanvas(QPainter &painter);

    TColor BrushColor = 0xFFFFFF;
    TColor PenColor = 0x000000;

    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);

private:
    // A board paints hundreds of balls in a handful of sizes and colours;
    // each distinct ball is rasterised once per canvas and then copied, which
    // puts exactly the same pixels down as drawing it each time.
    struct Ball {
        int width, height;
        TColor brush, pen;
        QImage image;
    };

    const QImage &BallImage(int width, int height);

    QPainter &painter;
    std::vector<Ball> balls;
};
