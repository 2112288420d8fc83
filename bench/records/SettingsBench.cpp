// Loading and saving settings files with many records, against QSettings on the same keys, and the save after a finished game.
#include "SampleRecords.h"
#include "Settings.h"
#include "SettingsStore.h"

#include <QSettings>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Owns a new, uniquely named temporary folder for one benchmark function, so no run meets
// another's files; the destructor deletes it with everything in it.
class BenchFolder {
public:
    BenchFolder()
    {
        // mkdtemp overwrites the six X's in place, so it needs this writable string.
        std::string pattern = (fs::temp_directory_path() / "pelorix-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    // A copy would name the same folder, and the first of the two destroyed would delete it under
    // the other.
    BenchFolder(const BenchFolder &) = delete;
    BenchFolder &operator=(const BenchFolder &) = delete;
    ~BenchFolder() { fs::remove_all(path_); }
    std::string operator/(const char *name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// QSettings keeps parsed files and reads one again only when its time stamp
// or size changed; a new time stamp makes it read the file as we do.
void Touch(const std::string &path)
{
    // Static, so the count runs on through every benchmark in the process and no stamp repeats:
    // the first call sets 1,000,000,001, the next 1,000,000,002. Initializers in braces run left
    // to right, so the access and modification times get the same value.
    static long seconds = 1'000'000'000;
    const timespec times[2] = {{++seconds, 0}, {seconds, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

void LoadSettingsFile(benchmark::State &state)
{
    BenchFolder folder;
    const std::string path = folder / "pelorix.INI";
    // Written once, before the loop, so making the file is not timed.
    SaveSettings(path, BoardSetup{}, SampleRecords(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        LoadedSettings loaded = LoadSettings(path);
        // Keeps the compiler from dropping a load whose result is otherwise unused.
        benchmark::DoNotOptimize(loaded.HighScores.data());
    }
}

// The read at every start: the file in the shape this program writes it,
// streamed through the scan into the list.
void LoadAtStart(benchmark::State &state)
{
    BenchFolder folder;
    const std::string path = folder / "pelorix.INI";
    SaveSettings(path, BoardSetup{}, SampleRecords(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // A new store for each pass, so no state of an earlier load can shorten this one.
        LoadedSettings loaded = SettingsStore(path).Load();
        benchmark::DoNotOptimize(loaded.HighScores.data());
    }
}

void SaveSettingsFile(benchmark::State &state)
{
    BenchFolder folder;
    const std::string path = folder / "pelorix.INI";
    const HighScoreList records = SampleRecords(static_cast<int>(state.range(0)));
    // The file already holds these records when timing starts, so the first timed save meets the
    // same file as the later ones.
    SaveSettings(path, BoardSetup{}, records);
    for (auto _ : state)
        SaveSettings(path, BoardSetup{}, records);
}

void WriteWithQSettings(const QString &path, const HighScoreList &records)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue("BoardSetup/Width", 15);
    ini.setValue("BoardSetup/Height", 15);
    ini.setValue("BoardSetup/Colors", 4);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QString n = QString::number(i);
        ini.setValue("HighScore/Dims_" + n, QString::fromStdString(records[i]->Dims));
        ini.setValue("HighScore/Points_" + n, records[i]->Points);
        ini.setValue("HighScore/BestMove_" + n, records[i]->BestMove);
        ini.setValue("HighScore/Moves_" + n, records[i]->Moves);
        ini.setValue("HighScore/Bonus_" + n, records[i]->Bonus);
    }
    // Ends the list for the reader: with 3 records the keys run from Dims_0 to Dims_2, and Dims_3
    // holds the mark.
    ini.setValue("HighScore/Dims_" + QString::number(records.size()), "???");
    // Writes the pending values to the file now, so the cost falls inside the caller's timing.
    ini.sync();
}

void LoadQSettingsFile(benchmark::State &state)
{
    BenchFolder folder;
    const std::string path = folder / "qsettings.ini";
    const QString qpath = QString::fromStdString(path);
    WriteWithQSettings(qpath, SampleRecords(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        // Without a new stamp every pass after the first would be answered from QSettings' memory.
        // The stamp is set with the clock paused, so only the reading counts.
        Touch(path);
        state.ResumeTiming();
        QSettings ini(qpath, QSettings::IniFormat);
        LoadedSettings loaded;
        loaded.Board = {ini.value("BoardSetup/Width", 15).toInt(), ini.value("BoardSetup/Height", 15).toInt(),
                        ini.value("BoardSetup/Colors", 4).toInt()};
        // No count is stored, so the loop runs until the mark; a missing Dims key reads as the
        // mark too, and ends the list the same way.
        for (int i = 0;; ++i) {
            const QString n = QString::number(i);
            const QString dims = ini.value("HighScore/Dims_" + n, "???").toString();
            if (dims == "???")
                break;
            // Builds the same list of separately allocated records as our own loader returns, so
            // both sides pay for it.
            loaded.HighScores.push_back(std::make_unique<t_HS>(
                t_HS{dims.toStdString(), ini.value("HighScore/Points_" + n, 0).toInt(),
                     ini.value("HighScore/BestMove_" + n, 0).toInt(), ini.value("HighScore/Moves_" + n, 0).toInt(),
                     ini.value("HighScore/Bonus_" + n, 0).toInt()}));
        }
        benchmark::DoNotOptimize(loaded.HighScores.data());
    }
}

void SaveQSettingsFile(benchmark::State &state)
{
    BenchFolder folder;
    const std::string path = folder / "qsettings.ini";
    const QString qpath = QString::fromStdString(path);
    const HighScoreList records = SampleRecords(static_cast<int>(state.range(0)));
    WriteWithQSettings(qpath, records);
    for (auto _ : state) {
        state.PauseTiming();
        // Makes QSettings read the file again before it merges and writes the keys, as a program
        // that had not yet seen the file would.
        Touch(path);
        state.ResumeTiming();
        WriteWithQSettings(qpath, records);
    }
}

// What the player waits for after the boxes of a finished game: one record
// appended and the file saved. The file is the one this copy loaded or last
// saved, unless another copy saved in between.
void SaveAfterFinishedGame(benchmark::State &state, bool anotherCopySaved)
{
    BenchFolder folder;
    const std::string path = folder / "pelorix.INI";
    SaveSettings(path, BoardSetup{}, SampleRecords(static_cast<int>(state.range(0))));
    SettingsStore store(path);
    // Loading through the same store that saves below lets it know the file before the first timed
    // save.
    HighScoreList list = store.Load().HighScores;
    for (auto _ : state) {
        if (anotherCopySaved) {
            state.PauseTiming();
            // Only the time stamp changes, not the contents; that is enough to make the file look
            // saved by someone else.
            Touch(path);
            state.ResumeTiming();
        }
        // The list keeps growing, so later passes save slightly more than the starting count: from
        // 0 games, the 200th pass saves 200.
        list.push_back(std::make_unique<t_HS>(t_HS{"15x15x4", 1000, 90, 40, 3}));
        store.Save({BoardSetup{}}, list);
    }
    // Checked once, after timing, by a full read: 10,000 games and 50 passes must give 10,050. A
    // save that was fast because it lost records is reported as an error.
    if (LoadSettings(path).HighScores.size() != list.size())
        state.SkipWithError("the file does not hold every game");
}

void SaveAfterFinishedGame(benchmark::State &state)
{
    SaveAfterFinishedGame(state, false);
}

void SaveAfterAnotherCopysSave(benchmark::State &state)
{
    SaveAfterFinishedGame(state, true);
}

void HistorySizes(benchmark::internal::Benchmark *bench)
{
    // Real time, because a save may wait on the disk, which processor time leaves out. The 0
    // covers a player's first finished game.
    bench->Arg(0)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void RecordCounts(benchmark::internal::Benchmark *bench)
{
    bench->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

}

BENCHMARK(LoadSettingsFile)->Apply(RecordCounts);
BENCHMARK(LoadAtStart)->Apply(RecordCounts);
BENCHMARK(LoadQSettingsFile)->Apply(RecordCounts);
BENCHMARK(SaveSettingsFile)->Apply(RecordCounts);
BENCHMARK(SaveQSettingsFile)->Apply(RecordCounts);
BENCHMARK(SaveAfterFinishedGame)->Apply(HistorySizes);
BENCHMARK(SaveAfterAnotherCopysSave)->Apply(HistorySizes);
