#pragma once
// The sweep's rule for talks' numbers: a `{talk: NAME, no: N}` whose N is the talk's order among
// the file's talks reads the same without it (the sweep proves each strip).
#include <string>

namespace ril::sweep {

// The line without the `, no: N` of its one `{talk: NAME, no: N ...}`, or "" when it has no single
// such effect.
std::string without_talk_number(const std::string& line, const std::string& talk, int no);

}  // namespace ril::sweep
