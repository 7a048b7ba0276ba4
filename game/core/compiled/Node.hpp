#pragma once
// The node tree of a content file: maps, lists and scalars with the line each begins on. The build
// compiles every YAML file into this form once (compile_yaml) and embeds the bytes; the game reads
// them in place, with no YAML parser. Scalars read as yaml-cpp would read them, so a file reads the
// same from its text and from its compiled bytes.
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ril::content {

class Tree;
struct TreeBody;

// A scalar that is not the value asked for (as<int>() of "ten").
struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Node {
public:
    enum class Kind : std::uint32_t { Null, Scalar, Sequence, Map };
    struct Item;
    class iterator;

    Node() = default;
    Node(const TreeBody* t, std::uint32_t i) : t_(t), i_(i) {}

    // False for a missing node (a map's absent key, a list's index past its end).
    explicit operator bool() const { return t_ != nullptr; }
    bool IsDefined() const { return t_ != nullptr; }
    bool IsNull() const { return t_ && kind() == Kind::Null; }
    bool IsScalar() const { return t_ && kind() == Kind::Scalar; }
    bool IsSequence() const { return t_ && kind() == Kind::Sequence; }
    bool IsMap() const { return t_ && kind() == Kind::Map; }
    // The line the node begins on (from 1); 0 for a missing node.
    int line() const;

    std::string_view view() const;  // a scalar's text ("" for others)
    std::string Scalar() const { return std::string(view()); }
    // A map's value under `key` (the first when written twice); a list's item.
    Node operator[](std::string_view key) const;
    Node operator[](std::size_t index) const;
    std::size_t size() const;  // items of a list, pairs of a map
    iterator begin() const;
    iterator end() const;

    // yaml-cpp's readings of a scalar; false (or BadValue) when it is not one.
    bool decode(int& out) const;
    bool decode(double& out) const;
    bool decode(bool& out) const;
    template <class T>
    T as() const {
        T v{};
        if (!decode(v)) throw BadValue("not a value of this kind: " + Scalar());
        return v;
    }

private:
    Kind kind() const;
    const TreeBody* t_ = nullptr;  // its tree's, which outlives every copy of the tree
    std::uint32_t i_ = 0;
};

// A list's item (the node itself) or a map's pair (first, second; the node itself is missing).
struct Node::Item : Node {
    Node first, second;
};

class Node::iterator {
public:
    iterator(const TreeBody* t, std::uint32_t kid, std::uint32_t step) : t_(t), kid_(kid), step_(step) {}
    Item operator*() const;
    iterator& operator++() {
        kid_ += step_;
        return *this;
    }
    bool operator==(const iterator& o) const { return kid_ == o.kid_; }

private:
    const TreeBody* t_;
    std::uint32_t kid_;
    std::uint32_t step_;  // 1 for a list, 2 for a map's pairs
};

struct TreeBody {
    struct Rec {
        Node::Kind kind;
        std::uint32_t line;
        std::uint32_t a;  // scalar: offset in the text pool; list, map: first kid
        std::uint32_t b;  // scalar: length; list: items; map: pairs
    };
    std::span<const Rec> nodes;
    std::span<const std::uint32_t> kids;  // a list's items, a map's keys and values in turn
    std::string_view pool;
    // A tree made here (not a view of compiled bytes) holds its own.
    std::vector<Rec> own_nodes;
    std::vector<std::uint32_t> own_kids;
    std::string own_pool;
};

// A file's tree; copies share it, and its nodes stay good while any copy lives.
class Tree {
public:
    using Rec = TreeBody::Rec;

    Tree() = default;
    // A tree over compiled bytes that outlive it; false when they are not a tree.
    static bool view(std::string_view bytes, Tree& out);
    // The compiled bytes (a multiple of 4 long).
    std::string bytes() const;
    // A tree of the same shape with every scalar (keys too) replaced by `fill(text, line)`.
    template <class Fill>
    Tree with_scalars(Fill fill) const {
        auto s = std::make_shared<TreeBody>();
        if (body_) {
            s->own_nodes.assign(body_->nodes.begin(), body_->nodes.end());
            s->own_kids.assign(body_->kids.begin(), body_->kids.end());
        }
        for (Rec& r : s->own_nodes) {
            if (r.kind != Node::Kind::Scalar) continue;
            std::string v = fill(body_->pool.substr(r.a, r.b), static_cast<int>(r.line));
            r.a = static_cast<std::uint32_t>(s->own_pool.size());
            r.b = static_cast<std::uint32_t>(v.size());
            s->own_pool += v;
        }
        return adopt(std::move(s));
    }

    Node root() const { return empty() ? Node() : Node(body_.get(), 0); }
    bool empty() const { return !body_ || body_->nodes.empty(); }

private:
    friend bool compile_yaml(std::string_view, Tree&, int&, std::string&, bool);
    // A tree of a body that holds its own nodes.
    static Tree adopt(std::shared_ptr<TreeBody> s);

    std::shared_ptr<const TreeBody> body_;
};

// Parses YAML text into a tree; on a syntax fault, false with the line its construct begins on
// and the parser's words. With `parameters` (a shared file), ${name} may stand where YAML takes
// no text of its own; the tree keeps it as written, for the user's values to fill in.
bool compile_yaml(std::string_view text, Tree& out, int& fault_line, std::string& fault, bool parameters = false);

}  // namespace ril::content
