#include "BallSymbols.h"

#include "Palette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Indexed by ball colour: blue, green, red, orange, purple, teal. Red and
// green, the pair most often confused, get the two most different shapes.
constexpr std::array<BallSymbol, 6> Symbols{BallSymbol::None, BallSymbol::Ring,     BallSymbol::Cross,
                                            BallSymbol::Dot,  BallSymbol::Triangle, BallSymbol::Plus};

// Every ball of a paint asks for its ink, so the sRGB curve is worked out
// once per channel value rather than with three powers per ball.
const std::array<double, 256> &LinearChannels()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            const double c = static_cast<double>(i) / 255.0;
            values[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

double Linear(unsigned channel)
{
    return LinearChannels()[channel];
}

double RelativeLuminance(TColor color)
{
    return 0.2126 * Linear(color & 0xFF) + 0.7152 * Linear((color >> 8) & 0xFF) +
           0.0722 * Linear((color >> 16) & 0xFF);
}

// The symbol's square and stroke inside a ball box. The square keeps the
// box's parity, so it sits exactly in the middle; a stroke keeps the square's
// parity for the same reason.
struct SymbolBox {
    int left, top, size, stroke;
};

SymbolBox BoxFor(int left, int top, int size)
{
    int inner = size * 11 / 20;
    if ((size - inner) % 2 != 0)
        ++inner;
    const int offset = (size - inner) / 2;
    return {left + offset, top + offset, inner, std::max(1, (inner + 3) / 7)};
}

int SameParity(int length, int within)
{
    return (within - length) % 2 == 0 ? length : length + 1;
}

class Ink {
public:
    Ink(TCanvas &canvas, TColor ink, TColor ball) :
        canvas(canvas), ink(ink), ball(ball), savedBrush(canvas.BrushColor), savedPen(canvas.PenColor)
    {
    }
    ~Ink()
    {
        canvas.BrushColor = savedBrush;
        canvas.PenColor = savedPen;
    }
    Ink(const Ink &) = delete;
    Ink &operator=(const Ink &) = delete;

    void Block(int x, int y, int width, int height, bool erase = false)
    {
        Use(erase);
        canvas.Rectangle(x, y, x + width, y + height);
    }
    void Disc(int x, int y, int size, bool erase = false)
    {
        Use(erase);
        canvas.Ellipse(x, y, x + size, y + size);
    }
    void Triangle(const SymbolBox &box)
    {
        Use(false);
        canvas.Triangle(box.left, box.top, box.size);
    }
    void Bar(const SymbolBox &box, int width, bool rising)
    {
        Use(false);
        canvas.DiagonalBar(box.left, box.top, box.size, width, rising);
    }

private:
    void Use(bool erase)
    {
        canvas.BrushColor = erase ? ball : ink;
        canvas.PenColor = canvas.BrushColor;
    }

    TCanvas &canvas;
    TColor ink, ball, savedBrush, savedPen;
};

void DrawSymbol(TCanvas &canvas, BallSymbol symbol, const SymbolBox &box, TColor ball)
{
    Ink ink(canvas, SymbolInk(ball), ball);
    switch (symbol) {
    case BallSymbol::Ring: {
        ink.Disc(box.left, box.top, box.size);
        const int hole = box.size - 2 * box.stroke;
        ink.Disc(box.left + box.stroke, box.top + box.stroke, hole, true);
        break;
    }
    case BallSymbol::Dot: {
        const int dot = SameParity(box.size - 2 * std::max(1, box.size / 4), box.size);
        const int offset = (box.size - dot) / 2;
        ink.Disc(box.left + offset, box.top + offset, dot);
        break;
    }
    case BallSymbol::Plus: {
        const int bar = SameParity(box.stroke, box.size);
        const int offset = (box.size - bar) / 2;
        ink.Block(box.left, box.top + offset, box.size, bar);
        ink.Block(box.left + offset, box.top, bar, box.size);
        break;
    }
    case BallSymbol::Cross: {
        const int bar = std::min(box.stroke + 1, box.size);
        ink.Bar(box, bar, false);
        ink.Bar(box, bar, true);
        break;
    }
    case BallSymbol::Triangle:
        ink.Triangle(box);
        break;
    case BallSymbol::None:
        break;
    }
}

}

BallSymbol SymbolOf(int color)
{
    if (color < 0 || color >= static_cast<int>(Symbols.size()))
        return BallSymbol::None;
    return Symbols[static_cast<std::size_t>(color)];
}

TColor SymbolInk(TColor ball)
{
    // Contrast ratios (L + 0.05) / 0.05 against black and 1.05 / (L + 0.05)
    // against white, compared without dividing.
    const double shifted = RelativeLuminance(ball) + 0.05;
    return shifted * shifted > 1.05 * 0.05 ? ColorBlack : ColorWhite;
}

void DrawBallSymbol(TCanvas &canvas, int color, TColor ball, int left, int top, int size)
{
    const BallSymbol symbol = SymbolOf(color);
    const SymbolBox box = BoxFor(left, top, size);
    if (symbol == BallSymbol::None || box.size < 3)
        return;
    // The symbol's square lies well inside the ball, so it is all the ball's
    // colour beneath.
    canvas.Stamp(static_cast<int>(symbol), ball, box.left, box.top, box.size,
                 [&](TCanvas &on) { DrawSymbol(on, symbol, box, ball); });
}
