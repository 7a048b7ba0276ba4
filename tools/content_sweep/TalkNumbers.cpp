/*
 * Cuts a talk's number out of one line by plain text search, refusing a match that is missing,
 * repeated or only part of a longer number.
 */
#include "tools/content_sweep/TalkNumbers.hpp"

namespace ril::sweep {

std::string without_talk_number(const std::string& line, const std::string& talk, int no) {
    const std::string number = ", no: " + std::to_string(no);
    const std::string effect = "{talk: " + talk + number;
    const std::size_t at = line.find(effect);
    if (at == std::string::npos || line.find(effect, at + 1) != std::string::npos) return {};
    const std::size_t end = at + effect.size();
    if (end >= line.size() || (line[end] != ',' && line[end] != '}')) return {};  // `no: 12` is not `no: 1`
    // `{talk: A, no: 1}` becomes `{talk: A}`.
    return line.substr(0, at + effect.size() - number.size()) + line.substr(end);
}

}  // namespace ril::sweep
