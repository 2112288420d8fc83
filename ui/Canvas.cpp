#include "Canvas.h"

#include <QPainter>
#include <utility>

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

}

TCanvas::TCanvas(QPainter &p) : painter(p)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const Area a = Ordered(x1, y1, x2, y2);
    const int width = a.right - a.left;
    const int height = a.bottom - a.top;
    if (width <= 0 || height <= 0)
        return;
    if (BrushColor == PenColor || width <= 2 || height <= 2) {
        painter.fillRect(a.left, a.top, width, height, ToQColor(PenColor));
        return;
    }
    // Every pixel is written once: a large board's frame would otherwise be
    // filled twice over, and the fill is what a full paint spends most on.
    const QColor pen = ToQColor(PenColor);
    painter.fillRect(a.left + 1, a.top + 1, width - 2, height - 2, ToQColor(BrushColor));
    painter.fillRect(a.left, a.top, width, 1, pen);
    painter.fillRect(a.left, a.bottom - 1, width, 1, pen);
    painter.fillRect(a.left, a.top + 1, 1, height - 2, pen);
    painter.fillRect(a.right - 1, a.top + 1, 1, height - 2, pen);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const Area a = Ordered(x1, y1, x2, y2);
    const int width = a.right - a.left;
    const int height = a.bottom - a.top;
    if (width <= 0 || height <= 0)
        return;
    painter.drawImage(a.left, a.top, BallImage(width, height));
}

const QImage &TCanvas::BallImage(int width, int height)
{
    for (const Ball &ball : balls)
        if (ball.width == width && ball.height == height && ball.brush == BrushColor && ball.pen == PenColor)
            return ball.image;

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter ballPainter(&image);
    ballPainter.setRenderHint(QPainter::Antialiasing, false);
    // Qt outlines a w x h rectangle over w + 1 by h + 1 pixels with a one-pixel
    // pen, so the box is handed over one pixel smaller to keep the ball inside.
    ballPainter.setPen(QPen(ToQColor(PenColor), 1));
    ballPainter.setBrush(ToQColor(BrushColor));
    ballPainter.drawEllipse(0, 0, width - 1, height - 1);
    ballPainter.end();
    balls.push_back({width, height, BrushColor, PenColor, std::move(image)});
    return balls.back().image;
}
