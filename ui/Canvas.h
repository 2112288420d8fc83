#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <functional>
#include <vector>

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
    // The same rectangle, as the backdrop of what is drawn next. On a scaled
    // screen its inside goes down only where nothing drawn on it covers it,
    // at the latest when the canvas ends: the painter is the canvas's until
    // then.
    void Backdrop(int x1, int y1, int x2, int y2);

    // Both fill part of the square of the given size whose top-left pixel is
    // (left, top) with the brush, without an outline.
    // A triangle standing on the square's bottom edge with its apex in the
    // middle of the top edge. At ratio 1 it grows two pixels wider every two
    // rows, mirrored exactly about the middle column.
    void Triangle(int left, int top, int size);
    // A bar `width` pixels wide across, from the square's top-left corner to
    // its bottom-right one, or from top-right to bottom-left when rising.
    void DiagonalBar(int left, int top, int size, int width, bool rising);

    // Draws what draw(canvas) draws inside the square of the given size whose
    // top-left pixel is (left, top), where the square is all of the ground
    // colour. `picture` tells apart drawings on the same ground and square.
    // On a scaled screen the drawing is made once and then copied.
    template <typename Draw>
    void Stamp(int picture, TColor ground, int left, int top, int size, Draw draw)
    {
        if (ratio > 1 && StampFromTile(picture, ground, left, top, size, draw))
            return;
        draw(*this);
    }

private:
    // A canvas drawing at device pixels into a tile whose top-left pixel
    // stands where `origin` does on the screen.
    TCanvas(QPainter &painter, qreal ratio, QPoint origin);

    void Outlined(int x1, int y1, int x2, int y2, bool backdrop);
    int Device(int coordinate) const;
    const QImage &BallImage(int width, int height) const;
    void FillPolygon(const QPointF *points, int count);
    bool StampFromTile(int picture, TColor ground, int left, int top, int size,
                       const std::function<void(TCanvas &)> &draw);
    bool BallOnGround(const QRect &box, const QRect &tile);

    // Above ratio 1 the inside of a backdrop is not filled at once: balls
    // that land on it bring that ground along in their tiles, so no ground
    // goes down beneath them. The rest of it is filled as soon as anything
    // else is drawn over it, and at the latest when the canvas ends.
    void Owe(const QRect &area, TColor color);
    void Reveal(const QRect &area);
    void PayGround();
    void Cover(const QRect &area);
    bool Covered(const QRect &area) const;
    bool TouchesCovered(const QRect &area) const;
    std::size_t BucketAt(int column, int row) const;

    QPainter &painter;
    // Device pixels per logical pixel; above 1 the painter takes device pixels.
    qreal ratio;

    QRect owed;
    TColor owedColor = 0;
    // Parts of the owed ground already drawn over, none overlapping another,
    // found through a coarse grid of buckets over the owed area.
    std::vector<QRect> covered;
    qint64 coveredPixels = 0;
    int bucketColumns = 0;
    std::vector<std::vector<int>> buckets;
};
