#pragma once
// Conditions of scene content: one small integer language for parts, exits, people, spots,
// triggers and lines. Stored int keys by name ("story_flg"), scene values with "$" ("$part",
// "$pc_x"), literals, == != < <= > >=, "in A..B" (inclusive), && || !, parentheses. Parsed once
// into a tree; evaluated against the store and the scene's values.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ril::content {

// What a condition sees of the scene besides the store.
struct SceneValues {
    int part = 0;
    int map = 0;
    int entry = 0;   // the entry in force for this build
    int start = 0;   // "start_pos" as the build read it
    int pc_x = 0, pc_y = 0;
    int dir = 0;
    int floor = 0;
};

class Expr {
public:
    struct Node;
    // Out of line, copies too: every row holds conditions (Members.hpp).
    Expr();
    Expr(const Expr&);
    Expr(Expr&&) noexcept;
    Expr& operator=(const Expr&);
    Expr& operator=(Expr&&) noexcept;
    ~Expr();
    // True for the empty condition.
    bool holds(const SceneValues& scene) const;
    int value(const SceneValues& scene) const;
    bool empty() const { return root_ == nullptr; }
    // Stored keys the condition reads.
    const std::vector<std::string>& keys() const { return keys_; }
    const std::string& text() const { return text_; }
    // The values the condition compares scene value `name` (without "$") with: "== N" either way
    // round gives N..N, "in A..B" gives A..B.
    std::vector<std::pair<int, int>> ranges_of(std::string_view name) const;
    // The literals the condition compares stored key `key` with (either way round, and both ends
    // of "in A..B"): where its truth may turn as the key changes.
    std::vector<int> literals_of(std::string_view key) const;
    // Two conditions are the same when they are written the same.
    bool operator==(const Expr& o) const { return text_ == o.text_; }

    // Parses `text`; on failure returns an empty Expr and sets `error`.
    static Expr parse(std::string_view text, std::string& error);

private:
    std::shared_ptr<const Node> root_;
    std::vector<std::string> keys_;
    std::string text_;
};

// The scene values a condition may name ("$part" ...), without the "$".
bool known_scene_value(std::string_view name);

}  // namespace ril::content
