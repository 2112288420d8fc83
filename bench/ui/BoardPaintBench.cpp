// The main window's costliest work: a full paint of the largest board in a
// full-HD window, on an ordinary screen and on one scaled to 200 %, and one
// pointer movement onto a group that fills the board.
#include "BenchWindow.h"

#include <QApplication>
#include <QImage>
#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// At a ratio above 1 the window is rendered as onto a screen of that ratio:
// into an image of as many more device pixels.
void PaintFullBoard(benchmark::State &state, bool symbols, qreal ratio = 1)
{
    BenchWindow form;
    form->SymbolsItem->setChecked(symbols);
    form->EditWidth->setText("30");
    form->EditHeight->setText("30");
    form->EditColors->setText("6");
    form->ButtonStart->click();
    QImage image(form->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        form->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["cell"] = form->Game.CellSize;
}

void BM_PaintFullBoard(benchmark::State &state)
{
    PaintFullBoard(state, false);
}
BENCHMARK(BM_PaintFullBoard)->Unit(benchmark::kMillisecond);

// The same board with a symbol on each of its 900 balls.
void BM_PaintFullBoardWithSymbols(benchmark::State &state)
{
    PaintFullBoard(state, true);
}
BENCHMARK(BM_PaintFullBoardWithSymbols)->Unit(benchmark::kMillisecond);

// The same two at 200 %: four times the pixels, and no more than four times
// the time.
void BM_PaintFullBoardAtRatio2(benchmark::State &state)
{
    PaintFullBoard(state, false, 2);
}
BENCHMARK(BM_PaintFullBoardAtRatio2)->Unit(benchmark::kMillisecond);

void BM_PaintFullBoardWithSymbolsAtRatio2(benchmark::State &state)
{
    PaintFullBoard(state, true, 2);
}
BENCHMARK(BM_PaintFullBoardWithSymbolsAtRatio2)->Unit(benchmark::kMillisecond);

void BM_PointerOntoWholeBoardGroup(benchmark::State &state)
{
    BenchWindow form;
    GameState &game = form->Game;
    game.BoardWidth = 30;
    game.BoardHeight = 30;
    for (int x = 0; x < 30; ++x)
        for (int y = 0; y < 30; ++y)
            game.Board[x][y] = t_Cell{0, false};
    game.GameOver = false;
    game.CellSize = 30;

    // Two cells of the one group, so every movement recomputes it.
    const QPointF cells[] = {QPointF(145, 25), QPointF(175, 25)};
    int next = 0;
    for (auto _ : state) {
        QMouseEvent move(QEvent::MouseMove, cells[next], cells[next], Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&*form, &move);
        next = 1 - next;
    }
    if (game.TmpPoints != 900 * 899)
        state.SkipWithError("the movement did not value the whole board");
}
BENCHMARK(BM_PointerOntoWholeBoardGroup)->Unit(benchmark::kMicrosecond);

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
