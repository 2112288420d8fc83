#include "SearchWorker.h"

#include <QMetaObject>

SearchWorker::SearchWorker(QObject *parent) : QObject(parent)
{
}

SearchWorker::~SearchWorker()
{
    Cancel();
}

void SearchWorker::Start(const SolverBoard &board, const SolverLimits &searchLimits, Done whenDone)
{
    Cancel();
    solver = std::make_unique<Solver>(board);
    done = std::move(whenDone);
    ++started;
    const unsigned search = ++current;
    Solver *running = solver.get();
    thread = std::thread([this, running, search, searchLimits] {
        const SolverLine line = running->Run(searchLimits);
        // Queued to this object: should it be destroyed first, Qt discards the
        // call along with it, and the destructor has joined this thread by then.
        QMetaObject::invokeMethod(
            this, [this, search, line] { Finish(search, line); }, Qt::QueuedConnection);
    });
}

void SearchWorker::Cancel()
{
    ++current;
    if (solver)
        solver->Cancel();
    if (thread.joinable())
        thread.join();
    solver.reset();
    done = nullptr;
}

double SearchWorker::Progress() const
{
    return solver ? solver->Progress() : 0.0;
}

int SearchWorker::Started() const
{
    return started;
}

void SearchWorker::Finish(unsigned search, const SolverLine &line)
{
    if (search != current)
        return;
    thread.join();
    solver.reset();
    // Taken out first: the callback may well start the next search.
    Done whenDone = std::move(done);
    done = nullptr;
    whenDone(line);
}
