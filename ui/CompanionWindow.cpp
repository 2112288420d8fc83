#include "CompanionWindow.h"

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QWidget>
#include <algorithm>

namespace {

// Set on a companion at its first showing; from then on the player decides
// where it stands.
constexpr char PlacedProperty[] = "pelorixPlaced";

}

void SetUpCompanion(QWidget &window, const QString &caption, int clientWidth, int clientHeight)
{
    window.setWindowFlags(Qt::Tool);
    window.setWindowTitle(caption);
    window.setFixedSize(clientWidth, clientHeight);
    // Without a parent a tool window already stays out of the last-window
    // count; saying so keeps it that way whatever the frame becomes.
    window.setAttribute(Qt::WA_QuitOnClose, false);
    window.setAttribute(Qt::WA_DeleteOnClose, false);

    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    window.setFont(font);
}

void ShowCompanion(QWidget &window, const QWidget &owner)
{
    if (!window.property(PlacedProperty).toBool()) {
        // Frame sizes, not client sizes, so the frames' centres meet. Before
        // the first showing a window's frame is not known yet; its client
        // size stands in.
        const QRect ownerFrame = owner.frameGeometry();
        const QSize size = window.frameGeometry().size();
        const int left = ownerFrame.left() + (ownerFrame.width() - size.width()) / 2;
        const int top = ownerFrame.top() + (ownerFrame.height() - size.height()) / 2;
        window.move(std::max(left, 0), std::max(top, 0));
        window.setProperty(PlacedProperty, true);
    }
    window.show();
    window.raise();
    window.activateWindow();
}
