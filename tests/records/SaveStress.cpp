// Guards saving from several processes at once: every game each of them saved is in the file exactly once, and the file reads cleanly.
// Usage: records_save_stress [WORKERS RECORDS SECONDS]; exits 0 when nothing was lost.
#include "SettingsScan.h"
#include "SettingsStore.h"
#include "StressWorkers.h"
#include "TempFolder.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

std::string WorkerDims(int worker)
{
    return "w" + std::to_string(worker);
}

// One copy of the program finishing game after game. Every few games it is
// started afresh, as a player starts the program again. Gives the number of
// games saved; stops early when its time is up.
int Work(const StressJob &job, int worker)
{
    const std::string &path = job.path;
    const int records = job.records;
    const auto deadline = std::chrono::steady_clock::now() + job.timeLeft;
    std::unique_ptr<SettingsStore> store;
    HighScoreList list;
    int saved = 0;
    for (int game = 0; game < records && std::chrono::steady_clock::now() < deadline; ++game) {
        if (game % 7 == 0) {
            // Waits for the lock as long as the test runs: here every save
            // is under the lock, and a save held up by a busy disk must not
            // pass for a stuck copy. Going ahead without it is the lock
            // test's business.
            store = std::make_unique<SettingsStore>(path, job.timeLeft);
            list = store->Load().HighScores;
        }
        list.push_back(std::make_unique<t_HS>(t_HS{WorkerDims(worker), game, worker, game, 0}));
        try {
            store->Save({{worker, game % 30 + 1, 3}}, list);
        } catch (const SettingsWriteError &error) {
            std::fprintf(stderr, "worker %d: %s (%s)\n", worker, error.what(), error.Reason().c_str());
            return -1;
        }
        saved = game + 1;
        int own = 0;
        for (const auto &record : list)
            own += record->Dims == WorkerDims(worker);
        if (own != saved) {
            std::fprintf(stderr, "worker %d: its list holds %d of its %d games\n", worker, own, saved);
            return -1;
        }
    }
    return saved;
}

}

int main(int argc, char **argv)
{
    if (const auto code = RunAsStressWorker(argc, argv, Work))
        return *code;
    const int workers = argc > 1 ? std::atoi(argv[1]) : 6;
    const int records = argc > 2 ? std::atoi(argv[2]) : 40;
    const std::chrono::milliseconds time = std::chrono::seconds(argc > 3 ? std::atoi(argv[3]) : 20);

    TempFolder folder;
    const std::string path = folder / "pelorix.INI";
    const std::vector<int> results = RunStressWorkers(workers, {path, records, time}, Work);

    bool failed = false;
    std::map<std::string, int> savedBy;
    for (std::size_t worker = 0; worker < results.size(); ++worker) {
        if (results[worker] < 0) {
            std::fprintf(stderr, "worker %zu failed\n", worker);
            failed = true;
        }
        savedBy[WorkerDims(static_cast<int>(worker))] = results[worker];
    }

    const std::string text = ReadBytes(path);
    std::vector<RecordView> views;
    const std::vector<SaverKey> keys = SaverValues{}.Keys();
    if (!ScanSettings(text, keys, views).Spliceable(keys)) {
        std::fprintf(stderr, "the file is not in the shape this program writes:\n%s\n", text.c_str());
        return 1;
    }
    // Each worker's games in the order it saved them, each once.
    std::map<std::string, int> next;
    for (const RecordView &record : views) {
        const std::string dims(record.Dims);
        if (record.Points != next[dims]++) {
            std::fprintf(stderr, "%s: game %d where %d was due\n", dims.c_str(), record.Points, next[dims] - 1);
            failed = true;
        }
    }
    int total = 0;
    for (const auto &[dims, saved] : savedBy) {
        total += saved;
        if (next[dims] != saved) {
            std::fprintf(stderr, "%s saved %d games, the file holds %d\n", dims.c_str(), saved, next[dims]);
            failed = true;
        }
    }
    if (LoadSettings(path).HighScores.size() != views.size())
        failed = true;
    std::printf("%d processes saved %d games in all; the file holds %zu\n", workers, total, views.size());
    return failed ? 1 : 0;
}
