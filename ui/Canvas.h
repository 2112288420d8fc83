#pragma once

#include <QColor>
#include <QImage>

#include <cstdint>

class QPainter;

// Colours as the drawing tables write them: 0x00BBGGRR, red in the low byte.
using TColor = std::uint32_t;

QColor ToQColor(TColor color);

// Draws with the pixel rules the board and the statistics circles are laid
// out by: the four values are two corners in either order; the area runs from
// the smaller to just before the larger coordinate; it is filled with the
// brush and outlined, one pixel wide and inside the area, with the pen.
//
// Where a pixel is a pixel (a device pixel ratio of 1) nothing is
// antialiased, so every pixel is exactly one of the two colours. On a scaled
// screen it draws at the screen's own pixels: each coordinate goes to the
// nearest device pixel, so shapes that meet still meet and a gap stays a gap,
// straight edges stay sharp, and round and slanted edges are antialiased.
class TCanvas {
public:
    explicit TCanvas(QPainter &painter);
    ~TCanvas();
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    TColor BrushColor = 0xFFFFFF;
    TColor PenColor = 0x000000;

    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);

    // Both fill part of the square of the given size whose top-left pixel is
    // (left, top) with the brush, without an outline.
    // A triangle standing on the square's bottom edge with its apex in the
    // middle of the top edge. At ratio 1 it grows two pixels wider every two
    // rows, mirrored exactly about the middle column.
    void Triangle(int left, int top, int size);
    // A bar `width` pixels wide across, from the square's top-left corner to
    // its bottom-right one, or from top-right to bottom-left when rising.
    void DiagonalBar(int left, int top, int size, int width, bool rising);

private:
    int Device(int coordinate) const;
    const QImage &BallImage(int width, int height) const;
    void FillPolygon(const QPointF *points, int count);

    QPainter &painter;
    // Device pixels per logical pixel; above 1 the painter takes device pixels.
    qreal ratio;
};
