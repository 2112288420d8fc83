#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

// What every worker of the save stress test is given.
struct StressJob {
    std::string path;
    int records;
    std::chrono::milliseconds timeLeft;
};

// One worker: the number of games it saved, or -1 when it failed.
using StressWork = int (*)(const StressJob &job, int worker);

// Runs the workers at once, each in a process of its own, and gives each
// one's result, -1 for one that failed or never told.
std::vector<int> RunStressWorkers(int workers, const StressJob &job, StressWork work);

// Where a process cannot be forked, each worker is this program started again
// with the job in its arguments; main hands them here first, and ends with the
// exit code this gives when it is such a worker.
std::optional<int> RunAsStressWorker(int argc, char **argv, StressWork work);
