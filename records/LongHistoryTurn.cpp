/*
 * A single process-wide flag, guarded by a mutex, makes a reading thread wait while it is set and
 * lets it go on once cleared.
 */
#include "LongHistoryTurn.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

struct Turn {
    std::mutex mutex;
    std::condition_variable opened;
    bool held = false;
};

// Never destroyed: a reading thread may still look at it while statics go.
Turn &HistoryTurn()
{
    static Turn *const turn = new Turn;
    return *turn;
}

}

void HoldLongHistories()
{
    Turn &turn = HistoryTurn();
    const std::lock_guard lock(turn.mutex);
    turn.held = true;
}

void OpenLongHistories()
{
    Turn &turn = HistoryTurn();
    {
        const std::lock_guard lock(turn.mutex);
        turn.held = false;
    }
    turn.opened.notify_all();
}

void AwaitLongHistoryTurn()
{
    Turn &turn = HistoryTurn();
    std::unique_lock lock(turn.mutex);
    // The flag is tested before sleeping too, so a turn opened earlier is not missed.
    turn.opened.wait_for(lock, std::chrono::seconds(1), [&turn] { return !turn.held; });
}
