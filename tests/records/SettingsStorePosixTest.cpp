// Guards that a save the system refuses leaves the settings file and this copy's list as they were.
#include "SettingsStoreFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Refused here by a file size limit, which holds for every user, root too;
// the refusal is tried in a child process that the limit is set for.
TEST_F(RefusedSaveTest, LeavesFileAndListAsTheyWere)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes.size(), bytes.size()};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        copy->list.push_back(Game(10));
        try {
            copy->store.Save({{3, 1, 2}}, copy->list);
            ::_exit(1);
        } catch (const SettingsWriteError &error) {
            if (std::string(error.what()) != "Unable to write to " + path || error.Reason().empty())
                ::_exit(2);
        }
        ::_exit(PointsOf(copy->list) == std::vector{5, 10} ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: written past the limit, 2: wrong message, 3: the list changed";
    EXPECT_EQ(ReadBytes(path), bytes);

    copy->list.push_back(Game(10));
    ExpectNextSaveStoresEveryGame();
}
