// YAML text compiled into a content file's node tree, with the line a syntax fault's construct
// begins on.
#include "game/core/compiled/Node.hpp"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>

namespace ril::content {

namespace {

std::uint32_t size32(std::size_t n) { return static_cast<std::uint32_t>(n); }

// A shared file's ${name} and ${name:form} are written where YAML takes none ("{a: ${b}}"): they
// are parsed as plain text between these marks, and the trees hold them as written.
constexpr std::string_view kOpen = "\xE2\x9F\xA6", kClose = "\xE2\x9F\xA7";

bool name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string mark_parameters(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t j = i + 2;
        if (text.compare(i, 2, "${") == 0) {
            while (j < text.size() && (name_char(text[j]) || text[j] == ':')) ++j;
        }
        if (j > i + 2 && j < text.size() && text[j] == '}') {
            std::string inner(text.substr(i + 2, j - i - 2));
            for (char& c : inner)
                if (c == ':') c = '~';
            out += std::string(kOpen) + inner + std::string(kClose);
            i = j;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string unmark_parameters(const std::string& s) {
    if (s.find(kOpen) == std::string::npos) return s;
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::size_t end = s.compare(i, kOpen.size(), kOpen) == 0 ? s.find(kClose, i) : std::string::npos;
        if (end == std::string::npos) {
            out += s[i];
            continue;
        }
        std::string inner = s.substr(i + kOpen.size(), end - i - kOpen.size());
        for (char& c : inner)
            if (c == '~') c = ':';
        out += "${" + inner + "}";
        i = end + kClose.size() - 1;
    }
    return out;
}

}  // namespace

class TreeBuilder {
public:
    TreeBuilder(TreeBody& s, bool parameters) : s_(s), parameters_(parameters) {}

    // Each node's kids are written in one run once all of them are made.
    std::uint32_t add(const YAML::Node& n) {
        const std::uint32_t at = size32(s_.own_nodes.size());
        s_.own_nodes.push_back({Node::Kind::Null, size32(n.Mark().line + 1), 0, 0});
        std::vector<std::uint32_t> kids;
        Node::Kind kind = Node::Kind::Null;
        std::uint32_t a = 0, b = 0;
        switch (n.Type()) {
            case YAML::NodeType::Scalar: {
                kind = Node::Kind::Scalar;
                const std::string v = parameters_ ? unmark_parameters(n.Scalar()) : n.Scalar();
                a = size32(s_.own_pool.size());
                b = size32(v.size());
                s_.own_pool += v;
                break;
            }
            case YAML::NodeType::Sequence:
                kind = Node::Kind::Sequence;
                for (const YAML::Node& item : n) kids.push_back(add(item));
                b = size32(kids.size());
                break;
            case YAML::NodeType::Map:
                kind = Node::Kind::Map;
                for (const auto& kv : n) {
                    kids.push_back(add(kv.first));
                    kids.push_back(add(kv.second));
                }
                b = size32(kids.size() / 2);
                break;
            default:
                break;
        }
        if (!kids.empty()) {
            a = size32(s_.own_kids.size());
            s_.own_kids.insert(s_.own_kids.end(), kids.begin(), kids.end());
        }
        s_.own_nodes[at] = {kind, s_.own_nodes[at].line, a, b};
        return at;
    }

private:
    TreeBody& s_;
    bool parameters_;
};

namespace {

// A quote opens a quoted scalar only where a scalar may begin (a plain "Don't" holds no quote).
bool scalar_may_start(const std::string& line, std::size_t at) {
    for (std::size_t i = at; i-- > 0;) {
        char c = line[i];
        if (c == ' ' || c == '\t') continue;
        return c == ':' || c == '-' || c == '[' || c == '{' || c == ',' || c == '?';
    }
    return true;
}

struct SyntaxScan {
    std::vector<int> open_flows;  // the lines of the flow maps and lists still open
    int first_open_quote = 0;     // the first line whose quoted scalar it did not close

    // Scans one line up to `end` (a column, or npos for all of it).
    void line(const std::string& l, int no, std::size_t end) {
        char quote = 0;
        std::size_t stop = std::min(end, l.size());
        for (std::size_t i = 0; i < stop; ++i) {
            char c = l[i];
            if (quote == '"' && c == '\\') {
                ++i;
            } else if (quote == '\'' && c == '\'' && i + 1 < l.size() && l[i + 1] == '\'') {
                ++i;
            } else if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '#' && (i == 0 || l[i - 1] == ' ' || l[i - 1] == '\t')) {
                return;
            } else if ((c == '"' || c == '\'') && scalar_may_start(l, i)) {
                quote = c;
            } else if (c == '{' || c == '[') {
                open_flows.push_back(no);
            } else if ((c == '}' || c == ']') && !open_flows.empty()) {
                open_flows.pop_back();
            }
        }
        // No content quote runs over a line end: one that does is where a fault begins.
        if (quote && end == std::string::npos && first_open_quote == 0) first_open_quote = no;
    }
};

// The line where the construct a YAML syntax fault broke begins (an unclosed quote, a flow map
// or list left open), given where the parser noticed it.
int syntax_fault_line(const std::string& text, int noticed_line, int noticed_column) {
    SyntaxScan scan;
    std::size_t start = 0;
    for (int no = 1; start <= text.size() && no <= noticed_line; ++no) {
        std::size_t nl = text.find('\n', start);
        std::string l = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        bool last = no == noticed_line;
        scan.line(l, no, last && noticed_column >= 0 ? static_cast<std::size_t>(noticed_column) : std::string::npos);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    if (scan.first_open_quote != 0) return scan.first_open_quote;
    if (!scan.open_flows.empty()) return scan.open_flows.front();
    return noticed_line;
}

}  // namespace

bool compile_yaml(std::string_view text, Tree& out, int& fault_line, std::string& fault, bool parameters) {
    const std::string t = parameters ? mark_parameters(text) : std::string(text);
    try {
        auto s = std::make_shared<TreeBody>();
        TreeBuilder(*s, parameters).add(YAML::Load(t));
        out = Tree::adopt(std::move(s));
        return true;
    } catch (const YAML::Exception& e) {
        fault_line = syntax_fault_line(t, e.mark.line + 1, e.mark.column);
        fault = e.msg;
        return false;
    }
}

}  // namespace ril::content
