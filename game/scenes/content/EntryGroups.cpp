// `entries:`, the named groups of entries, and the conditions that name them.
#include "game/scenes/content/Reader.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace ril::content {

// `entries: {town: [0..1, 6, 99]}`: a group of entries a file's conditions name more than once
// (`$start in town` is `($start in 0..1 || $start == 6 || $start == 99)`).
void Reader::read_entry_groups(const Node& n) {
    if (!n.IsMap()) {
        error(n, "entries names groups of entries: {town: [0..1, 6, 99]}");
        return;
    }
    unique_names(n, "entry group");
    for (const auto& kv : n) {
        std::string group;
        for (const Node& item : kv.second) {
            const std::string v = item.IsScalar() ? item.Scalar() : std::string();
            const std::size_t dots = v.find("..");
            int lo = 0, hi = 0;
            const bool range = dots != std::string::npos;
            if (v.empty() || !std::isdigit(static_cast<unsigned char>(v[0])) ||
                (range && (std::sscanf(v.c_str(), "%d..%d", &lo, &hi) != 2 || lo > hi))) {
                error(item, "an entry group lists entries and ranges of them (0..1, 6)");
                continue;
            }
            group += std::string(group.empty() ? "" : " || ") + (range ? "V in " + v : "V == " + v);
        }
        if (group.empty()) error(kv.second, "the entry group \"" + kv.first.Scalar() + "\" lists no entry");
        entry_groups_[kv.first.Scalar()] = group;
    }
}

// "" (the fault reported) where the condition names a group the file has not.
std::string Reader::with_entry_groups(const std::string& condition, const Node& at) {
    if (entry_groups_.empty()) return condition;
    std::string out;
    std::size_t i = 0;
    while (i < condition.size()) {
        // "$value in NAME", NAME a word (a range begins with a digit).
        const std::size_t in = condition.find(" in ", i);
        if (in == std::string::npos) break;
        std::size_t v = in;
        while (v > 0 && (std::isalnum(static_cast<unsigned char>(condition[v - 1])) || condition[v - 1] == '_')) --v;
        std::size_t end = in + 4;
        while (end < condition.size() && (std::isalnum(static_cast<unsigned char>(condition[end])) || condition[end] == '_'))
            ++end;
        const std::string name = condition.substr(in + 4, end - in - 4);
        if (v == 0 || condition[v - 1] != '$' || name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) {
            out += condition.substr(i, in + 4 - i);
            i = in + 4;
            continue;
        }
        auto g = entry_groups_.find(name);
        if (g == entry_groups_.end()) {
            error(at, "no entry group \"" + name + "\" (entries:)");
            return {};
        }
        const std::string value = condition.substr(v - 1, in - v + 1);
        std::string group = g->second;
        for (std::size_t p; (p = group.find('V')) != std::string::npos;) group.replace(p, 1, value);
        // "!($start in town)" is already in parentheses of its own.
        const bool wrapped = v >= 2 && condition[v - 2] == '(' && end < condition.size() && condition[end] == ')';
        out += condition.substr(i, v - 1 - i) + (wrapped ? group : "(" + group + ")");
        i = end;
    }
    return out + condition.substr(std::min(i, condition.size()));
}

}  // namespace ril::content
