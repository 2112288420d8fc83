#pragma once

#include <QColor>
#include <cstdint>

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
    QPainter &painter;
};
