#pragma once

#include <QObject>

// Letters a label's own font lacks, Japanese and Chinese above all, come from
// a fallback font with a taller line, which pushes the letters down out of
// labels laid out to their own font's line. Such a line is moved up, by no
// more rows than its letters need and have free above them, so they fit the
// label as they would in its own font. A line in the label's own font is
// left to the label, pixel for pixel.
class LabelBaseline : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
