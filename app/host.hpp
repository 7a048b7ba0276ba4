#pragma once
// The desktop host: parses the command line, opens the save, runs the game in a window or headless.
#include <iosfwd>
#include <string>
#include <vector>

namespace ril::host {

// Returns the process exit status: 0 done, 1 a run failed, 2 a bad command line.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ril::host
