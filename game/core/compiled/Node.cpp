#include "game/core/compiled/Node.hpp"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <sstream>

namespace ril::content {

namespace {

constexpr std::uint32_t kMagic = 0x31544e52;  // "RNT1"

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

Node::Kind Node::kind() const { return t_->nodes[i_].kind; }

int Node::line() const { return t_ ? static_cast<int>(t_->nodes[i_].line) : 0; }

std::string_view Node::view() const {
    if (!IsScalar()) return {};
    const TreeBody::Rec& r = t_->nodes[i_];
    return t_->pool.substr(r.a, r.b);
}

Node Node::operator[](std::string_view key) const {
    if (!IsMap()) return {};
    const TreeBody::Rec& r = t_->nodes[i_];
    for (std::uint32_t k = r.a, end = r.a + 2 * r.b; k < end; k += 2) {
        Node n(t_, t_->kids[k]);
        if (n.IsScalar() && n.view() == key) return Node(t_, t_->kids[k + 1]);
    }
    return {};
}

Node Node::operator[](std::size_t index) const {
    if (!IsSequence() || index >= t_->nodes[i_].b) return {};
    return Node(t_, t_->kids[t_->nodes[i_].a + index]);
}

std::size_t Node::size() const { return IsSequence() || IsMap() ? t_->nodes[i_].b : 0; }

Node::iterator Node::begin() const {
    if (!IsSequence() && !IsMap()) return {t_, 0, 1};
    return {t_, t_->nodes[i_].a, IsMap() ? 2u : 1u};
}

Node::iterator Node::end() const {
    if (!IsSequence() && !IsMap()) return {t_, 0, 1};
    const TreeBody::Rec& r = t_->nodes[i_];
    return {t_, r.a + r.b * (IsMap() ? 2u : 1u), 1};
}

Node::Item Node::iterator::operator*() const {
    Item it;
    if (step_ == 1) {
        static_cast<Node&>(it) = Node(t_, t_->kids[kid_]);
    } else {
        it.first = Node(t_, t_->kids[kid_]);
        it.second = Node(t_, t_->kids[kid_ + 1]);
    }
    return it;
}

// As yaml-cpp reads a number: the stream's own base rules ("0x1F", "010" in octal), nothing after.
bool Node::decode(int& out) const {
    if (!IsScalar()) return false;
    std::string_view s = view();
    // Plain decimal digits, the usual case, without a stream.
    if (!s.empty() && s.size() < 10 && s[0] != '0' && s.find_first_not_of("0123456789") == std::string_view::npos) {
        int v = 0;
        for (char c : s) v = v * 10 + (c - '0');
        out = v;
        return true;
    }
    if (s == "0") {
        out = 0;
        return true;
    }
    std::stringstream stream{std::string(s)};
    stream.unsetf(std::ios::dec);
    int v = 0;
    if ((stream >> std::noskipws >> v) && (stream >> std::ws).eof()) {
        out = v;
        return true;
    }
    return false;
}

bool Node::decode(double& out) const {
    if (!IsScalar()) return false;
    const std::string s = Scalar();
    std::stringstream stream(s);
    stream.unsetf(std::ios::dec);
    double v = 0;
    if ((stream >> std::noskipws >> v) && (stream >> std::ws).eof()) {
        out = v;
        return true;
    }
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (s == ".inf" || s == ".Inf" || s == ".INF" || s == "+.inf" || s == "+.Inf" || s == "+.INF") out = inf;
    else if (s == "-.inf" || s == "-.Inf" || s == "-.INF") out = -inf;
    else if (s == ".nan" || s == ".NaN" || s == ".NAN") out = std::numeric_limits<double>::quiet_NaN();
    else return false;
    return true;
}

// y/n, yes/no, true/false, on/off: all lower case, or capitalised with the rest all lower or all upper.
bool Node::decode(bool& out) const {
    if (!IsScalar()) return false;
    std::string_view s = view();
    auto entirely = [](std::string_view x, int (*is)(int)) {
        for (char c : x)
            if (!is(static_cast<unsigned char>(c))) return false;
        return true;
    };
    const bool flexible = s.empty() || entirely(s, std::islower) ||
                          (std::isupper(static_cast<unsigned char>(s[0])) &&
                           (entirely(s.substr(1), std::islower) || entirely(s.substr(1), std::isupper)));
    if (!flexible) return false;
    std::string low;
    for (char c : s) low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static constexpr std::string_view yes[] = {"y", "yes", "true", "on"}, no[] = {"n", "no", "false", "off"};
    for (int i = 0; i < 4; ++i) {
        if (low == yes[i]) return out = true, true;
        if (low == no[i]) return out = false, true;
    }
    return false;
}

Tree Tree::adopt(std::shared_ptr<TreeBody> s) {
    s->nodes = s->own_nodes;
    s->kids = s->own_kids;
    s->pool = s->own_pool;
    Tree t;
    t.body_ = std::move(s);
    return t;
}

// Bytes: magic, node count, kid count, pool length; the nodes; the kids; the pool, padded to 4.
std::string Tree::bytes() const {
    const TreeBody empty_body;
    const TreeBody& t = body_ ? *body_ : empty_body;
    const std::uint32_t head[] = {kMagic, size32(t.nodes.size()), size32(t.kids.size()), size32(t.pool.size())};
    std::string out(reinterpret_cast<const char*>(head), sizeof head);
    out.append(reinterpret_cast<const char*>(t.nodes.data()), t.nodes.size_bytes());
    out.append(reinterpret_cast<const char*>(t.kids.data()), t.kids.size_bytes());
    out.append(t.pool);
    out.resize((out.size() + 3) / 4 * 4, '\0');
    return out;
}

bool Tree::view(std::string_view bytes, Tree& out) {
    std::uint32_t head[4];
    if (bytes.size() < sizeof head || reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(Rec) != 0) return false;
    std::memcpy(head, bytes.data(), sizeof head);
    const std::size_t need = sizeof head + std::size_t{head[1]} * sizeof(Rec) + std::size_t{head[2]} * 4 + head[3];
    if (head[0] != kMagic || bytes.size() < need) return false;
    auto t = std::make_shared<TreeBody>();
    const char* p = bytes.data() + sizeof head;
    t->nodes = {reinterpret_cast<const Rec*>(p), head[1]};
    p += std::size_t{head[1]} * sizeof(Rec);
    t->kids = {reinterpret_cast<const std::uint32_t*>(p), head[2]};
    p += std::size_t{head[2]} * 4;
    t->pool = {p, head[3]};
    // Every reference inside the bounds, so that no reading can run past them.
    for (const Rec& r : t->nodes) {
        const std::uint64_t end = std::uint64_t{r.a} + std::uint64_t{r.b} * (r.kind == Node::Kind::Map ? 2 : 1);
        if (r.kind == Node::Kind::Scalar ? end > t->pool.size()
                                          : r.kind != Node::Kind::Null && (r.kind > Node::Kind::Map || end > t->kids.size()))
            return false;
    }
    for (std::uint32_t k : t->kids)
        if (k >= t->nodes.size()) return false;
    out.body_ = std::move(t);
    return true;
}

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
