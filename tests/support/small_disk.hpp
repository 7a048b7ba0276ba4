#pragma once
// A disk that fills up: while this lives, no file of the process may grow past `bytes`, and a
// write beyond fails as it would on a full file system (EFBIG, its signal ignored).
#include <signal.h>
#include <sys/resource.h>

#include <cstddef>

namespace testsupport {

class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes) {
        old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit small = old_;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallDisk() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        ::signal(SIGXFSZ, old_handler_);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

private:
    rlimit old_{};
    sighandler_t old_handler_ = SIG_DFL;
};

}  // namespace testsupport
