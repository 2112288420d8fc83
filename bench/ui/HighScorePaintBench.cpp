// The records window's paint over a long history: 100,000 games, half of them
// on the layout being listed, painted unchanged and right after a new game.
#include "GameState.h"
#include "HighScore.h"
#include "UnitHighScore.h"

#include <QCoreApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr int HistorySize = 100000;

// Every other game on the listed 15x15x4; scores scattered so the sort has
// real work to do.
HighScoreList History()
{
    const std::array<std::string, 4> others{"10x10x3", "20x20x5", "30x30x6", "15X15x4"};
    HighScoreList history;
    history.reserve(HistorySize);
    std::uint32_t state = 12345;
    for (int i = 0; i < HistorySize; ++i) {
        state = state * 1664525u + 1013904223u;
        const int points = static_cast<int>(state >> 12) % 20000;
        const std::string dims = i % 2 == 0 ? "15x15x4" : others[static_cast<std::size_t>(i / 2) % others.size()];
        history.push_back(std::make_unique<t_HS>(t_HS{dims, points, points / 10, i % 97, i % 13}));
    }
    return history;
}

class BenchWindow {
public:
    BenchWindow() : history(History()), form(game, history)
    {
        form.show();
        QCoreApplication::processEvents();
    }

    void Paint()
    {
        form.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }

    GameState game{1};
    HighScoreList history;
    TFormHighScore form;
    QImage image{306, 226, QImage::Format_RGB32};
};

void BM_PaintRecordsWindow(benchmark::State &state)
{
    BenchWindow window;
    for (auto _ : state)
        window.Paint();
    if (window.form.RowCount() != HistorySize / 2 + 2)
        state.SkipWithError("the listing does not hold the layout's games");
}
BENCHMARK(BM_PaintRecordsWindow)->Unit(benchmark::kMillisecond);

// Each paint finds one more game of the layout, so the listing is rebuilt.
void BM_PaintRecordsWindowAfterNewGame(benchmark::State &state)
{
    BenchWindow window;
    int points = 0;
    for (auto _ : state) {
        window.history.push_back(std::make_unique<t_HS>(t_HS{"15x15x4", ++points % 20000, 0, 1, 0}));
        window.Paint();
    }
    if (window.form.RowCount() != HistorySize / 2 + 2 + points)
        state.SkipWithError("the new games were not listed");
}
BENCHMARK(BM_PaintRecordsWindowAfterNewGame)->Unit(benchmark::kMillisecond);

}
