#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

// Counts the nodes of one thread of a search (a node is one move played on a
// search board) and decides when it ends. The node count alone decides while
// the budget lasts, so a thread's line does not depend on how fast it or the
// others run; the cancel is looked at every few nodes and the clock every few
// hundred, often enough to stop well within 50 ms. Every thread of a search
// adds its nodes to the same published count.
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

    // A second reason to end, such as another thread having proved its line.
    void EndAlsoWhen(const std::atomic<bool> &flag) { ended = &flag; }

    // Takes one node; false once the search has to end.
    bool Spend()
    {
        if (stopped || (limit != 0 && used >= limit)) {
            stopped = true;
            return false;
        }
        ++used;
        if ((used & CancelEvery) == 0) {
            published.fetch_add(CancelEvery + 1, std::memory_order_relaxed);
            stopped = cancelled.load(std::memory_order_relaxed) ||
                      (ended != nullptr && ended->load(std::memory_order_relaxed));
            if (!stopped && (used & ClockEvery) == 0)
                stopped = now() >= deadline;
        }
        return !stopped;
    }

    std::uint64_t Used() const { return used; }

private:
    static constexpr std::uint64_t CancelEvery = 15;
    static constexpr std::uint64_t ClockEvery = 255;

    std::uint64_t limit;
    std::uint64_t used = 0;
    bool stopped = false;
    Clock::time_point deadline;
    const std::atomic<bool> &cancelled;
    const std::atomic<bool> *ended = nullptr;
    std::atomic<std::uint64_t> &published;
    const Now &now;
};
