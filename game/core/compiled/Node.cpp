// A content file's node tree read in place: its nodes, scalars read as yaml-cpp reads them, and the
// tree's compiled bytes (compile_yaml makes a tree from text, in CompileYaml.cpp).
#include "game/core/compiled/Node.hpp"

#include <cctype>
#include <cstring>
#include <limits>
#include <sstream>

namespace ril::content {

namespace {

// Written in the machine's own byte order: bytes from a machine of the other order show another
// number here, and view() refuses them.
constexpr std::uint32_t kMagic = 0x31544e52;  // "RNT1"

std::uint32_t size32(std::size_t n) { return static_cast<std::uint32_t>(n); }

}  // namespace

// Does not test t_ as line() does, so the node must belong to a tree.
Node::Kind Node::kind() const { return t_->nodes[i_].kind; }

int Node::line() const { return t_ ? static_cast<int>(t_->nodes[i_].line) : 0; }

// For a scalar, a is the offset in the pool and b the length. The result points into the pool and
// is good only as long as the pool's bytes are.
std::string_view Node::view() const {
    if (!IsScalar()) return {};
    const TreeBody::Rec& r = t_->nodes[i_];
    return t_->pool.substr(r.a, r.b);
}

Node Node::operator[](std::string_view key) const {
    if (!IsMap()) return {};
    const TreeBody::Rec& r = t_->nodes[i_];
    // A map's kids alternate key and value, and b counts pairs: a = 10, b = 3 tries the keys at
    // 10, 12 and 14. Of duplicate keys the first wins.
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

// A scalar or null node gives the same position from begin() and end(), so a loop over it runs
// zero times.
Node::iterator Node::begin() const {
    if (!IsSequence() && !IsMap()) return {t_, 0, 1};
    return {t_, t_->nodes[i_].a, IsMap() ? 2u : 1u};
}

Node::iterator Node::end() const {
    if (!IsSequence() && !IsMap()) return {t_, 0, 1};
    const TreeBody::Rec& r = t_->nodes[i_];
    // A map with a = 10 and b = 3 ends at 16, which begin() reaches from 10 in steps of two.
    return {t_, r.a + r.b * (IsMap() ? 2u : 1u), 1};
}

Node::Item Node::iterator::operator*() const {
    Item it;
    if (step_ == 1) {
        // A list item fills the Item's own Node part; a map item fills first and second instead.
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
        // At most nine digits get here, so the sum stays within 999999999 and cannot overflow a
        // 32-bit int. A leading zero goes to the stream, which may read it as octal.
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
    // With no base flag set, the stream picks the base from the prefix: "0x1F" gives 31, "010"
    // gives 8.
    stream.unsetf(std::ios::dec);
    int v = 0;
    // Leading space fails because of noskipws, and "12a" because the stream is not at its end
    // after the number; trailing space passes. A number too large for int fails the read, and out
    // stays untouched.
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
    // YAML's dotted words for infinity and not-a-number are no numbers to the stream, so they are
    // matched by spelling.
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
    // "yes", "Yes" and "YES" pass, "yES" does not. An empty scalar passes here but matches no word
    // below, so it ends as false.
    const bool flexible = s.empty() || entirely(s, std::islower) ||
                          (std::isupper(static_cast<unsigned char>(s[0])) &&
                           (entirely(s.substr(1), std::islower) || entirely(s.substr(1), std::isupper)));
    if (!flexible) return false;
    std::string low;
    for (char c : s) low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static constexpr std::string_view yes[] = {"y", "yes", "true", "on"}, no[] = {"n", "no", "false", "off"};
    for (int i = 0; i < 4; ++i) {
        // The comma sets out first and then returns true for success, also where the value read is
        // false.
        if (low == yes[i]) return out = true, true;
        if (low == no[i]) return out = false, true;
    }
    return false;
}

Tree Tree::adopt(std::shared_ptr<TreeBody> s) {
    // The views point into the body's own vectors and string, so those must be complete by now:
    // growing them later could move their storage and leave the views dangling.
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
    // A tree without a body is written as a valid header with three zero counts.
    const TreeBody& t = body_ ? *body_ : empty_body;
    const std::uint32_t head[] = {kMagic, size32(t.nodes.size()), size32(t.kids.size()), size32(t.pool.size())};
    std::string out(reinterpret_cast<const char*>(head), sizeof head);
    out.append(reinterpret_cast<const char*>(t.nodes.data()), t.nodes.size_bytes());
    out.append(reinterpret_cast<const char*>(t.kids.data()), t.kids.size_bytes());
    out.append(t.pool);
    // A total of 41 bytes becomes 44, while the header keeps the unpadded pool length.
    // compile_files() relies on this to start the next file's tree on a multiple of 4.
    out.resize((out.size() + 3) / 4 * 4, '\0');
    return out;
}

bool Tree::view(std::string_view bytes, Tree& out) {
    std::uint32_t head[4];
    // The records are read where they lie, so the bytes must start at an address aligned for Rec.
    if (bytes.size() < sizeof head || reinterpret_cast<std::uintptr_t>(bytes.data()) % alignof(Rec) != 0) return false;
    std::memcpy(head, bytes.data(), sizeof head);
    const std::size_t need = sizeof head + std::size_t{head[1]} * sizeof(Rec) + std::size_t{head[2]} * 4 + head[3];
    // More bytes than needed are accepted, since bytes() may have padded the pool.
    if (head[0] != kMagic || bytes.size() < need) return false;
    auto t = std::make_shared<TreeBody>();
    const char* p = bytes.data() + sizeof head;
    // Nothing is copied: nodes, kids and pool point into the caller's bytes, which must outlive
    // the tree.
    t->nodes = {reinterpret_cast<const Rec*>(p), head[1]};
    p += std::size_t{head[1]} * sizeof(Rec);
    t->kids = {reinterpret_cast<const std::uint32_t*>(p), head[2]};
    p += std::size_t{head[2]} * 4;
    t->pool = {p, head[3]};
    // Every reference inside the bounds, so that no reading can run past them.
    for (const Rec& r : t->nodes) {
        // Summed in 64 bits, since a + 2 * b could wrap in 32 and pass the check with a small end.
        const std::uint64_t end = std::uint64_t{r.a} + std::uint64_t{r.b} * (r.kind == Node::Kind::Map ? 2 : 1);
        // Scalars are held to the pool, lists and maps to the kids. A null node refers to nothing,
        // and a kind beyond Map is refused.
        if (r.kind == Node::Kind::Scalar ? end > t->pool.size()
                                          : r.kind != Node::Kind::Null && (r.kind > Node::Kind::Map || end > t->kids.size()))
            return false;
    }
    for (std::uint32_t k : t->kids)
        if (k >= t->nodes.size()) return false;
    // Set only after all the checks, so a refused view leaves out as it was.
    out.body_ = std::move(t);
    return true;
}

}  // namespace ril::content
