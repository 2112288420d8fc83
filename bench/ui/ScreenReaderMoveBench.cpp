// A move on the largest board while a screen reader listens, against the same
// move with no one listening: the game's own time per move, and how many of
// the 900 cells it renames for the listener.
#include "BenchWindow.h"
#include "BoardAccessible.h"
#include "BoardGeometry.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

int renamed = 0;
int told = 0;

// Stands in for the accessibility bridge: takes every event as it comes.
void Listener(QAccessibleEvent *event)
{
    ++told;
    if (event->type() == QAccessible::NameChanged)
        ++renamed;
}

void SetListening(bool on)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(on);
    QAccessible::installUpdateHandler(on ? Listener : nullptr);
}

// A 30 x 30 board in six colours with the largest group's first cell found,
// so each round removes it and takes it back.
void MoveAndUndo(benchmark::State &state, bool listening)
{
    BoardAccessible::Install();
    SetListening(listening);
    {
        BenchWindow form;
        form->EditWidth->setText("30");
        form->EditHeight->setText("30");
        form->EditColors->setText("6");
        form->ButtonStart->click();
        form->ScreenReaderRunning(true);
        form->setFocus();

        int bestCol = 0, bestRow = 0, best = 0;
        for (int col = 0; col < 30; ++col)
            for (int row = 0; row < 30; ++row) {
                form->Game.CurX = form->Game.CurY = -1;
                form->Game.OnPointerMove(BoardLeft + col * form->Game.CellSize, BoardTop + row * form->Game.CellSize);
                if (form->Game.TmpPoints > best) {
                    best = form->Game.TmpPoints;
                    bestCol = col;
                    bestRow = row;
                }
            }
        if (listening) {
            // A reader that has gone over the whole board knows every cell.
            QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&*form);
            QAccessibleInterface *board = window->child(window->childCount() - 1);
            for (int i = 0; i < board->childCount(); ++i)
                benchmark::DoNotOptimize(board->child(i)->text(QAccessible::Name));
        }
        renamed = told = 0;
        int moved = 0;
        for (auto _ : state) {
            form->PressCell(bestCol, bestRow);
            moved += form->Game.Moves;
            form->Cofnij1->trigger();
        }
        if (moved != state.iterations() || form->Game.Moves != 0)
            state.SkipWithError("the group was not removed and taken back every round");
        // A round is two moves: the removal and its undo.
        state.counters["renamed_per_move"] = benchmark::Counter(renamed / 2.0, benchmark::Counter::kAvgIterations);
        state.counters["events_per_move"] = benchmark::Counter(told / 2.0, benchmark::Counter::kAvgIterations);
        state.counters["group"] = (1 + std::sqrt(1 + 4.0 * best)) / 2;
    }
    SetListening(false);
}

void BM_MoveAndUndoUnheard(benchmark::State &state)
{
    MoveAndUndo(state, false);
}
BENCHMARK(BM_MoveAndUndoUnheard)->Unit(benchmark::kMillisecond);

void BM_MoveAndUndoWithScreenReader(benchmark::State &state)
{
    MoveAndUndo(state, true);
}
BENCHMARK(BM_MoveAndUndoWithScreenReader)->Unit(benchmark::kMillisecond);

}
