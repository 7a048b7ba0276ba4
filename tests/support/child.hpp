#pragma once
// A forked child of the test with a pipe from it to the test. The child runs a body and ends with
// the body's result as its exit status, never returning into the test; the test reads what it
// wrote and reaps it. A child not yet reaped when the test's scope ends is killed and reaped.
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace testsupport {

class Child {
public:
    // `body` gets the write end of the pipe.
    explicit Child(const std::function<int(int out)>& body) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            int code = 125;
            try {
                code = body(fds[1]);
            } catch (...) {
            }
            ::_exit(code);
        }
        ::close(fds[1]);
        if (pid_ < 0)
            ::close(fds[0]);
        else
            in_ = fds[0];
    }
    ~Child() {
        if (started() && !reaped_) {
            kill();
            wait();
        }
        if (in_ >= 0) ::close(in_);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }

    // One read of a value the child wrote whole; false at the pipe's end.
    template <class T>
    bool read(T& value) {
        return ::read(in_, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
    }
    // Everything the child writes, up to the pipe's end.
    std::string read_all() {
        std::string all;
        char buf[4096];
        for (ssize_t n; (n = ::read(in_, buf, sizeof buf)) > 0;) all.append(buf, static_cast<std::size_t>(n));
        return all;
    }

    void kill() { ::kill(pid_, SIGKILL); }
    // Waits at most `seconds` for the child's end: its waitpid status, or -1 while it still runs.
    int wait_for(double seconds) {
        for (double waited = 0; waited < seconds; waited += 0.01) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                reaped_ = true;
                return status;
            }
            ::usleep(10000);
        }
        return -1;
    }
    // Waits for the child's end; its waitpid status.
    int wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        reaped_ = true;
        return status;
    }

    // The child's exit code when it exits within `seconds`; -1 when it still runs, dies of a
    // signal or cannot start.
    int exit_code_within(double seconds) {
        if (!started()) return -1;
        const int status = wait_for(seconds);
        return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    bool reaped_ = false;
};

// Whether a process forked from this one, leaving through exit() and so through the destructors
// of every static it inherits, ends within `seconds`.
inline bool forked_exit_ends(double seconds) {
    Child forked([](int) -> int { std::exit(0); });
    return forked.exit_code_within(seconds) != -1;
}

}  // namespace testsupport
