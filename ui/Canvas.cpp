#include "Canvas.h"

#include <QPainter>
#include <QPointF>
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
        // From here on the painter takes device pixels, and each shape puts
        // its edges on them itself.
        painter.save();
        painter.scale(1 / ratio, 1 / ratio);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

TCanvas::~TCanvas()
{
    if (ratio > 1)
        painter.restore();
}

// Every coordinate goes to the nearest device pixel, the same for every
// shape, so edges that meet in logical pixels meet in device pixels.
int TCanvas::Device(int coordinate) const
{
    return ratio > 1 ? qRound(coordinate * ratio) : coordinate;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const Area a = Ordered(x1, y1, x2, y2);
    const int width = a.right - a.left;
    const int height = a.bottom - a.top;
    if (width <= 0 || height <= 0)
        return;
    const QRect outer(QPoint(Device(a.left), Device(a.top)), QPoint(Device(a.right) - 1, Device(a.bottom) - 1));
    if (BrushColor == PenColor || width <= 2 || height <= 2) {
        painter.fillRect(outer, ToQColor(PenColor));
        return;
    }
    // Every pixel is written once: a large board's frame would otherwise be
    // filled twice over, and the fill is what a full paint spends most on.
    const QRect inner(QPoint(Device(a.left + 1), Device(a.top + 1)),
                      QPoint(Device(a.right - 1) - 1, Device(a.bottom - 1) - 1));
    const QColor pen = ToQColor(PenColor);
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
    painter.drawImage(at, BallImage(Device(a.right) - at.x(), Device(a.bottom) - at.y()));
}

void TCanvas::Triangle(int left, int top, int size)
{
    if (size <= 0)
        return;
    if (ratio > 1) {
        const qreal l = Device(left), r = Device(left + size), t = Device(top), b = Device(top + size);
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
