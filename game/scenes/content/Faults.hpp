#pragma once
// Where the faults found in a content file go, each as "file:line: what is wrong": the reader's,
// the form's, the battle returns' and the check's.
#include <string>
#include <vector>

namespace ril::content {

struct Faults {
    const std::string& file;
    std::vector<std::string>& out;
    void operator()(int line, const std::string& what) const;
};

}  // namespace ril::content
