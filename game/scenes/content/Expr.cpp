/*
 * Turns the text of a condition into a tree and evaluates that tree to an int, with 0 as false.
 * Expr::parse runs the Parser, which builds the nodes and writes the stored keys it meets straight
 * into the new Expr. holds and value then walk the tree, reading stored keys through get_int and
 * most scene values from SceneValues. ranges_of and literals_of walk the same tree without
 * evaluating it, to tell which numbers a condition mentions. Copies of an Expr share one tree,
 * which is const once parsed.
 */
#include "game/scenes/content/Expr.hpp"

#include <cctype>
#include <charconv>

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril::content {

Expr::Expr() = default;
Expr::Expr(const Expr&) = default;
Expr::Expr(Expr&&) noexcept = default;
Expr& Expr::operator=(const Expr&) = default;
Expr& Expr::operator=(Expr&&) noexcept = default;
Expr::~Expr() = default;

namespace {

// Eq to Ge have to stay together and in this order of ends, because literals_of recognises a
// comparison by op >= Eq && op <= Ge. This Op is not the effects' Op of EffectTable.hpp; including
// that header here would make the name ambiguous.
enum class Op { Lit, Key, Scene, Not, Neg, And, Or, Eq, Ne, Lt, Le, Gt, Ge, In };
enum class Value { Part, Map, Entry, Start, PcX, PcY, Dir, Floor, English, Member };

struct ValueName {
    const char* name;
    Value v;
};
// The parser, known_scene_value and ranges_of all look names up here. A new scene value needs a
// row here and a case in scene_value, which gives 0 for a value it has no case for.
constexpr ValueName kValues[] = {{"part", Value::Part},   {"map", Value::Map},     {"entry", Value::Entry},
                                 {"start", Value::Start}, {"pc_x", Value::PcX},    {"pc_y", Value::PcY},
                                 {"dir", Value::Dir},     {"floor", Value::Floor}, {"english", Value::English},
                                 {"member", Value::Member}};

int scene_value(Value v, const SceneValues& s) {
    switch (v) {
        case Value::Part: return s.part;
        case Value::Map: return s.map;
        case Value::Entry: return s.entry;
        case Value::Start: return s.start;
        case Value::PcX: return s.pc_x;
        case Value::PcY: return s.pc_y;
        case Value::Dir: return s.dir;
        case Value::Floor: return s.floor;
        // This and member are written with "$" but read from the store at evaluation. They do not
        // appear in keys(), which takes only names written without "$".
        case Value::English: return get_int(stored::english);
        case Value::Member: return get_int(stored::member);
    }
    return 0;
}

}  // namespace

// Which fields count depends on op: lit for Lit, key for Key, scene for Scene, lo and hi beside a
// for In. Not, Neg and In have no b; Lit, Key and Scene have no children.
struct Expr::Node {
    Op op = Op::Lit;
    int lit = 0, lo = 0, hi = 0;
    Value scene = Value::Part;
    std::string key;
    std::shared_ptr<const Node> a, b;

    int eval(const SceneValues& s) const {
        switch (op) {
            case Op::Lit: return lit;
            case Op::Key: return get_int(key);
            case Op::Scene: return scene_value(scene, s);
            case Op::Not: return a->eval(s) == 0;
            case Op::Neg: return -a->eval(s);
            // The right side is not evaluated when the left one already decides, as in C++.
            case Op::And: return a->eval(s) != 0 && b->eval(s) != 0;
            case Op::Or: return a->eval(s) != 0 || b->eval(s) != 0;
            case Op::Eq: return a->eval(s) == b->eval(s);
            case Op::Ne: return a->eval(s) != b->eval(s);
            case Op::Lt: return a->eval(s) < b->eval(s);
            case Op::Le: return a->eval(s) <= b->eval(s);
            case Op::Gt: return a->eval(s) > b->eval(s);
            case Op::Ge: return a->eval(s) >= b->eval(s);
            case Op::In: {
                int v = a->eval(s);
                return v >= lo && v <= hi;
            }
        }
        return 0;
    }
};

namespace {

using NodeP = std::shared_ptr<Expr::Node>;

// Recursive descent: or → and → not → compare → unary → primary.
class Parser {
public:
    Parser(std::string_view t, std::vector<std::string>& keys) : t_(t), keys_(keys) {}

    NodeP parse(std::string& error) {
        NodeP n = parse_or();
        skip();
        if (error_.empty() && i_ < t_.size()) fail("unexpected \"" + std::string(t_.substr(i_)) + "\"");
        error = error_;
        return error_.empty() ? n : nullptr;
    }

private:
    void fail(std::string m) {
        // The first fault is kept, since those after it mostly follow from it.
        if (error_.empty()) error_ = std::move(m);
    }
    void skip() {
        while (i_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[i_]))) ++i_;
    }
    // Matches a prefix with no regard to where a word ends, so it suits punctuation only; "in" is
    // tested by hand in parse_compare. On a miss only blanks have been passed.
    bool eat(std::string_view s) {
        skip();
        if (t_.substr(i_, s.size()) != s) return false;
        i_ += s.size();
        return true;
    }
    static NodeP bin(Op op, NodeP a, NodeP b) {
        auto n = std::make_shared<Expr::Node>();
        n->op = op;
        n->a = std::move(a);
        n->b = std::move(b);
        return n;
    }
    // Each level calls the next tighter one for both sides, which gives the precedence: a || b &&
    // c is read as a || (b && c).
    NodeP parse_or() {
        NodeP l = parse_and();
        while (error_.empty() && eat("||")) l = bin(Op::Or, l, parse_and());
        return l;
    }
    NodeP parse_and() {
        NodeP l = parse_not();
        while (error_.empty() && eat("&&")) l = bin(Op::And, l, parse_not());
        return l;
    }
    // "!" binds looser than a comparison, unlike in C++: !a == 1 means !(a == 1), which is true
    // for a = 2.
    NodeP parse_not() {
        skip();
        if (i_ < t_.size() && t_[i_] == '!' && t_.substr(i_, 2) != "!=") {
            ++i_;
            return bin(Op::Not, parse_not(), nullptr);
        }
        return parse_compare();
    }
    NodeP parse_compare() {
        NodeP l = parse_unary();
        if (!error_.empty()) return l;
        struct C {
            const char* s;
            Op op;
        };
        // The two-character operators come first, or "<= 3" would be taken as "<" with "= 3" left
        // over.
        static constexpr C ops[] = {{"==", Op::Eq}, {"!=", Op::Ne}, {"<=", Op::Le},
                                    {">=", Op::Ge}, {"<", Op::Lt},  {">", Op::Gt}};
        for (const C& c : ops)
            if (eat(c.s)) return bin(c.op, l, parse_unary());
        skip();
        // The character after "in" must not continue a word, so a name such as "index" is not
        // split.
        if (t_.substr(i_, 2) == "in" && (i_ + 2 >= t_.size() || !ident_char(t_[i_ + 2]))) {
            i_ += 2;
            auto n = bin(Op::In, l, nullptr);
            // The ends are plain numbers, not expressions. A group name here ends in "a number is
            // missing", so Reader::with_entry_groups has to rewrite "$start in town" before the
            // text is parsed.
            n->lo = number();
            if (!eat("..")) fail("\"in\" needs a range A..B");
            n->hi = number();
            return n;
        }
        return l;
    }
    NodeP parse_unary() {
        skip();
        if (i_ < t_.size() && t_[i_] == '-') {
            ++i_;
            return bin(Op::Neg, parse_unary(), nullptr);
        }
        return primary();
    }
    static bool ident_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
    int number() {
        skip();
        bool neg = i_ < t_.size() && t_[i_] == '-';
        if (neg) ++i_;
        int v = 0;
        // Reading stops at the first character that is no digit, so "0..1" gives 0 and leaves
        // "..1". A number too large for an int ends in the same fault as an absent one.
        auto r = std::from_chars(t_.data() + i_, t_.data() + t_.size(), v);
        if (r.ec != std::errc()) {
            fail("a number is missing");
            return 0;
        }
        i_ = static_cast<std::size_t>(r.ptr - t_.data());
        return neg ? -v : v;
    }
    NodeP primary() {
        skip();
        auto n = std::make_shared<Expr::Node>();
        if (i_ >= t_.size()) {
            fail("the condition ends too early");
            return n;
        }
        char c = t_[i_];
        if (c == '(') {
            ++i_;
            NodeP inner = parse_or();
            if (!eat(")")) fail("a \")\" is missing");
            return inner;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            n->op = Op::Lit;
            n->lit = number();
            return n;
        }
        bool scene = c == '$';
        if (scene) ++i_;
        std::size_t b = i_;
        while (i_ < t_.size() && ident_char(t_[i_])) ++i_;
        std::string name(t_.substr(b, i_ - b));
        if (name.empty()) {
            fail(std::string("unexpected \"") + c + "\"");
            return n;
        }
        if (scene) {
            n->op = Op::Scene;
            for (const ValueName& v : kValues)
                if (name == v.name) {
                    n->scene = v.v;
                    return n;
                }
            fail("unknown scene value \"$" + name + "\"");
            return n;
        }
        n->op = Op::Key;
        n->key = name;
        // Added at each mention, so a == 1 || a == 2 lists a twice.
        keys_.push_back(name);
        return n;
    }

    std::string_view t_;
    std::size_t i_ = 0;
    std::string error_;
    std::vector<std::string>& keys_;
};

}  // namespace

bool known_scene_value(std::string_view name) {
    for (const ValueName& v : kValues)
        if (name == v.name) return true;
    return false;
}

Expr Expr::parse(std::string_view text, std::string& error) {
    Expr e;
    error.clear();
    Parser p(text, e.keys_);
    NodeP root = p.parse(error);
    // A fresh Expr is returned so that keys gathered before the fault are not left behind. Blank
    // text is a fault too: the empty condition comes from a default Expr, not from parsing "".
    if (!error.empty()) return Expr{};
    e.root_ = std::move(root);
    e.text_ = std::string(text);
    return e;
}

// Without a tree this is true while value gives 0, so the two are not interchangeable for an empty
// condition.
bool Expr::holds(const SceneValues& s) const { return !root_ || root_->eval(s) != 0; }
int Expr::value(const SceneValues& s) const { return root_ ? root_->eval(s) : 0; }

std::vector<std::pair<int, int>> Expr::ranges_of(std::string_view name) const {
    std::vector<std::pair<int, int>> out;
    Value want{};
    bool known = false;
    for (const ValueName& v : kValues)
        if (name == v.name) want = v.v, known = true;
    // `want` starts as Value::Part, the enum's zero, so going on with an unknown name would
    // collect the ranges of $part.
    if (!known) return out;
    auto is_it = [&](const Node* n) { return n && n->op == Op::Scene && n->scene == want; };
    // Looks at every node whatever joins them: $part in 3..5 || 7 == $part gives 3..5 and 7..7,
    // and !($part == 2) still gives 2..2. The lambda gets itself as an argument so that it can
    // recurse.
    auto walk = [&](auto&& self, const Node* n) -> void {
        if (!n) return;
        if (n->op == Op::In && is_it(n->a.get())) out.emplace_back(n->lo, n->hi);
        if (n->op == Op::Eq) {
            if (is_it(n->a.get()) && n->b->op == Op::Lit) out.emplace_back(n->b->lit, n->b->lit);
            if (is_it(n->b.get()) && n->a->op == Op::Lit) out.emplace_back(n->a->lit, n->a->lit);
        }
        self(self, n->a.get());
        self(self, n->b.get());
    };
    walk(walk, root_.get());
    return out;
}

std::vector<int> Expr::literals_of(std::string_view key) const {
    std::vector<int> out;
    auto is_key = [&](const Node* n) { return n && n->op == Op::Key && n->key == key; };
    auto walk = [&](auto&& self, const Node* n) -> void {
        if (!n) return;
        if (n->op == Op::In && is_key(n->a.get())) out.insert(out.end(), {n->lo, n->hi});
        // All six comparisons count here, not just == as in ranges_of: story_flg >= 3 && 5 >
        // story_flg gives 3 and 5.
        if (n->op >= Op::Eq && n->op <= Op::Ge && n->b) {
            if (is_key(n->a.get()) && n->b->op == Op::Lit) out.push_back(n->b->lit);
            if (is_key(n->b.get()) && n->a->op == Op::Lit) out.push_back(n->a->lit);
        }
        self(self, n->a.get());
        self(self, n->b.get());
    };
    walk(walk, root_.get());
    return out;
}

}  // namespace ril::content
