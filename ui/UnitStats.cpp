#include "UnitStats.h"

#include "BallSymbols.h"
#include "BoardWords.h"
#include "Canvas.h"
#include "CompanionWindow.h"
#include "GameState.h"
#include "Palette.h"
#include "PlayerOptions.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>

TFormStats *FormStats = nullptr;

namespace {

constexpr int ClientWidth = 120;
constexpr int ClientHeight = 136;

constexpr int LabelLeft = 30;
constexpr int LabelTop = 12;
constexpr int LabelWidth = 56;
constexpr int LabelHeight = 13;
constexpr int RowPitch = 20;

// Circle of row i: corners (10, 20i + 10) and (27, 20i + 27), a 17-pixel
// ball whose top is two pixels above its label's.
constexpr int CircleLeft = 10;
constexpr int CircleTop = 10;
constexpr int CircleSize = 17;

QLabel *MakeLabel(QWidget &parent, int row)
{
    auto *label = new QLabel(QStringLiteral("LabelColor0"), &parent);
    label->setObjectName(QStringLiteral("LabelColor%1").arg(row));
    label->setGeometry(LabelLeft, LabelTop + RowPitch * row, LabelWidth, LabelHeight);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}

TFormStats::TFormStats(const GameState &g, const PlayerOptions *o)
    : LabelColor0(MakeLabel(*this, 0)), LabelColor1(MakeLabel(*this, 1)), LabelColor2(MakeLabel(*this, 2)),
      LabelColor3(MakeLabel(*this, 3)), LabelColor4(MakeLabel(*this, 4)), LabelColor5(MakeLabel(*this, 5)),
      game(g), options(o)
{
    SetUpCompanion(*this, tr("Statystyki"), ClientWidth, ClientHeight);
}

std::array<QLabel *, 6> TFormStats::Labels() const
{
    return {LabelColor0, LabelColor1, LabelColor2, LabelColor3, LabelColor4, LabelColor5};
}

void TFormStats::paintEvent(QPaintEvent *)
{
    FormPaint();
}

void TFormStats::FormPaint()
{
    QPainter painter(this);
    TCanvas canvas(painter);
    std::array<int, BallColors.size()> count{};
    for (std::size_t i = 0; i < BallColors.size(); ++i) {
        const int top = CircleTop + RowPitch * static_cast<int>(i);
        canvas.BrushColor = BallColors[i];
        canvas.Ellipse(CircleLeft, top, CircleLeft + CircleSize, top + CircleSize);
        if (options != nullptr && options->Symbols)
            DrawBallSymbol(canvas, static_cast<int>(i), BallColors[i], CircleLeft, top, CircleSize);
    }

    for (int x = 0; x < game.BoardWidth; ++x)
        for (int y = 0; y < game.BoardHeight; ++y) {
            const int color = game.Board[x][y].Color;
            if (color >= 0 && color < static_cast<int>(count.size()))
                ++count[static_cast<std::size_t>(color)];
        }

    // A label changed here repaints itself, and the window beneath it, once
    // more; the second pass finds the same counts and changes nothing.
    const auto labels = Labels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        labels[i]->setText(QString::number(count[i]));
        // Heard as a line of colour and count, the circle beside it being no word.
        if (QAccessible::isActive())
            labels[i]->setAccessibleName(BoardWords::ColorCount(static_cast<int>(i), count[i]));
    }
}
