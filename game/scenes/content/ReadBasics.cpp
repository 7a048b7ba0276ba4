// The reader's scalars, each fault told by line (row shapes and areas: ReadShapes.cpp).
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "game/scenes/content/Reader.hpp"

namespace ril::content {

// Turns nodes of a content file into plain values: numbers, seconds, texts, switches, points,
// conditions and key lists. Except in whole(), a missing node quietly gives the fallback, zero or
// empty value. A node of the wrong shape adds a "file:line: what" fault to the content's list and
// reading goes on, so one pass can gather several faults.
void Faults::operator()(int line, const std::string& what) const {
    out.push_back(file + ":" + std::to_string(line) + ": " + what);
}

void Reader::error(int line, const std::string& what) { Faults{c_.file, c_.errors}(line, what); }

// Leaves `out` untouched on failure; the result lets a caller such as answer_toll tell a broken
// number from a written 0. It does not test for a missing node, so callers do that first.
bool Reader::whole(const Node& n, const char* what, int& out) {
    // Written as digits: a number past the int range is said to be one, not "not a number".
    if (n.IsScalar()) {
        const std::string& s = n.Scalar();
        // Skips one sign: "-12" is checked from index 1, while a lone "-" has no digits left and
        // falls through to as<int>().
        std::size_t first = !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
        if (first < s.size() && s.find_first_not_of("0123456789", first) == std::string::npos) {
            // strtoll sets errno on overflow but never clears it, so an ERANGE left by an earlier
            // call would reject a good number.
            errno = 0;
            long long v = std::strtoll(s.c_str(), nullptr, 10);
            if (errno == ERANGE || v < INT_MIN || v > INT_MAX) {
                error(n, std::string(what) + " " + s + " is out of range (-2147483648 to 2147483647)");
                return false;
            }
            out = static_cast<int>(v);
            return true;
        }
    }
    try {
        out = n.as<int>();
        return true;
    } catch (const BadValue&) {
        error(n, std::string(what) + " should be a whole number");
        return false;
    }
}

int Reader::number(const Node& n, const char* what, int fallback) {
    if (!n) return fallback;
    int v = 0;
    return whole(n, what, v) ? v : fallback;
}

double Reader::seconds(const Node& n, const char* what) {
    if (!n) return 0;
    try {
        return n.as<double>();
    } catch (const BadValue&) {
        error(n, std::string(what) + " should be a number of seconds");
        return 0;
    }
}

std::string Reader::text(const Node& n, const char* what) {
    if (!n) return {};
    if (!n.IsScalar()) {
        error(n, std::string(what) + " should be a text");
        return {};
    }
    // Only a double-quoted text turns \n into a line break; elsewhere the player would see it.
    if (n.Scalar().find("\\n") != std::string::npos)
        error(n, std::string(what) + " holds a written \\n: quote the text so it breaks the line");
    return n.Scalar();
}

bool Reader::flag(const Node& n, const char* what, bool fallback) {
    if (!n) return fallback;
    try {
        return n.as<bool>();
    } catch (const BadValue&) {
        error(n, std::string(what) + " should be true or false");
        return fallback;
    }
}

// Each coordinate is read on its own: [12, x] tells one fault and gives {12, 0}.
Point2 Reader::point(const Node& n, const char* what) {
    if (n && n.IsSequence() && n.size() == 2) return {number(n[0], what), number(n[1], what)};
    if (n) error(n, std::string(what) + " should be a point [x, y]");
    return {};
}

Expr Reader::condition(const Node& n) {
    if (!n) return {};
    const std::string written = text(n, "when");
    // Parsing sees the text with_entry_groups returns, and a parse fault quotes that text rather
    // than the written one.
    std::string t = with_entry_groups(written, n);
    if (t.empty() && !written.empty()) return {};  // a group it names is none of the file's
    std::string err;
    Expr e = Expr::parse(t, err);
    if (!err.empty()) error(n, "condition \"" + t + "\": " + err);
    return e;
}

std::vector<KeyValue> Reader::keys(const Node& n, const char* what) {
    std::vector<KeyValue> out;
    if (!n) return out;
    if (!n.IsMap()) {
        error(n, std::string(what) + " should be a map of keys to numbers");
        return out;
    }
    unique_names(n, "key");
    // Pairs keep the file's order; a value that is no whole number is told and its key stays with
    // 0.
    for (const auto& kv : n) out.push_back({kv.first.Scalar(), number(kv.second, what)});
    return out;
}

}  // namespace ril::content
