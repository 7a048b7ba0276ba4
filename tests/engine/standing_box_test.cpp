// While a message box stands: a SIGTERM ends the game its blocked loop could not end, a process
// forked meanwhile (the box's own) leaves without this process's destructors, and it ends with
// its game.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/standing_box.hpp"
#include "support/child.hpp"

namespace {

volatile sig_atomic_t g_quit_asked = 0;
// What the window library makes of the signal: a quit event for a loop to read.
void ask_to_quit(int) { g_quit_asked = 1; }

// A static destructor waiting on a thread the forked process does not have.
void wait_for_ever() {
    for (;;) ::pause();
}

TEST(StandingBox, ASigtermEndsTheProcessOnlyWhileABoxStands) {
    for (bool standing : {true, false}) {
        testsupport::Child game([&](int) {
            ::signal(SIGTERM, ask_to_quit);
            {
                engine::StandingBox box;
                if (standing) ::raise(SIGTERM);
            }
            ::raise(SIGTERM);  // the box gone: a quit event again
            return g_quit_asked ? 0 : 1;
        });
        ASSERT_TRUE(game.started());
        const int status = game.wait_for(10);
        ASSERT_NE(status, -1) << "standing " << standing;
        if (standing) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
        } else {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the window's handler is back";
        }
    }
}

TEST(StandingBox, AProcessForkedWhileItStandsEndsWithoutThisOnesDestructors) {
    testsupport::Child game([](int) {
        std::atexit(wait_for_ever);
        engine::StandingBox box;
        return testsupport::forked_exit_ends(10) ? 0 : 1;  // the box's own process
    });
    EXPECT_EQ(game.exit_code_within(30), 0) << "1: the forked process hung in exit";
}

// Whether a process `reaper` adopted (one whose parent died) has ended within `seconds`; one
// still running then is killed.
bool adopted_ends(pid_t pid, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.01) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return true;
        ::usleep(10000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return false;
}

TEST(StandingBox, TheBoxsProcessEndsWithItsGame) {
    // The game ends by its own signal, or is killed from outside, with the box up.
    for (int how : {SIGTERM, SIGINT, SIGKILL}) {
        SCOPED_TRACE(how);
        // This stands in for init: the box's process, orphaned, is adopted and reaped here.
        testsupport::Child reaper([how](int) {
            ::prctl(PR_SET_CHILD_SUBREAPER, 1);
            testsupport::Child game([how](int out) {
                engine::StandingBox box;
                const pid_t shown = ::fork();
                if (shown == 0)
                    for (;;) ::pause();  // a box nobody answers
                if (::write(out, &shown, sizeof shown) != sizeof shown) return 1;
                if (how != SIGKILL) ::raise(how);
                for (;;) ::pause();
            });
            pid_t shown = 0;
            if (!game.read(shown)) return 2;
            if (how == SIGKILL) game.kill();
            const int status = game.wait_for(10);
            if (status == -1 || !WIFSIGNALED(status)) return 3;
            return adopted_ends(shown, 10) ? 0 : 4;
        });
        EXPECT_EQ(reaper.exit_code_within(30), 0) << "4: the box stood after its game had gone";
    }
}

}  // namespace
