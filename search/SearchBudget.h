#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

// Counts the nodes of one search (a node is one move played on a search
// board) and decides when it ends. The node count alone decides while the
// budget lasts; the clock and a cancel are looked at every few hundred nodes,
// often enough to stop well within 50 ms.
class SearchBudget {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;

    // nodes == 0: no node limit, the clock alone ends the search. The clock
    // is read through now, which has to outlive the budget.
    SearchBudget(std::uint64_t nodes, Clock::time_point deadline, const std::atomic<bool> &cancelled,
                 std::atomic<std::uint64_t> &published, const Now &now)
        : limit(nodes), deadline(deadline), cancelled(cancelled), published(published), now(now)
    {
    }

    // Takes one node; false once the search has to end.
    bool Spend()
    {
        if (stopped || (limit != 0 && used >= limit)) {
            stopped = true;
            return false;
        }
        ++used;
        if ((used & CheckEvery) == 0) {
            published.store(used, std::memory_order_relaxed);
            stopped = cancelled.load(std::memory_order_relaxed) || now() >= deadline;
        }
        return !stopped;
    }

    std::uint64_t Used() const { return used; }

private:
    static constexpr std::uint64_t CheckEvery = 255;

    std::uint64_t limit;
    std::uint64_t used = 0;
    bool stopped = false;
    Clock::time_point deadline;
    const std::atomic<bool> &cancelled;
    std::atomic<std::uint64_t> &published;
    const Now &now;
};
