#include "LabelBaseline.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

struct Line {
    qreal ascent = 0;
    qreal descent = 0;
};

Line LaidOut(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return {line.ascent(), line.descent()};
}

// One line of plain text, which the label draws as text and nothing else.
bool PlainLine(const QLabel &label)
{
    const QString &text = label.text();
    return label.isEnabled() && !label.wordWrap() && label.pixmap().isNull() && label.margin() == 0 &&
           label.indent() <= 0 && !text.isEmpty() && !text.contains(QLatin1Char('&')) &&
           !text.contains(QLatin1Char('\n')) &&
           (label.textFormat() == Qt::PlainText ||
            (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text)));
}

// Rows to move the line up (or, if negative, down) so that its letters stay
// inside the label; 0 for a line of the label's own height.
int Lift(const QLabel &label)
{
    const QFontMetricsF own(label.font());
    const Line line = LaidOut(label.text(), label.font());
    if (line.ascent <= own.ascent() && line.descent <= own.descent())
        return 0;
    const qreal height = label.contentsRect().height();
    const Qt::Alignment alignment = label.alignment();
    qreal baseline = (height - line.ascent - line.descent) / 2 + line.ascent;
    if (alignment & Qt::AlignTop)
        baseline = line.ascent;
    else if (alignment & Qt::AlignBottom)
        baseline = height - line.descent;
    // Letters are drawn on a whole row.
    baseline = std::round(baseline);
    const QRectF ink = own.tightBoundingRect(label.text());
    const int below = static_cast<int>(std::ceil(baseline + ink.bottom()) - height);
    const int above = -static_cast<int>(std::floor(baseline + ink.top()));
    if (below > 0 && above < 0)
        return std::min(below, -above);
    if (above > 0 && below < 0)
        return -std::min(above, -below);
    return 0;
}

}

bool LabelBaseline::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint)
        return false;
    auto *label = qobject_cast<QLabel *>(watched);
    if (label == nullptr || !PlainLine(*label))
        return false;
    const int lift = Lift(*label);
    if (lift == 0)
        return false;
    QPainter painter(label);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(label->foregroundRole()));
    // The label clips its text to its own rectangle, which the letters fit.
    painter.drawText(QRectF(label->contentsRect()).translated(0, -lift),
                     static_cast<int>(label->alignment()) | Qt::TextDontClip, label->text());
    return true;
}
