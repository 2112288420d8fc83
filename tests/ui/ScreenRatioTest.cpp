// Guards drawing on scaled screens: board, symbols, cursor, hint and statistics circles at device pixels, the pointer in logical cells, and ratio 1 exactly as before.
#include "BallSymbols.h"
#include "MainWindowFixture.h"
#include "Palette.h"
#include "ScreenRatios.h"

#include <QBackingStore>
#include <QLineEdit>
#include <QScreen>

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

QRgb Opaque(QRgb color)
{
    return color | 0xFF000000u;
}

// The device pixel whose span holds a logical coordinate.
int DevicePixel(double logical, double ratio)
{
    return static_cast<int>(std::floor(logical * ratio));
}

// True when every channel of c lies between those of a and b, give or take
// the rounding of a blend.
bool Between(QRgb c, QRgb a, QRgb b)
{
    const auto inside = [](int value, int one, int other) {
        return value >= std::min(one, other) - 2 && value <= std::max(one, other) + 2;
    };
    return inside(qRed(c), qRed(a), qRed(b)) && inside(qGreen(c), qGreen(a), qGreen(b)) &&
           inside(qBlue(c), qBlue(a), qBlue(b));
}

// What a ball measures at device pixels, found from its pixels alone.
struct BallShape {
    QRect box;     // every pixel of the ball that is not white
    QRgb centre;   // the pixel under the cell's centre
    std::vector<QPoint> blended; // neither white nor the ball's colour
    double cx() const { return box.left() + box.width() / 2.0; }
    double cy() const { return box.top() + box.height() / 2.0; }
    double radius() const { return (box.width() + box.height()) / 4.0; }
};

// The cell's pixels but those its edge runs through, which may belong to a
// neighbour or the frame; the ball must be alone in its cell, with no bar to
// a neighbour.
BallShape MeasureBall(const QImage &image, double ratio, QRect cell, QRgb ball)
{
    BallShape shape;
    const int left = static_cast<int>(std::ceil(cell.left() * ratio));
    const int top = static_cast<int>(std::ceil(cell.top() * ratio));
    const int right = DevicePixel(cell.left() + cell.width(), ratio);
    const int bottom = DevicePixel(cell.top() + cell.height(), ratio);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const QRgb pixel = Opaque(image.pixel(x, y));
            if (pixel == White)
                continue;
            shape.box |= QRect(x, y, 1, 1);
            if (pixel != Opaque(ball))
                shape.blended.emplace_back(x, y);
        }
    shape.centre = Opaque(image.pixel(DevicePixel(cell.left() + cell.width() / 2.0, ratio),
                                      DevicePixel(cell.top() + cell.height() / 2.0, ratio)));
    return shape;
}

// A filled circle drawn at device pixels: its measured diameter is the
// logical one times the ratio, and it has blended pixels in each quarter, all
// on its edge.
void ExpectRoundAtDevicePixels(const BallShape &shape, double ratio, int logicalDiameter, QRgb ball)
{
    EXPECT_EQ(shape.centre, Opaque(ball));
    EXPECT_NEAR(shape.box.width(), ratio * logicalDiameter, 1.0);
    EXPECT_NEAR(shape.box.height(), ratio * logicalDiameter, 1.0);
    int quarters[4] = {};
    for (const QPoint p : shape.blended) {
        const double dx = p.x() + 0.5 - shape.cx();
        const double dy = p.y() + 0.5 - shape.cy();
        ++quarters[(dx < 0 ? 0 : 1) + (dy < 0 ? 0 : 2)];
        ASSERT_NEAR(std::hypot(dx, dy), shape.radius(), 1.0) << "blended pixel off the edge at " << p.x() << "," << p.y();
    }
    for (int q = 0; q < 4; ++q)
        EXPECT_GT(quarters[q], 0) << "no blended edge in quarter " << q;
}

// Lengths of the runs of one colour along a row or column of device pixels.
std::vector<int> Runs(const QImage &image, QPoint from, QPoint step, int count, QRgb color)
{
    std::vector<int> runs;
    int length = 0;
    for (int i = 0; i < count; ++i, from += step) {
        if (Opaque(image.pixel(from)) == Opaque(color)) {
            ++length;
        } else if (length > 0) {
            runs.push_back(length);
            length = 0;
        }
    }
    if (length > 0)
        runs.push_back(length);
    return runs;
}

QImage ReferenceImage(const QString &name)
{
    QImage image(QStringLiteral(":/references/") + name);
    return image.convertToFormat(QImage::Format_RGB32);
}

}

// The main window on the screen of one ratio, before anything is drawn on it.
class ScreenRatioTest : public MainWindowTest {
protected:
    void PutOnScreen(double ratio)
    {
        QScreen *screen = ScreenWithRatio(ratio);
        ASSERT_NE(screen, nullptr) << "no screen of ratio " << ratio;
        form->move(screen->geometry().topLeft() + QPoint(40, 40));
        ShowWindow();
        ASSERT_EQ(form->devicePixelRatioF(), ratio);
    }

    QRect Cell(int col, int row) const
    {
        const int s = form->Game.CellSize;
        return {BoardLeft + col * s, BoardTop + row * s, s, s};
    }

    // The board's frame and everything inside it, at device pixels.
    QImage BoardShot() const
    {
        const QImage image = Shot();
        EXPECT_EQ(image.devicePixelRatio(), form->devicePixelRatioF());
        const int s = form->Game.CellSize;
        const double r = image.devicePixelRatio();
        const QRect board(BoardLeft - 1, BoardTop - 1, form->Game.BoardWidth * s + 2, form->Game.BoardHeight * s + 2);
        return image.copy(QRect(QPoint(DevicePixel(board.left(), r), DevicePixel(board.top(), r)),
                                QPoint(DevicePixel(board.right() + 1, r) - 1, DevicePixel(board.bottom() + 1, r) - 1)));
    }
};

class EachRatioTest : public ScreenRatioTest, public testing::WithParamInterface<double> {
protected:
    void SetUp() override
    {
        ScreenRatioTest::SetUp();
        PutOnScreen(GetParam());
    }
};

// Every tested ratio but the first, 1.
INSTANTIATE_TEST_SUITE_P(Scaled, EachRatioTest, testing::ValuesIn(TestedRatios.begin() + 1, TestedRatios.end()));

TEST_P(EachRatioTest, BallsAreRoundAtDevicePixelsWithWhiteGapsBetween)
{
    const double r = GetParam();
    for (const int s : {12, 25, 31})
        for (const bool ended : {false, true}) {
            SCOPED_TRACE(testing::Message() << "cell " << s << (ended ? ", game over" : ", in play"));
            PutBoard({"ABCD",
                      "C.AB",
                      "DEF."},
                     s);
            form->Game.GameOver = ended;
            const QImage image = Shot();
            ASSERT_EQ(image.size(), (QSizeF(form->size()) * r).toSize());
            for (int col = 0; col < 4; ++col)
                for (int row = 0; row < 3; ++row) {
                    SCOPED_TRACE(testing::Message() << "cell " << col << "," << row);
                    const int color = form->Game.Board[col][row].Color;
                    const QRect cell = Cell(col, row);
                    if (color == EmptyCell) {
                        EXPECT_EQ(MeasureBall(image, r, cell, White).box, QRect()) << "an empty cell is white";
                        continue;
                    }
                    const TColor ball = ended ? BallColorsDim[color] : BallColors[color];
                    ExpectRoundAtDevicePixels(MeasureBall(image, r, cell, Rgb(ball)), r, s - 2, Rgb(ball));
                    const int midY = DevicePixel(cell.top() + s / 2.0, r);
                    const int midX = DevicePixel(cell.left() + s / 2.0, r);
                    if (col < 3) {
                        EXPECT_EQ(PixelAt(image, DevicePixel(cell.left() + s, r), midY), White) << "right of the ball";
                    }
                    if (row < 2) {
                        EXPECT_EQ(PixelAt(image, midX, DevicePixel(cell.top() + s, r)), White) << "below the ball";
                    }
                }
        }
}

TEST_P(EachRatioTest, BarsAndFrameHaveStraightEdgesAndNoSeams)
{
    const double r = GetParam();
    PutBoard({"AAB",
              "BCB"},
             25);
    const int s = 25;
    const QImage image = Shot();
    const QRgb a = Rgb(BallColors[0]);

    // Along the bar from the centre of (0,0) to that of (1,0), across the cell
    // border, every pixel is the ball's colour.
    const int barTop = static_cast<int>(std::ceil((BoardTop + 1) * r));
    const int barBottom = DevicePixel(BoardTop + s - 1, r) - 1;
    const int barLeft = static_cast<int>(std::ceil((BoardLeft + s / 2) * r));
    const int barRight = DevicePixel(BoardLeft + s + s / 2, r) - 1;
    for (int x = barLeft; x <= barRight; ++x)
        for (int y = barTop; y <= barBottom; ++y)
            ASSERT_EQ(PixelAt(image, x, y), a) << x << "," << y;

    // Across the bar at the cell border: the ball's colour between white, with
    // no blended pixel, ratio times the ball's height.
    const QPoint top(DevicePixel(BoardLeft + s, r), static_cast<int>(std::ceil(BoardTop * r)));
    const int rows = DevicePixel(BoardTop + s, r) - top.y();
    for (int i = 0; i < rows; ++i) {
        const QRgb pixel = PixelAt(image, top.x(), top.y() + i);
        ASSERT_TRUE(pixel == a || pixel == White) << "row " << top.y() + i;
    }
    const std::vector<int> runs = Runs(image, top, QPoint(0, 1), rows, a);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0], r * (s - 2), 1.0);

    // The frame is one logical pixel of black, white on both sides, all round.
    const QRect frame(BoardLeft - 1, BoardTop - 1, 3 * s + 2, 2 * s + 2);
    const int midX = DevicePixel(frame.center().x(), r);
    const int midY = DevicePixel(frame.center().y(), r);
    const struct {
        const char *side;
        QPoint from, step;
    } sides[] = {
        {"top", {midX, DevicePixel(frame.top(), r) - 2}, {0, 1}},
        {"bottom", {midX, static_cast<int>(std::ceil((frame.bottom() + 1) * r)) + 1}, {0, -1}},
        {"left", {DevicePixel(frame.left(), r) - 2, midY}, {1, 0}},
        {"right", {static_cast<int>(std::ceil((frame.right() + 1) * r)) + 1, midY}, {-1, 0}},
    };
    for (const auto &side : sides) {
        SCOPED_TRACE(side.side);
        EXPECT_EQ(PixelAt(image, side.from.x(), side.from.y()), White);
        EXPECT_EQ(PixelAt(image, side.from.x() + side.step.x(), side.from.y() + side.step.y()), White);
        const std::vector<int> black = Runs(image, side.from, side.step, 2 + static_cast<int>(std::ceil(r)) + 3, Black);
        ASSERT_EQ(black.size(), 1u);
        EXPECT_NEAR(black[0], r, 1.0);
    }
    // Nothing of the window is left undrawn along the outside of the frame.
    for (int x = DevicePixel(frame.left(), r) - 1; x <= DevicePixel(frame.right() + 1, r); ++x)
        ASSERT_EQ(PixelAt(image, x, DevicePixel(frame.top(), r) - 1), White) << x;
    for (int y = DevicePixel(frame.top(), r) - 1; y <= DevicePixel(frame.bottom() + 1, r); ++y)
        ASSERT_EQ(PixelAt(image, DevicePixel(frame.left(), r) - 1, y), White) << y;
}

TEST_P(EachRatioTest, SymbolsStayCentredAndInTheirInk)
{
    const double r = GetParam();
    const int s = 31;
    form->SymbolsItem->setChecked(true);
    PutBoard({"ABCDEF"}, s);
    QImage plain(form->size(), QImage::Format_RGB32);
    form->render(&plain);
    const QImage scaled = Shot();

    for (int color = 0; color < 6; ++color) {
        SCOPED_TRACE(testing::Message() << "colour " << color);
        const QRgb ball = Rgb(BallColors[color]);
        const QRgb ink = Rgb(SymbolInk(BallColors[color]));
        const QRect cell = Cell(color, 0);

        // The pixels the symbol changed, well inside the ball: each is its
        // ink, the ball's colour or a blend of the two, and some are pure ink.
        struct Symbol {
            QRect box;
            int ink = 0, blended = 0;
            double cx = 0, cy = 0;
        };
        const auto symbolIn = [&](const QImage &image, double ratio) {
            const BallShape shape = MeasureBall(image, ratio, cell, ball);
            Symbol found{QRect(), 0, 0, shape.cx(), shape.cy()};
            for (int y = shape.box.top(); y <= shape.box.bottom(); ++y)
                for (int x = shape.box.left(); x <= shape.box.right(); ++x) {
                    if (std::hypot(x + 0.5 - shape.cx(), y + 0.5 - shape.cy()) > 0.8 * shape.radius())
                        continue;
                    const QRgb pixel = PixelAt(image, x, y);
                    EXPECT_TRUE(Between(pixel, ink, ball)) << "a colour of neither ink nor ball at " << x << "," << y;
                    if (pixel == ball)
                        continue;
                    found.box |= QRect(x, y, 1, 1);
                    ++(pixel == ink ? found.ink : found.blended);
                }
            return found;
        };
        const Symbol plainSymbol = symbolIn(plain, 1.0);
        const Symbol symbol = symbolIn(scaled, r);
        if (SymbolOf(color) == BallSymbol::None) {
            EXPECT_TRUE(symbol.box.isNull());
            continue;
        }
        ASSERT_FALSE(symbol.box.isNull());
        EXPECT_GT(symbol.ink, 0);
        EXPECT_NEAR(symbol.box.left() + symbol.box.width() / 2.0, symbol.cx, 1.0);
        EXPECT_NEAR(symbol.box.top() + symbol.box.height() / 2.0, symbol.cy, 1.0);
        EXPECT_NEAR(symbol.box.width(), r * plainSymbol.box.width(), 1.0);
        EXPECT_NEAR(symbol.box.height(), r * plainSymbol.box.height(), 1.0);
        if (SymbolOf(color) != BallSymbol::Plus) {
            EXPECT_GT(symbol.blended, 0) << "a round or slanted symbol has antialiased edges";
        }
    }
}

TEST_P(EachRatioTest, HintOutlineAndCursorKeepTheirWidthsAtDevicePixels)
{
    const double r = GetParam();
    const int s = 25;
    PutBoard({"AB",
              "AB"},
             s);
    form->ShowHint(0, 0);
    form->KeyboardItem->setChecked(true);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->setFocus();
    ASSERT_TRUE(form->hasFocus());
    form->BoardKeys.HandleKey(Qt::Key_Right, Qt::NoModifier);
    ASSERT_EQ(form->BoardKeys.Col(), 1);
    const QImage image = Shot();

    // The hint's line between the columns is two logical pixels of black,
    // in the gap between the balls.
    const int midY = DevicePixel(BoardTop + s / 2.0, r);
    const QPoint from(DevicePixel(BoardLeft + s / 2.0, r), midY);
    const std::vector<int> line = Runs(image, from, QPoint(1, 0), DevicePixel(s, r), Black);
    ASSERT_EQ(line.size(), 1u);
    EXPECT_NEAR(line[0], 2 * r, 1.0);
    EXPECT_EQ(PixelAt(image, from.x(), from.y()), Rgb(BallColors[0]));

    // The cursor in cell (1,0): a black ring, then a white one, each of its
    // logical thickness times the ratio, then the ball.
    const int thickness = std::max(1, s / 12);
    const QPoint inner(DevicePixel(BoardLeft + s + thickness * 2 + 1, r), DevicePixel(BoardTop + s / 2.0 + 1, r));
    const std::vector<int> ringBlack = Runs(image, inner, QPoint(-1, 0), DevicePixel(thickness * 2 + 1, r), Black);
    const std::vector<int> ringWhite = Runs(image, inner, QPoint(-1, 0), DevicePixel(thickness * 2 + 1, r), White);
    ASSERT_EQ(ringBlack.size(), 1u);
    ASSERT_EQ(ringWhite.size(), 1u);
    EXPECT_NEAR(ringBlack[0], r * thickness, 1.0);
    EXPECT_NEAR(ringWhite[0], r * thickness, 1.0);
    EXPECT_EQ(PixelAt(image, DevicePixel(BoardLeft + s * 1.5, r), midY), Rgb(BallColors[1]));
}

TEST_P(EachRatioTest, StatisticsCirclesAreRoundAtDevicePixels)
{
    const double r = GetParam();
    TFormStats stats(form->Game);
    QScreen *screen = ScreenWithRatio(r);
    stats.move(screen->geometry().topLeft() + QPoint(700, 40));
    stats.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stats));
    ASSERT_EQ(stats.devicePixelRatioF(), r);
    const QImage image = stats.grab().toImage();

    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(testing::Message() << "circle " << i);
        const QRgb ball = Rgb(BallColors[static_cast<std::size_t>(i)]);
        // The circle's box with a pixel round it, as a ball has in its cell.
        const QRect box(9, 9 + 20 * i, 19, 19);
        const BallShape shape = MeasureBall(image, r, box, ball);
        EXPECT_EQ(shape.centre, ball);
        EXPECT_NEAR(shape.box.width(), 17 * r, 1.0);
        EXPECT_NEAR(shape.box.height(), 17 * r, 1.0);
        // Black at both ends of the middle row: the one-pixel outline.
        const int y = DevicePixel(box.top() + 9.5, r);
        for (const int x : {shape.box.left(), shape.box.right()})
            EXPECT_LE(std::max({qRed(image.pixel(x, y)), qGreen(image.pixel(x, y)), qBlue(image.pixel(x, y))}), 0x40)
                << x << "," << y;
        // Antialiased at device pixels: the blends lie on the outline's outer
        // edge or on its inner one, a logical pixel further in, all round.
        int quarters[4] = {};
        for (const QPoint p : shape.blended) {
            if (PixelAt(image, p.x(), p.y()) == Black)
                continue;
            const double dx = p.x() + 0.5 - shape.cx();
            const double dy = p.y() + 0.5 - shape.cy();
            const double d = std::hypot(dx, dy);
            ASSERT_TRUE(std::abs(d - shape.radius()) <= 1.0 || std::abs(d - (shape.radius() - r)) <= 1.0)
                << "blend off the outline's edges at " << p.x() << "," << p.y();
            ++quarters[(dx < 0 ? 0 : 1) + (dy < 0 ? 0 : 2)];
        }
        for (int q = 0; q < 4; ++q)
            EXPECT_GT(quarters[q], 0) << "no blended edge in quarter " << q;
    }
}

TEST_P(EachRatioTest, PointerStillFindsCellsInLogicalPixels)
{
    const int s = 25;
    PutBoard({"AAB",
              "ABB"},
             s);
    const struct {
        QPoint at;
        int col, row;
    } cases[] = {
        {{BoardLeft, BoardTop}, 0, 0},
        {{BoardLeft + s - 1, BoardTop + s - 1}, 0, 0},
        {{BoardLeft + s, BoardTop + s - 1}, 1, 0},
        {{BoardLeft + 2 * s, BoardTop + s}, 2, 1},
        {{BoardLeft + 3 * s - 1, BoardTop + 2 * s - 1}, 2, 1},
    };
    for (const auto &c : cases) {
        QTest::mouseMove(form.get(), c.at);
        EXPECT_EQ(form->EditPos->text(), QStringLiteral("X:%1 Y:%2").arg(c.col).arg(c.row))
            << c.at.x() << "," << c.at.y();
    }
}

TEST_F(ScreenRatioTest, RatioOneDrawsTheBoardExactlyAsBefore)
{
    PutOnScreen(1.0);
    form->SymbolsItem->setChecked(true);
    PutBoard({"AABCDE",
              "FABCCE",
              "FF.DEE",
              "ABCDEF"},
             25);
    form->KeyboardItem->setChecked(true);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->setFocus();
    form->BoardKeys.HandleKey(Qt::Key_Right, Qt::NoModifier);
    form->ShowHint(2, 0);
    EXPECT_EQ(BoardShot(), ReferenceImage(QStringLiteral("board-in-play.png")));

    form->Game.GameOver = true;
    form->ShowHint(-1, -1);
    form->EditWidth->setFocus();
    EXPECT_EQ(BoardShot(), ReferenceImage(QStringLiteral("board-ended.png")));
}

TEST_F(ScreenRatioTest, MovingToAScreenOfAnotherRatioRedrawsAtItAtOnce)
{
    PutOnScreen(1.0);
    PutBoard({"ABC"}, 25);
    const QImage before = BoardShot();

    // What the window shows is its backing store; nothing here asks for a
    // paint, so the move alone has to bring the new drawing.
    const auto shown = [this]() -> std::optional<QImage> {
        QPaintDevice *device = form->backingStore()->paintDevice();
        if (device == nullptr || device->devType() != QInternal::Image)
            return std::nullopt;
        return static_cast<QImage *>(device)->copy();
    };
    for (const double ratio : {2.0, 1.0}) {
        SCOPED_TRACE(testing::Message() << "to ratio " << ratio);
        form->move(ScreenWithRatio(ratio)->geometry().topLeft() + QPoint(40, 40));
        std::optional<QImage> image;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (image = shown()) && image->devicePixelRatio() == ratio; }));
        ASSERT_EQ(form->devicePixelRatioF(), ratio);
        const int s = form->Game.CellSize;
        for (int col = 0; col < 3; ++col) {
            const QRgb ball = Rgb(BallColors[static_cast<std::size_t>(col)]);
            const BallShape shape = MeasureBall(*image, ratio, Cell(col, 0), ball);
            if (ratio == 1.0) {
                EXPECT_TRUE(shape.blended.empty()) << "column " << col;
            } else {
                ExpectRoundAtDevicePixels(shape, ratio, s - 2, ball);
            }
        }
    }
    ASSERT_EQ(form->Game.CellSize, 25);
    EXPECT_EQ(BoardShot(), before) << "back at ratio 1, exactly as before the move";
}
