#include "engine/standing_box.hpp"

#include <pthread.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <cstdlib>
#include <mutex>

namespace engine {

namespace {

// Per thread: the box's process is forked by the thread that stands the box, and only that fork
// is the box's (a fork on another thread meanwhile is someone else's and may outlive the game).
thread_local int t_standing = 0;
thread_local pid_t t_game = 0;

void leave_at_once() { ::_exit(1); }

void in_forked_child() {
    if (t_standing == 0) return;
#ifdef __linux__
    // The box must not outlive its game, however the game ends (a signal, a kill, a crash): the
    // kernel ends it when the game goes. A game gone before this line is caught by the parent check.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    if (::getppid() != t_game) ::_exit(1);
    // Registered last in the child, so it runs first of everything exit() would run.
    std::atexit(leave_at_once);
}

}  // namespace

StandingBox::StandingBox() {
    static std::once_flag registered;
    std::call_once(registered, [] { ::pthread_atfork(nullptr, nullptr, in_forked_child); });
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    ::sigaction(SIGTERM, &plain, &term_);
    ::sigaction(SIGINT, &plain, &int_);
    t_game = ::getpid();
    ++t_standing;
}

StandingBox::~StandingBox() {
    --t_standing;
    ::sigaction(SIGTERM, &term_, nullptr);
    ::sigaction(SIGINT, &int_, nullptr);
}

}  // namespace engine
