#include "Canvas.h"

#include <QPainter>
#include <QPointF>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <utility>
#include <vector>

QColor ToQColor(TColor color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

namespace {

struct Area {
    int left, top, right, bottom; // right and bottom exclusive
};

Area Ordered(int x1, int y1, int x2, int y2)
{
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    return {x1, y1, x2, y2};
}

// Device pixels per logical pixel where the painter draws: the screen's
// ratio on a window, the image's when a window is rendered into one.
qreal RatioOf(const QPainter &painter)
{
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() != QTransform::TxScale || toDevice.m11() != toDevice.m22() || toDevice.m11() <= 1)
        return 1;
    return toDevice.m11();
}

// A board paints hundreds of balls in a handful of sizes and colours; each
// distinct ball is rasterised once and then copied, which puts exactly the
// same pixels down as drawing it each time. The images outlive a paint, so
// they are told apart by ratio too: a window moved to a screen of another
// ratio gets images of its own at once.
struct Ball {
    int width, height;
    TColor brush, pen;
    qreal ratio;
    QImage image;
};

// Enough for every ball size and colour of a few boards; painting happens on
// the window thread only.
constexpr std::size_t MaxCachedBalls = 64;

std::vector<Ball> &CachedBalls()
{
    static std::vector<Ball> balls;
    return balls;
}

// Above ratio 1 a board cell is one opaque copy of a ready-made tile: its
// ball with the ground around it, or a symbol on its ball's colour. Two tiles
// with the same key hold the same pixels.
struct TileKey {
    int picture; // BallPicture, or what the caller of Stamp called it
    QSize size;
    QRect ball; // where a ball sits in its tile
    TColor ground, brush, pen;
    qreal ratio;
    // Where the tile's top-left pixel starts inside its first device pixel,
    // which decides how the coordinates inside it round; compared exactly.
    qreal phaseX, phaseY;
    bool operator==(const TileKey &) const = default;
};

constexpr int BallPicture = -1;

struct Tile {
    TileKey key;
    QImage image;
    unsigned paint; // the last paint that used it
};

// Room for the tiles of every cell size and colour of a few boards at
// once. A paint never evicts what it has used itself, so a board that needs
// more than this draws the rest shape by shape rather than rebuild tiles.
constexpr qint64 MaxTilePixels = 2'000'000;

struct Tiles {
    std::vector<Tile> tiles;
    qint64 pixels = 0;
    unsigned paint = 0;
};

Tiles &CachedTiles()
{
    static Tiles tiles;
    return tiles;
}

// The tile with this key, made by make(image) if it is new; none when there
// is no room for it.
template <typename Make>
const QImage *TileFor(const TileKey &key, Make make)
{
    Tiles &cache = CachedTiles();
    for (Tile &tile : cache.tiles)
        if (tile.key == key) {
            tile.paint = cache.paint;
            return &tile.image;
        }
    const qint64 pixels = qint64(key.size.width()) * key.size.height();
    if (cache.pixels + pixels > MaxTilePixels) {
        std::erase_if(cache.tiles, [&](const Tile &tile) { return tile.paint != cache.paint; });
        cache.pixels = 0;
        for (const Tile &tile : cache.tiles)
            cache.pixels += qint64(tile.image.width()) * tile.image.height();
        if (cache.pixels + pixels > MaxTilePixels)
            return nullptr;
    }
    QImage image(key.size, QImage::Format_RGB32);
    image.fill(ToQColor(key.ground));
    make(image);
    cache.pixels += pixels;
    cache.tiles.push_back({key, std::move(image), cache.paint});
    return &cache.tiles.back().image;
}

// Wide enough that a board cell touches at most four buckets.
constexpr int BucketSide = 128;

// Calls draw(first row, rows, x) for each run of rows that share the x that
// xOfRow gives; a board paints hundreds of symbols, so runs are drawn whole.
template <typename XOfRow, typename Draw>
void ForEachRun(int rows, XOfRow xOfRow, Draw draw)
{
    for (int row = 0; row < rows;) {
        const int x = xOfRow(row);
        int end = row + 1;
        while (end < rows && xOfRow(end) == x)
            ++end;
        draw(row, end - row, x);
        row = end;
    }
}

}

TCanvas::TCanvas(QPainter &p) : painter(p), ratio(RatioOf(p))
{
    if (ratio > 1) {
        ++CachedTiles().paint;
        // From here on the painter takes device pixels, and each shape puts
        // its edges on them itself.
        painter.save();
        painter.scale(1 / ratio, 1 / ratio);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

TCanvas::TCanvas(QPainter &p, qreal r, QPoint origin) : painter(p), ratio(r)
{
    painter.save();
    painter.translate(-origin.x(), -origin.y());
    painter.setRenderHint(QPainter::Antialiasing, false);
}

TCanvas::~TCanvas()
{
    if (ratio > 1) {
        PayGround();
        painter.restore();
    }
}

// Every coordinate goes to the nearest device pixel, the same for every
// shape, so edges that meet in logical pixels meet in device pixels.
int TCanvas::Device(int coordinate) const
{
    return ratio > 1 ? qRound(coordinate * ratio) : coordinate;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    Outlined(x1, y1, x2, y2, false);
}

void TCanvas::Backdrop(int x1, int y1, int x2, int y2)
{
    Outlined(x1, y1, x2, y2, ratio > 1);
}

void TCanvas::Outlined(int x1, int y1, int x2, int y2, bool backdrop)
{
    const Area a = Ordered(x1, y1, x2, y2);
    const int width = a.right - a.left;
    const int height = a.bottom - a.top;
    if (width <= 0 || height <= 0)
        return;
    const QRect outer(QPoint(Device(a.left), Device(a.top)), QPoint(Device(a.right) - 1, Device(a.bottom) - 1));
    if (ratio > 1)
        Reveal(outer);
    if (BrushColor == PenColor || width <= 2 || height <= 2) {
        painter.fillRect(outer, ToQColor(PenColor));
        return;
    }
    // Every pixel is written once: a large board's frame would otherwise be
    // filled twice over, and the fill is what a full paint spends most on.
    const QRect inner(QPoint(Device(a.left + 1), Device(a.top + 1)),
                      QPoint(Device(a.right - 1) - 1, Device(a.bottom - 1) - 1));
    const QColor pen = ToQColor(PenColor);
    if (backdrop)
        Owe(inner, BrushColor);
    else
        painter.fillRect(inner, ToQColor(BrushColor));
    painter.fillRect(outer.left(), outer.top(), outer.width(), inner.top() - outer.top(), pen);
    painter.fillRect(outer.left(), inner.bottom() + 1, outer.width(), outer.bottom() - inner.bottom(), pen);
    painter.fillRect(outer.left(), inner.top(), inner.left() - outer.left(), inner.height(), pen);
    painter.fillRect(inner.right() + 1, inner.top(), outer.right() - inner.right(), inner.height(), pen);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const Area a = Ordered(x1, y1, x2, y2);
    if (a.right <= a.left || a.bottom <= a.top)
        return;
    const QPoint at(Device(a.left), Device(a.top));
    if (ratio > 1) {
        const QRect box(at, QPoint(Device(a.right) - 1, Device(a.bottom) - 1));
        // A ball keeps a pixel off whatever is round it, as the board's
        // balls keep off their cells' edges, so the tile takes that pixel of
        // ground along and the cells' tiles meet edge to edge.
        const QRect withGround(QPoint(Device(a.left - 1), Device(a.top - 1)),
                               QPoint(Device(a.right + 1) - 1, Device(a.bottom + 1) - 1));
        if (BallOnGround(box, withGround) || BallOnGround(box, box))
            return;
        Reveal(box);
    }
    painter.drawImage(at, BallImage(Device(a.right) - at.x(), Device(a.bottom) - at.y()));
}

// Draws the ball in `box` as one opaque tile covering `tile`, when all of
// the tile is owed ground not yet drawn over.
bool TCanvas::BallOnGround(const QRect &box, const QRect &tile)
{
    if (!owed.contains(tile) || TouchesCovered(tile))
        return false;
    const TileKey key{BallPicture, tile.size(), box.translated(-tile.topLeft()), owedColor, BrushColor, PenColor,
                      ratio, 0, 0};
    const QImage *image = TileFor(key, [&](QImage &made) {
        QPainter on(&made);
        on.drawImage(key.ball.topLeft(), BallImage(box.width(), box.height()));
    });
    if (image == nullptr)
        return false;
    painter.drawImage(tile.topLeft(), *image);
    Cover(tile);
    return true;
}

bool TCanvas::StampFromTile(int picture, TColor ground, int left, int top, int size,
                            const std::function<void(TCanvas &)> &draw)
{
    const QRect box(QPoint(Device(left), Device(top)), QPoint(Device(left + size) - 1, Device(top + size) - 1));
    if (box.isEmpty())
        return false;
    const TileKey key{picture, box.size(), {}, ground, 0, 0, ratio, left * ratio - box.left(), top * ratio - box.top()};
    const QImage *image = TileFor(key, [&](QImage &made) {
        QPainter on(&made);
        TCanvas canvas(on, ratio, box.topLeft());
        canvas.BrushColor = BrushColor;
        canvas.PenColor = PenColor;
        draw(canvas);
    });
    if (image == nullptr)
        return false;
    Reveal(box);
    painter.drawImage(box.topLeft(), *image);
    return true;
}

void TCanvas::Owe(const QRect &area, TColor color)
{
    PayGround();
    owed = area;
    owedColor = color;
    bucketColumns = (area.width() + BucketSide - 1) / BucketSide;
    buckets.assign(static_cast<std::size_t>(bucketColumns) * ((area.height() + BucketSide - 1) / BucketSide), {});
}

// Before anything is drawn over owed ground, the ground goes down, unless
// only what a tile already drew is under it.
void TCanvas::Reveal(const QRect &area)
{
    if (owed.intersects(area) && !Covered(area))
        PayGround();
}

void TCanvas::PayGround()
{
    if (owed.isEmpty())
        return;
    if (coveredPixels < qint64(owed.width()) * owed.height()) {
        QRegion rest(owed);
        for (const QRect &part : covered)
            rest -= part;
        const QColor color = ToQColor(owedColor);
        for (const QRect &part : rest)
            painter.fillRect(part, color);
    }
    owed = QRect();
    covered.clear();
    coveredPixels = 0;
    buckets.clear();
}

std::size_t TCanvas::BucketAt(int column, int row) const
{
    return static_cast<std::size_t>(row * bucketColumns + column);
}

// Only areas inside the owed ground and clear of the covered parts.
void TCanvas::Cover(const QRect &area)
{
    const int index = static_cast<int>(covered.size());
    covered.push_back(area);
    coveredPixels += qint64(area.width()) * area.height();
    const QRect at = area.translated(-owed.topLeft());
    for (int row = at.top() / BucketSide; row <= at.bottom() / BucketSide; ++row)
        for (int column = at.left() / BucketSide; column <= at.right() / BucketSide; ++column)
            buckets[BucketAt(column, row)].push_back(index);
}

bool TCanvas::Covered(const QRect &area) const
{
    if (!owed.contains(area.topLeft()))
        return false;
    const QPoint at = area.topLeft() - owed.topLeft();
    const auto &bucket = buckets[BucketAt(at.x() / BucketSide, at.y() / BucketSide)];
    return std::any_of(bucket.begin(), bucket.end(), [&](int index) { return covered[index].contains(area); });
}

bool TCanvas::TouchesCovered(const QRect &area) const
{
    const QRect at = area.translated(-owed.topLeft());
    for (int row = at.top() / BucketSide; row <= at.bottom() / BucketSide; ++row)
        for (int column = at.left() / BucketSide; column <= at.right() / BucketSide; ++column)
            for (const int index : buckets[BucketAt(column, row)])
                if (covered[index].intersects(area))
                    return true;
    return false;
}

void TCanvas::Triangle(int left, int top, int size)
{
    if (size <= 0)
        return;
    if (ratio > 1) {
        const qreal l = Device(left), r = Device(left + size), t = Device(top), b = Device(top + size);
        Reveal(QRectF(l, t, r - l, b - t).toAlignedRect());
        const QPointF corners[] = {{l, b}, {(l + r) / 2, t}, {r, b}};
        FillPolygon(corners, 3);
        return;
    }
    const QColor brush = ToQColor(BrushColor);
    ForEachRun(
        size, [&](int row) { return (size - 1 - row) / 2; },
        [&](int row, int rows, int inset) { painter.fillRect(left + inset, top + row, size - 2 * inset, rows, brush); });
}

void TCanvas::DiagonalBar(int left, int top, int size, int width, bool rising)
{
    if (size <= 0 || width <= 0)
        return;
    width = std::min(width, size);
    if (ratio > 1) {
        const qreal l = Device(left), r = Device(left + size), t = Device(top), b = Device(top + size);
        Reveal(QRectF(l, t, r - l, b - t).toAlignedRect());
        const qreal across = width * ratio;
        const QPointF falling[] = {{l, t}, {l + across, t}, {r, b}, {r - across, b}};
        const QPointF risingCorners[] = {{r - across, t}, {r, t}, {l + across, b}, {l, b}};
        FillPolygon(rising ? risingCorners : falling, 4);
        return;
    }
    const QColor brush = ToQColor(BrushColor);
    ForEachRun(
        size, [&](int row) { return size > 1 ? row * (size - width) / (size - 1) : 0; },
        [&](int row, int rows, int x) {
            painter.fillRect(rising ? left + size - width - x : left + x, top + row, width, rows, brush);
        });
}

// Only above ratio 1, inside the state the constructor saved.
void TCanvas::FillPolygon(const QPointF *points, int count)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(BrushColor));
    painter.drawPolygon(points, count);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

const QImage &TCanvas::BallImage(int width, int height) const
{
    std::vector<Ball> &balls = CachedBalls();
    for (const Ball &ball : balls)
        if (ball.width == width && ball.height == height && ball.brush == BrushColor && ball.pen == PenColor &&
            ball.ratio == ratio)
            return ball.image;
    if (balls.size() >= MaxCachedBalls)
        balls.clear();

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter ballPainter(&image);
    if (ratio > 1) {
        // The pen keeps its one logical pixel, inside the edge as at ratio 1.
        ballPainter.setRenderHint(QPainter::Antialiasing, true);
        ballPainter.setPen(Qt::NoPen);
        ballPainter.setBrush(ToQColor(PenColor));
        const QRectF box(0, 0, width, height);
        ballPainter.drawEllipse(box);
        if (BrushColor != PenColor) {
            ballPainter.setBrush(ToQColor(BrushColor));
            ballPainter.drawEllipse(box.adjusted(ratio, ratio, -ratio, -ratio));
        }
    } else {
        ballPainter.setRenderHint(QPainter::Antialiasing, false);
        // Qt outlines a w x h rectangle over w + 1 by h + 1 pixels with a
        // one-pixel pen, so the box is handed over one pixel smaller to keep
        // the ball inside.
        ballPainter.setPen(QPen(ToQColor(PenColor), 1));
        ballPainter.setBrush(ToQColor(BrushColor));
        ballPainter.drawEllipse(0, 0, width - 1, height - 1);
    }
    ballPainter.end();
    balls.push_back({width, height, BrushColor, PenColor, ratio, std::move(image)});
    return balls.back().image;
}
