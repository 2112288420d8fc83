/*
 * Forks one child for each worker and gives each its own pipe, then collects the results in the
 * order the workers were started.
 */
#include "StressWorkers.h"

#include <sys/wait.h>
#include <unistd.h>

std::vector<int> RunStressWorkers(int workers, const StressJob &job, StressWork work)
{
    std::vector<std::pair<pid_t, int>> children; // process, read end of its pipe
    for (int worker = 0; worker < workers; ++worker) {
        int ends[2];
        if (::pipe(ends) != 0)
            break;
        const pid_t child = ::fork();
        if (child < 0) {
            ::close(ends[0]);
            ::close(ends[1]);
            break;
        }
        // The child must end in _exit: going on would take it round the parent's loop, forking
        // workers of its own.
        if (child == 0) {
            ::close(ends[0]);
            const int saved = work(job, worker);
            const bool told = ::write(ends[1], &saved, sizeof saved) == sizeof saved;
            ::_exit(told && saved >= 0 ? 0 : 1);
        }
        ::close(ends[1]);
        children.emplace_back(child, ends[0]);
    }

    // Workers that were not started, because a pipe or fork failed, keep this -1.
    std::vector<int> results(static_cast<std::size_t>(workers), -1);
    for (std::size_t worker = 0; worker < children.size(); ++worker) {
        const auto [child, pipe] = children[worker];
        int saved = -1;
        if (::read(pipe, &saved, sizeof saved) != sizeof saved)
            saved = -1;
        ::close(pipe);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A number counts only if its child also exited with 0; one killed after writing still
        // gives -1.
        results[worker] = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? saved : -1;
    }
    return results;
}

std::optional<int> RunAsStressWorker(int, char **, StressWork)
{
    return std::nullopt;
}
