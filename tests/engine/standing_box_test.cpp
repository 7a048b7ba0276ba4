// While a message box stands: a SIGTERM ends the game its blocked loop could not end, and a
// process forked meanwhile (the box's own) leaves without this process's destructors.
#include <gtest/gtest.h>
#include <signal.h>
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

}  // namespace
