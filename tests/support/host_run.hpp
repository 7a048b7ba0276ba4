#pragma once
// Runs the desktop host in the test process, with what it prints.
#include <sstream>
#include <string>
#include <vector>

#include "app/host.hpp"

namespace testsupport {

inline int run_host(const std::vector<std::string>& args, std::string& out, std::string& err) {
    std::ostringstream o, e;
    int rc = ril::host::run(args, o, e);
    out = o.str();
    err = e.str();
    return rc;
}
// The host's tests call it by this name.
inline constexpr auto host = run_host;

}  // namespace testsupport
