#include "screen/linux/signals.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

// Ctrl-\ ends the game by its signal, as a shell expects; the game's memory
// goes to a core file only where cores are allowed, and with a core limit of
// zero not even to a crash collector the system pipes cores to.
TEST(Signals, QuitLeavesNoCoreWhereCoresAreNotAllowed) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit core{};
        getrlimit(RLIMIT_CORE, &core);
        core.rlim_cur = 0;
        setrlimit(RLIMIT_CORE, &core);
        if (chdir(::testing::TempDir().c_str()) != 0) {
            _exit(3);
        }
        signals::install();
        raise(SIGQUIT);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGQUIT);
    EXPECT_FALSE(WCOREDUMP(status));
}

}  // namespace
