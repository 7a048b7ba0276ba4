/*
 * Plays a finger's press, move and release as key events on the host's key map. press looks at
 * what is shown under the point: a pad arrow becomes that key held, a button gets the focus
 * through reach and then Return, and elsewhere Return goes down unless it would hit a button.
 * held_ carries the key that is down from press through move to release. A touch that cannot be
 * turned into keys goes to problem, which leaves its text for error().
 */
#include "tools/route/Keys.hpp"

#include <cstdio>
#include <deque>
#include <map>
#include <vector>

#include "engine/director.hpp"
#include "engine/focus.hpp"

namespace ril::route {

namespace {

// The arrow key whose pad arrow lies under `p`, or "".
std::string arrow_at(engine::Vec2 p) {
    static const std::pair<const char*, const char*> arrows[] = {
        {"Up", "ue"}, {"Down", "sita"}, {"Left", "hidari"}, {"Right", "migi"}};
    // Either picture counts, so an arrow is still recognised while it shows its pushed one.
    for (const auto& [key, pic] : arrows)
        for (const char* tail : {".png", "_pushed.png"})
            if (engine::Node* n = engine::director().find_topmost_showing(std::string(pic) + tail))
                if (engine::rect_contains(n->world_bounding_box(), p)) return key;
    return {};
}

// The button a finger at `p` would press: the topmost shown one there.
const engine::MenuItemImage* button_at(engine::Vec2 p) {
    const engine::MenuItemImage* hit = nullptr;
    // The loop goes on after a hit, so the last match wins; the result is the topmost button as
    // long as shown_buttons lists that one last.
    for (const engine::FocusTarget& t : engine::shown_buttons(engine::director().running_scene()))
        if (engine::rect_contains(t.box, p)) hit = t.item;
    return hit;
}

std::string where(engine::Vec2 p) {
    char b[64];
    std::snprintf(b, sizeof b, "(%.0f, %.0f)", p.x, p.y);
    return b;
}

}  // namespace

// Each problem is printed, but error_ keeps the first, so a later one cannot hide where the
// trouble began.
void KeyPlayer::problem(const std::string& what) {
    std::fprintf(stderr, "ril_route --keys: %s\n", what.c_str());
    if (error_.empty()) error_ = what;
}

// Does not let go of a key already held: press releases it beforehand, move afterwards.
void KeyPlayer::down(const std::string& name) {
    keys_.key(name, true);
    held_ = name;
}

void KeyPlayer::tap_key(const std::string& name) {
    keys_.key(name, true);
    keys_.key(name, false);
}

// The fewest focus moves to `item`: arrows off the pad (searched through the moves they make),
// Tab where the arrows walk.
bool KeyPlayer::reach(const engine::MenuItemImage* item) {
    engine::Focus& f = engine::focus();
    // The first focus key shows the focus where it starts.
    if (!keys_.focus_engaged()) tap_key(keys_.arrows_walk() ? "Tab" : "Up");
    const engine::MenuItemImage* now = f.current();
    if (!now || !keys_.focus_engaged()) return false;
    if (now == item) return true;
    const std::vector<engine::FocusTarget> t = f.targets();
    if (keys_.arrows_walk()) {
        // At most one Tab per target, so a round that never meets `item` ends instead of looping
        // for ever.
        for (std::size_t k = 0; k < t.size() && f.current() != item; ++k) tap_key("Tab");
        return f.current() == item;
    }
    std::vector<engine::Rect> boxes;
    int from = -1, to = -1;
    for (std::size_t i = 0; i < t.size(); ++i) {
        boxes.push_back(t[i].box);
        if (t[i].item == now) from = static_cast<int>(i);
        if (t[i].item == item) to = static_cast<int>(i);
    }
    if (from < 0 || to < 0) return false;
    static const std::pair<const char*, engine::FocusMove> moves[] = {{"Up", engine::FocusMove::Up},
                                                                      {"Down", engine::FocusMove::Down},
                                                                      {"Left", engine::FocusMove::Left},
                                                                      {"Right", engine::FocusMove::Right}};
    // Breadth-first search over box indices, worked out before an arrow is pressed. came also
    // marks what was visited, and the start's -1 ends the walk back. With from 0, to 2, came[1] =
    // {0, 3} and came[2] = {1, 1}, the path is 3, 1: Right, then Down.
    std::map<int, std::pair<int, int>> came;  // target: (from, move)
    std::deque<int> open{from};
    came[from] = {-1, -1};
    while (!open.empty() && !came.count(to)) {
        const int at = open.front();
        open.pop_front();
        for (int m = 0; m < 4; ++m) {
            const int next = engine::focus_step(boxes, at, moves[m].second);
            if (came.count(next)) continue;
            came[next] = {at, m};
            open.push_back(next);
        }
    }
    std::vector<int> path;
    if (came.count(to))
        for (int at = to; came[at].first >= 0; at = came[at].first) path.insert(path.begin(), came[at].second);
    for (int m : path) tap_key(moves[m].first);
    if (f.current() != item)  // no arrows reach it: Tab walks every button
        for (std::size_t k = 0; k < t.size() && f.current() != item; ++k) tap_key("Tab");
    return f.current() == item;
}

void KeyPlayer::press(engine::Vec2 p) {
    if (!held_.empty()) release();
    if (std::string arrow = arrow_at(p); !arrow.empty()) {
        down(arrow);
        return;
    }
    engine::Vec2 enter{};
    const bool enters = keys_.enter_point(enter);
    const engine::MenuItemImage* want = button_at(p);
    const engine::MenuItemImage* gets = enters ? button_at(enter) : nullptr;
    // Return acts at the enter point, so the focus has to move when another button, or none, lies
    // there.
    if (want && gets != want && !reach(want)) {
        problem("no key reaches the button " + want->picture() + " at " + where(p));
        return;
    }
    if (!want && gets) {
        // With the pad up and no window, nothing waits for a tap: a player presses nothing.
        if (keys_.arrows_walk() && !keys_.focus_engaged()) return;
        problem("Enter presses " + gets->picture() + " where a tap at " + where(p) + " goes on");
        return;
    }
    down("Return");
}

void KeyPlayer::move(engine::Vec2 p) {
    // With nothing held, as after a press that played no key, a move counts as a fresh press.
    if (held_.empty()) return press(p);
    const std::string arrow = arrow_at(p);
    if (arrow.empty() || arrow == held_) return;
    const std::string was = held_;
    // The new arrow goes down before the old one comes up, so there is no moment between them
    // without a key held.
    down(arrow);  // the last arrow held steers
    keys_.key(was, false);
}

void KeyPlayer::release() {
    if (held_.empty()) return;
    keys_.key(held_, false);
    held_.clear();
}

}  // namespace ril::route
