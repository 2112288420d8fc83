#pragma once

#include "Solver.h"

#include <QObject>

#include <functional>
#include <memory>
#include <thread>

// Runs one search at a time on a thread of its own and hands the line back
// on the thread this object lives in. A search cancelled or replaced before
// its line arrives never reports.
class SearchWorker : public QObject {
public:
    using Done = std::function<void(const SolverLine &line)>;

    explicit SearchWorker(QObject *parent = nullptr);
    ~SearchWorker() override;

    SearchWorker(const SearchWorker &) = delete;
    SearchWorker &operator=(const SearchWorker &) = delete;

    // Cancels whatever runs, then starts this search.
    void Start(const SolverBoard &board, const SolverLimits &limits, Done done);

    // Returns once the search thread has ended; its line is dropped.
    void Cancel();

    // How far the running search is, 0..1; 0 when none runs.
    double Progress() const;

    // Every search started over this worker's life, cancelled ones included.
    int Started() const;

private:
    void Finish(unsigned search, const SolverLine &line);

    std::unique_ptr<Solver> solver;
    std::thread thread;
    Done done;
    // Numbers the searches, so that a line posted by a search cancelled since
    // is known for what it is and dropped.
    unsigned current = 0;
    int started = 0;
};
