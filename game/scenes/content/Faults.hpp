#pragma once
// Where the faults found in a content file go, each as "file:line: what is wrong": the reader's,
// the form's, the battle returns' and the check's; and the faults a row only shows as the game
// runs it (an effect naming a figure this build never made).
#include <functional>
#include <string>
#include <vector>

namespace ril::content {

struct Faults {
    const std::string& file;
    std::vector<std::string>& out;
    void operator()(int line, const std::string& what) const;
};

// A fault of a row met while the game runs: told in the log (`--log`) as "file:line: what", never
// a crash, and handed to the sink a tool has set (none: the log alone).
void run_fault(const std::string& file, int line, const std::string& what);
using RunFaultSink = std::function<void(const std::string& fault)>;
void set_run_fault_sink(RunFaultSink sink);

}  // namespace ril::content
