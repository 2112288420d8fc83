// What the player waits for at the two ends of a run with a long history:
// from the start of the program to the main window on screen, and from the
// close request to the end of the program, as main() builds and tears down
// the four windows. Qt's own start-up is the same for every history, so it
// stays outside.
#include "CompanionWindows.h"
#include "MessageBoxes.h"
#include "SampleRecords.h"
#include "Settings.h"
#include "UnitMain.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class SilentBoxes : public MessageBoxes {
public:
    void Info(const std::string &, const std::string &) override {}
    bool AskYesNo(const std::string &, const std::string &) override { return true; }
    void Error(const std::string &, const std::string &text) override { errors.push_back(text); }
    std::vector<std::string> errors;
};

// The windows of one run, made and shown the way main() does it: the
// companions once the main window has been painted.
class Run {
public:
    Run(SilentBoxes &boxes, const std::string &path)
    {
        formMain = std::make_unique<TFormMain>(boxes, path, 1);
        FormMain = formMain.get();
        companions = std::make_unique<CompanionWindows>(*FormMain);
        FormMain->show();
        // The paint, then the companions built behind it.
        while (!companions->Built())
            QCoreApplication::processEvents();
    }
    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;

    ~Run()
    {
        FormMain->close();
        QCoreApplication::processEvents();
        companions.reset();
        formMain.reset();
    }

private:
    std::unique_ptr<TFormMain> formMain;
    std::unique_ptr<CompanionWindows> companions;
};

class HistoryFile {
public:
    explicit HistoryFile(int records) : path(folder.filePath("bench.INI").toStdString())
    {
        SaveSettings(path, BoardSetup{}, SampleRecords(records));
    }
    QTemporaryDir folder;
    std::string path;
};

void BM_LaunchToWindowShown(benchmark::State &state)
{
    HistoryFile file(static_cast<int>(state.range(0)));
    SilentBoxes boxes;
    for (auto _ : state) {
        auto run = std::make_unique<Run>(boxes, file.path);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    if (!boxes.errors.empty())
        state.SkipWithError(boxes.errors.front().c_str());
}

void BM_CloseRequestToExit(benchmark::State &state)
{
    HistoryFile file(static_cast<int>(state.range(0)));
    SilentBoxes boxes;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<Run>(boxes, file.path);
        state.ResumeTiming();
        run.reset();
    }
    if (!boxes.errors.empty())
        state.SkipWithError(boxes.errors.front().c_str());
}

void HistorySizes(benchmark::internal::Benchmark *bench)
{
    bench->Arg(0)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}

BENCHMARK(BM_LaunchToWindowShown)->Apply(HistorySizes);
BENCHMARK(BM_CloseRequestToExit)->Apply(HistorySizes);
