#include "engine/standing_box.hpp"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace engine {

namespace {

std::atomic<int> g_standing{0};

void leave_at_once() { ::_exit(1); }

// Registered last in the child, so it runs first of everything exit() would run.
void in_forked_child() {
    if (g_standing.load() > 0) std::atexit(leave_at_once);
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
    ++g_standing;
}

StandingBox::~StandingBox() {
    --g_standing;
    ::sigaction(SIGTERM, &term_, nullptr);
    ::sigaction(SIGINT, &int_, nullptr);
}

}  // namespace engine
