#include "engine/focus.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/director.hpp"
#include "engine/sprite.hpp"

namespace engine {

namespace {

// What the screen draws, bottom first: the menus' enabled, visible buttons by the part their
// pictures draw (as touches see them), and, with `covers`, the pictures and colour layers that
// can hide them (item null), by their drawn part, on the root's direct child `layer`.
struct Drawn {
    FocusTarget target;
    std::size_t layer = 0;
    const Node* cover = nullptr;
};

// The part of a picture or a colour layer that hides what lies under it, in design points; empty
// for any other node and for one drawn fully transparent.
Rect cover_box(const Node* n) {
    Rect local;
    if (auto* s = dynamic_cast<const Sprite*>(n)) {
        // A stand-in for a missing picture says nothing of how much the picture would hide.
        if (s->texture() && s->texture()->is_placeholder()) return {};
        local = s->drawn_rect();
    }
    else if (dynamic_cast<const ColorLayer*>(n))
        local = {0, 0, n->content_size().width, n->content_size().height};
    else
        return {};
    if (local.w <= 0 || local.h <= 0 || n->displayed_opacity() <= 0) return {};
    return transform_rect(n->node_to_world(), local);
}

void collect(Node* n, std::vector<Drawn>& out, bool covers, std::size_t layer) {
    // What a button holds is its own face; its menu has listed the button.
    if (!n->visible() || dynamic_cast<MenuItemImage*>(n)) return;
    auto& kids = n->children();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->z() < 0; ++i) collect(kids[i], out, covers, layer);
    if (auto* menu = dynamic_cast<Menu*>(n); menu && menu->enabled())
        for (Node* k : kids)
            if (auto* item = dynamic_cast<MenuItemImage*>(k); item && item->visible() && item->enabled())
                out.push_back({{item, item->drawn_box()}, layer});
    if (covers)
        if (Rect b = cover_box(n); b.w > 0 && b.h > 0) out.push_back({{nullptr, b}, layer, n});
    for (; i < kids.size(); ++i) collect(kids[i], out, covers, layer);
}

// Whether a cover draws anything at `world`: a frame or a ring drawn round a button leaves it in
// sight.
bool draws_at(const Node* n, Vec2 world) {
    auto* s = dynamic_cast<const Sprite*>(n);
    if (!s || !s->texture()) return true;
    const Texture& t = *s->texture();
    const Rect part = s->texture_rect();
    Vec2 p = n->to_local(world);
    if (s->flip_x()) p.x = part.w - p.x;
    if (s->flip_y()) p.y = part.h - p.y;
    const int x = static_cast<int>(std::floor(part.x + p.x)), y = static_cast<int>(std::floor(part.y + part.h - p.y));
    if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) return false;
    return t.pixels()[(static_cast<std::size_t>(y) * t.width() + x) * 4 + 3] != 0;
}

bool rect_holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// A finger at a button's centre reaches it only when no button drawn above covers that point, and
// no picture drawn above hides the whole button and draws at its centre.
std::vector<Drawn> reachable(const std::vector<Drawn>& drawn) {
    std::vector<Drawn> out;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Rect& box = drawn[i].target.box;
        if (!drawn[i].target.item || box.w <= 0 || box.h <= 0) continue;
        const Vec2 c = rect_center(box);
        bool covered = false;
        for (std::size_t j = i + 1; j < drawn.size() && !covered; ++j)
            covered = drawn[j].target.item ? rect_contains(drawn[j].target.box, c)
                                           : rect_holds(drawn[j].target.box, box) && draws_at(drawn[j].cover, c);
        if (!covered) out.push_back(drawn[i]);
    }
    return out;
}

void reading_order(std::vector<FocusTarget>& t) {
    std::stable_sort(t.begin(), t.end(), [](const FocusTarget& a, const FocusTarget& b) {
        return rect_center(a.box).y > rect_center(b.box).y;
    });
    for (std::size_t row = 0; row < t.size();) {
        const Rect& first = t[row].box;
        std::size_t end = row + 1;
        while (end < t.size() && rect_center(t[end].box).y >= first.y) ++end;
        std::stable_sort(t.begin() + static_cast<long>(row), t.begin() + static_cast<long>(end),
                         [](const FocusTarget& a, const FocusTarget& b) {
                             return rect_center(a.box).x < rect_center(b.box).x;
                         });
        row = end;
    }
}

// The gap between [a0, a1] and [b0, b1]; 0 when they overlap.
float gap(float a0, float a1, float b0, float b1) { return std::max({0.0f, b0 - a1, a0 - b1}); }

}  // namespace

std::vector<FocusTarget> shown_buttons(Node* root) {
    std::vector<Drawn> drawn;
    if (root) collect(root, drawn, false, 0);
    std::vector<FocusTarget> out;
    for (const Drawn& d : drawn) out.push_back(d.target);
    return out;
}

std::vector<FocusTarget> focus_targets(Node* root) {
    if (!root || !root->visible()) return {};
    std::vector<Drawn> drawn;
    auto& layers = root->children();
    for (std::size_t k = 0; k < layers.size(); ++k) collect(layers[k], drawn, true, k);
    const std::vector<Drawn> shown = reachable(drawn);
    if (shown.empty()) return {};
    // The topmost direct child that shows a button is the screen the keys work on.
    std::size_t top = 0;
    for (const Drawn& d : shown) top = std::max(top, d.layer);
    std::vector<FocusTarget> t;
    for (const Drawn& d : shown)
        if (d.layer == top) t.push_back(d.target);
    reading_order(t);
    return t;
}

int focus_step(const std::vector<Rect>& boxes, int from, FocusMove move) {
    const int n = static_cast<int>(boxes.size());
    if (n == 0) return -1;
    if (from < 0 || from >= n) return 0;
    switch (move) {
        case FocusMove::Next: return (from + 1) % n;
        case FocusMove::Previous: return (from + n - 1) % n;
        default: break;
    }
    const Rect& a = boxes[static_cast<std::size_t>(from)];
    const Vec2 ca = rect_center(a);
    int best = from;
    bool best_in_line = false;
    float best_score = std::numeric_limits<float>::max();
    for (int i = 0; i < n; ++i) {
        if (i == from) continue;
        const Rect& b = boxes[static_cast<std::size_t>(i)];
        const Vec2 cb = rect_center(b);
        // Only a box that starts past this one's centre lies that way.
        float along = 0, across = 0;
        bool past = false;
        switch (move) {
            case FocusMove::Up: along = cb.y - ca.y, past = b.y >= ca.y; break;
            case FocusMove::Down: along = ca.y - cb.y, past = b.y + b.h <= ca.y; break;
            case FocusMove::Right: along = cb.x - ca.x, past = b.x >= ca.x; break;
            case FocusMove::Left: along = ca.x - cb.x, past = b.x + b.w <= ca.x; break;
            default: break;
        }
        if (!past || along < 1) continue;
        const bool vertical = move == FocusMove::Up || move == FocusMove::Down;
        across = vertical ? gap(a.x, a.x + a.w, b.x, b.x + b.w) : gap(a.y, a.y + a.h, b.y, b.y + b.h);
        // A box in line with this one (overlapping it across the move) comes before any aside.
        const bool in_line = across == 0;
        const float score = along + 2 * across;
        if ((in_line && !best_in_line) || (in_line == best_in_line && score < best_score)) {
            best_in_line = in_line;
            best_score = score;
            best = i;
        }
    }
    return best;
}

Focus& Focus::instance() {
    static Focus* f = new Focus;
    return *f;
}

std::vector<FocusTarget> Focus::targets() const { return focus_targets(director().running_scene()); }

void Focus::remember(const MenuItemImage* item) {
    current_ = item;
    had_.erase(std::remove(had_.begin(), had_.end(), item), had_.end());
    had_.push_back(item);
}

MenuItemImage* Focus::current() {
    const void* scene = director().running_scene();
    if (scene != scene_) {
        scene_ = scene;
        current_ = nullptr;
        had_.clear();
    }
    const std::vector<FocusTarget> t = targets();
    if (t.empty()) return nullptr;
    auto find = [&](const MenuItemImage* item) -> MenuItemImage* {
        for (const FocusTarget& x : t)
            if (x.item == item) return x.item;
        return nullptr;
    };
    if (MenuItemImage* now = find(current_)) return now;
    for (auto it = had_.rbegin(); it != had_.rend(); ++it)
        if (MenuItemImage* again = find(*it)) {
            remember(again);
            return again;
        }
    remember(t.front().item);
    return t.front().item;
}

bool Focus::move(FocusMove m) {
    MenuItemImage* now = current();
    if (!now) return false;
    const std::vector<FocusTarget> t = targets();
    std::vector<Rect> boxes;
    int from = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        boxes.push_back(t[i].box);
        if (t[i].item == now) from = static_cast<int>(i);
    }
    const int to = focus_step(boxes, from, m);
    remember(t[static_cast<std::size_t>(to)].item);
    return to != from;
}

bool Focus::focus(const MenuItemImage* item) {
    current();  // a new scene forgets the old one first
    for (const FocusTarget& x : targets())
        if (x.item == item) {
            remember(x.item);
            return true;
        }
    return false;
}

void Focus::draw(Canvas& c) {
    if (!shown_) return;
    const MenuItemImage* now = current();
    if (!now) return;
    const Rect b = now->drawn_box();
    constexpr float w = 4;
    const Color4 colour{255, 220, 40, 255};
    const Rect sides[4] = {{b.x - w, b.y - w, b.w + 2 * w, w},
                           {b.x - w, b.y + b.h, b.w + 2 * w, w},
                           {b.x - w, b.y, w, b.h},
                           {b.x + b.w, b.y, w, b.h}};
    for (const Rect& r : sides) c.fill_rect(Affine{}, r, colour, 1.0f);
}

void Focus::reset() {
    scene_ = nullptr;
    current_ = nullptr;
    had_.clear();
    shown_ = false;
}

}  // namespace engine
