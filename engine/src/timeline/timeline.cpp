/*
 * Turns what happens in the scene tree into a text log, one line per event, such as T=1.250
 * node.moved id=4 at=10,20. An event starts with its time and kind, gathers key=value pairs, and
 * is written when the Event object is destroyed. The diff compares the nodes of the outgoing and
 * running scenes with the snapshot left by the call before, tells the differences and stores the
 * new state, then reports the watched nodes. Names, ids, quiet marks, watches and snapshots share
 * one key, the node's address with its serial, and are dropped together when the node leaves the
 * tree.
 */
#include "engine/timeline.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <set>
#include <typeinfo>

#include "engine/director.hpp"
#include "engine/files.hpp"
#include "engine/label.hpp"
#include "engine/menu.hpp"
#include "engine/sprite.hpp"
#include "engine/tilemap.hpp"
#include "scene/internal.hpp"

namespace engine {

namespace {

// 3.004 is within 0.005 of a whole number and gives "3"; 2.5 is printed as "2.50" and trimmed to
// "2.5". Small negatives such as -0.001 become "0", not "-0".
std::string number(double v) {
    if (!std::isfinite(v)) return "nan";
    if (std::fabs(v - std::round(v)) < 0.005) {
        long long whole = std::llround(v);
        return std::to_string(whole);
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    // What gets here is at least 0.005 away from a whole number, so the two decimals are not both
    // zero and the trimming stops before the dot.
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    return s;
}

// The first match wins, so a derived class has to be asked about before its base, or it would be
// given the base's word.
const char* kind_of(const Node* n) {
    if (dynamic_cast<const Scene*>(n)) return "scene";
    if (dynamic_cast<const ColorLayer*>(n)) return "colour";
    if (dynamic_cast<const Layer*>(n)) return "layer";
    if (dynamic_cast<const Menu*>(n)) return "menu";
    if (dynamic_cast<const MenuItemImage*>(n)) return "button";
    if (dynamic_cast<const Label*>(n)) return "label";
    if (dynamic_cast<const Sprite*>(n)) return "sprite";
    if (dynamic_cast<const TileMap*>(n)) return "tilemap";
    return "node";
}

// A label's text in a name: its first line, cut short.
std::string short_text(std::string t) {
    if (auto nl = t.find('\n'); nl != std::string::npos) t = t.substr(0, nl) + "…";
    // Sizes are in bytes and include the ellipsis added above. A first line of 38 bytes followed
    // by a newline has become 41 here; the loop backs up from 40 to 38, the start of the ellipsis,
    // so the result still ends in just one.
    if (t.size() > 40) {
        std::size_t cut = 40;
        while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;  // whole characters
        t = t.substr(0, cut) + "…";
    }
    return t;
}

// A game's scene or layer by its class ("Map1", "MenuLayer"); an engine node by its kind.
std::string class_name(const Node* n) {
    const char* kind = kind_of(n);
    int status = 0;
    // The demangler returns memory from malloc, hence free as the deleter. typeid looks at the
    // object itself, so a game's own subclass is found behind the Node pointer.
    std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(typeid(*n).name(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !full) return kind;
    std::string s = full.get();
    if (s.rfind("engine::", 0) == 0) return kind;
    // Template arguments go first: with them still there, the search for the last "::" could land
    // inside the angle brackets and keep the wrong part.
    if (auto lt = s.find('<'); lt != std::string::npos) s.resize(lt);
    if (auto colon = s.rfind("::"); colon != std::string::npos) s = s.substr(colon + 2);
    return s;
}

// A colour layer paints without a picture, so it is asked for by type. A node that has only text
// does not count.
bool draws_something(const Node* n) {
    return dynamic_cast<const ColorLayer*>(n) || !n->picture().empty();
}

}  // namespace

// ---- lines ----

std::string Timeline::quote(std::string_view v) {
    // An empty value is quoted too, so that it reads as key="" and the end of the value stays
    // visible.
    bool plain = !v.empty();
    for (char c : v)
        if (c == ' ' || c == '"' || c == '=' || c == '\\' || c == '\n' || c == '\t') plain = false;
    if (plain) return std::string(v);
    std::string q = "\"";
    for (char c : v) {
        if (c == '"' || c == '\\') q += '\\';
        // A line break is written as backslash and n, which keeps every event on one line of the
        // log.
        if (c == '\n') {
            q += "\\n";
            continue;
        }
        q += c;
    }
    q += '"';
    return q;
}

std::string Timeline::in_data_folder(std::string value) {
    std::string folder = data_folder();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // The match must end at a folder boundary. With the folder "/data", "/data//img/a.png" becomes
    // "$DATA/img/a.png", while "/database/a.png" comes back unchanged, as does "/data" itself.
    if (folder.empty() || value.size() <= folder.size() || value.compare(0, folder.size(), folder) != 0 ||
        (value[folder.size()] != '/' && folder.back() != '/'))
        return value;
    std::size_t from = folder.size();
    while (from < value.size() && value[from] == '/') ++from;
    return "$DATA/" + value.substr(from);
}

// Times in the log count from this moment, not from the director's own zero.
Timeline::Timeline(std::ostream& out) : out_(out), origin_(director().time()), seen_(std::make_unique<std::map<Key, Seen>>()) {}
Timeline::~Timeline() {
    // The global pointer is cleared only if it still points here, so destroying an older timeline
    // does not unhook a newer one.
    out_.flush();
    if (installed_timeline == this) installed_timeline = nullptr;
}

// The returned Event keeps a pointer to this timeline and must not outlive it. A chained temporary
// is written at the end of its statement; a named one at the end of its scope, so that is where
// its place in the log is decided.
Timeline::Event Timeline::event(std::string_view kind) {
    char t[32];
    std::snprintf(t, sizeof t, "T=%.3f ", director().time() - origin_);
    std::string text = t;
    text += kind;
    return Event(this, std::move(text));
}

void Timeline::write(const std::string& line) { out_ << line << '\n'; }

Timeline::Event::~Event() {
    // Without a timeline the text is just dropped; tell_watched uses that to build text without
    // logging it.
    if (tl_) tl_->write(text_);
}

Timeline::Event& Timeline::Event::add(std::string_view key, std::string_view value) {
    text_ += ' ';
    text_ += key;
    text_ += '=';
    text_ += quote(value);
    return *this;
}
Timeline::Event& Timeline::Event::add(std::string_view key, long long value) {
    return add(key, std::string_view(std::to_string(value)));
}
Timeline::Event& Timeline::Event::add(std::string_view key, double value) {
    return add(key, std::string_view(number(value)));
}
Timeline::Event& Timeline::Event::add(std::string_view key, Vec2 p) {
    return add(key, std::string_view(number(p.x) + "," + number(p.y)));
}
Timeline::Event& Timeline::Event::add(std::string_view key, const Node* n) {
    return add(key, std::string_view(n && tl_ ? tl_->describe(n) : std::string("-")));
}

// ---- names ----

void Timeline::name(const Node* n, std::string_view name) {
    // The name is kept under the node's key and not in the node, so it can be given before the
    // node is in the tree. An empty name makes describe fall through to the next source.
    if (n) names_[key_of(n)] = std::string(name);
}
void Timeline::quiet_text(const Node* n) {
    if (n) quiet_.insert(key_of(n));
}

// Each source is tried only while the name is still empty, from the most deliberate to the most
// general. A tag is added last: a sprite with the picture "play.png" and tag 3 is "play.png#3",
// and a menu may read "menu:play.png|quit.png".
std::string Timeline::describe(const Node* n) const {
    if (!n) return "-";
    std::string s;
    if (auto it = names_.find(key_of(n)); it != names_.end()) s = it->second;
    if (s.empty()) s = n->name();
    if (s.empty()) s = n->picture();
    if (s.empty() && !n->text().empty()) s = short_text(n->text());
    // A menu by its buttons' pictures.
    if (s.empty() && dynamic_cast<const Menu*>(n)) {
        for (const Node* c : n->children())
            if (!c->picture().empty()) s += (s.empty() ? "menu:" : "|") + c->picture();
    }
    // A scene the game made bare is called by its first layer.
    if (s.empty() && dynamic_cast<const Scene*>(n) && !n->children().empty()) s = describe(n->children().front());
    if (s.empty()) s = class_name(n);
    if (n->tag() != kNoTag) s += "#" + std::to_string(n->tag());
    return s;
}

// ---- covers ----

namespace {
// Every node of the tree in drawing order (a node before its children of z >= 0, after those below).
void drawing_order(const Node* n, std::vector<const Node*>& out) {
    const auto& kids = n->children();
    std::size_t i = 0;
    // Stops at the first child with z of 0 or more, so it relies on children() being sorted by z.
    // Children with z -1, 0 and 2 give: the first child, the node, then the other two.
    for (; i < kids.size() && kids[i]->z() < 0; ++i) drawing_order(kids[i], out);
    out.push_back(n);
    for (; i < kids.size(); ++i) drawing_order(kids[i], out);
}

bool inside(const Rect& inner, const Rect& outer) {
    // Half a unit of slack on each side, so rounding in the world boxes does not make an exact fit
    // fail.
    const float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
           inner.y + inner.h <= outer.y + outer.h + e;
}
}  // namespace

// Lists the nodes drawn after n whose box holds all of n's box. Two nodes that hide it only
// together are not listed, and any displayed opacity above zero counts. Children of n with z of 0
// or more are drawn after it and can be listed too. Null, or a node outside a scene, gives an
// empty list.
std::vector<const Node*> Timeline::covers(const Node* n) const {
    std::vector<const Node*> out;
    const Node* root = n ? n->scene() : nullptr;
    if (!root) return out;
    std::vector<const Node*> order;
    drawing_order(root, order);
    const Rect box = n->world_bounding_box();
    bool above = false;
    for (const Node* o : order) {
        if (o == n) {
            above = true;
            continue;
        }
        if (!above || !o->visible_in_tree() || o->displayed_opacity() <= 0 || !draws_something(o)) continue;
        if (inside(box, o->world_bounding_box())) out.push_back(o);
    }
    return out;
}

bool Timeline::fade_covers() const { return director().in_transition() && director().fade_cover() > 0; }

// ---- the tree's changes ----

struct Timeline::Seen {
    long id = 0;
    long parent = 0;
    std::string picture, text;
    Vec2 at;
    int z = 0;
    int opacity = 255;
    bool visible = true;
};

// The address of a deleted node may be reused by a later one; a node taken out and put back in
// a frame stays the same node.
Timeline::Key Timeline::key_of(const Node* n) { return {n, Node::Internal::serial(n)}; }

namespace {
// Parents come before their children; diff_nodes needs this order to have a parent's id ready when
// its children are made.
void walk(const Node* n, std::vector<Timeline::Key>& order) {
    order.push_back({n, Node::Internal::serial(n)});
    for (const Node* c : n->children()) walk(c, order);
}
}  // namespace

void Timeline::diff_nodes() {
    std::vector<Key> order;
    // While both scenes exist, both are walked, so the nodes of the leaving one are not told as
    // removed until it is really gone.
    if (Scene* out = director().outgoing_scene()) walk(out, order);
    if (Scene* cur = director().running_scene()) walk(cur, order);
    const std::set<Key> now(order.begin(), order.end());
    auto& was = *seen_;

    // Removed first, in the order they were made.
    std::vector<std::pair<long, Key>> gone;
    // Only keys are compared here: the node behind a missing key may already be deleted, so its
    // pointer must not be followed. That is also why the removal line carries the id alone.
    for (const auto& [key, s] : was)
        if (!now.count(key)) gone.push_back({s.id, key});
    // Ids are handed out in rising order, so sorting by id gives the order of making.
    std::sort(gone.begin(), gone.end());
    for (const auto& [id, key] : gone) {
        event("node.removed").add("id", id);
        ids_.erase(key);
        was.erase(key);
        // What the game called it goes with it (a node named before it enters keeps its name).
        names_.erase(key);
        quiet_.erase(key);
        watched_.erase(key);
    }

    for (const auto& key : order) {
        const Node* n = key.first;
        Seen cur;
        cur.picture = n->picture();
        cur.text = n->text();
        cur.at = n->position();
        cur.z = n->z();
        cur.opacity = n->opacity();
        cur.visible = n->visible();
        const Node* p = n->parent();
        auto pid = p ? ids_.find(key_of(p)) : ids_.end();
        cur.parent = pid == ids_.end() ? 0L : pid->second;
        auto it = was.find(key);
        if (it == was.end()) {
            cur.id = next_id_++;
            ids_[key] = cur.id;
            const std::string name = describe(n);
            auto e = event("node.made");
            e.add("id", cur.id).add("parent", cur.parent).add("kind", kind_of(n)).add("name", name);
            // The picture often is the name; it is written only when it adds something.
            if (!cur.picture.empty() && cur.picture != name) e.add("picture", cur.picture);
            e.add("at", cur.at).add("z", cur.z).add("opacity", cur.opacity).add("visible", cur.visible);
            was.emplace(key, std::move(cur));
            continue;
        }
        Seen& s = it->second;
        // Carried over because the whole snapshot is replaced by cur further down; without it the
        // node would lose its id.
        cur.id = s.id;
        if (cur.parent != s.parent) event("node.parent").add("id", s.id).add("name", describe(n)).add("parent", cur.parent);
        if (cur.visible != s.visible) {
            if (cur.visible) {
                auto e = event("node.shown");
                const std::string name = describe(n);
                e.add("id", s.id).add("name", name);
                if (!cur.picture.empty() && cur.picture != name) e.add("picture", cur.picture);
                e.add("at", cur.at).add("z", cur.z).add("opacity", cur.opacity);
            } else {
                event("node.hidden").add("id", s.id).add("name", describe(n));
            }
            // The line for a shown node already gave its picture, place, z and opacity, so the new
            // state is stored at once and those are not told a second time as changes.
            s = std::move(cur);
            continue;
        }
        // Changes under a hidden node wait until it shows: only what can be seen is told.
        if (!n->visible_in_tree()) continue;
        if (cur.picture != s.picture) event("node.picture").add("id", s.id).add("picture", cur.picture).add("was", s.picture);
        if (cur.text != s.text && !quiet_.count(key))
            event("node.text").add("id", s.id).add("name", describe(n)).add("text", cur.text);
        if (!(cur.at == s.at)) event("node.moved").add("id", s.id).add("name", describe(n)).add("at", cur.at);
        if (cur.z != s.z) event("node.z").add("id", s.id).add("name", describe(n)).add("z", cur.z);
        if (cur.opacity != s.opacity)
            event("node.faded").add("id", s.id).add("name", describe(n)).add("opacity", cur.opacity);
        s = std::move(cur);
    }
    // Has to come last: it reads seen_ to learn which nodes are in the tree, and the removed ones
    // are out of it by now.
    tell_watched();
}

void Timeline::watch(const Node* n, std::string_view name) {
    if (!n) return;
    names_[key_of(n)] = std::string(name);
    // emplace leaves an existing entry alone, so watching a node twice renames it but does not
    // repeat its last line. The empty string means nothing has been told yet.
    watched_.emplace(key_of(n), std::string());
}

std::string Timeline::cover_list(const Node* n) const {
    std::string list;
    for (const Node* c : covers(n)) list += (list.empty() ? "" : ",") + describe(c);
    if (fade_covers()) list += list.empty() ? "fade" : ",fade";
    return list.empty() ? "-" : list;
}

// A position is relative to the parent, so the parent converts it; a node without one is already
// in world terms.
Vec2 Timeline::on_screen(const Node* n) { return n->parent() ? n->parent()->to_world(n->position()) : n->position(); }

void Timeline::tell_watched() {
    for (auto& [key, told] : watched_) {
        const Node* n = key.first;
        if (!seen_->count(key)) continue;  // only a node in the tree may be read
        std::string state;
        if (n->visible_in_tree()) {
            // Collects the fields in the log's own format without writing them, so the whole state
            // can be compared as one string with the one told last.
            Event probe(nullptr, "");
            probe.add("picture", n->picture()).add("at", on_screen(n)).add("z", n->z()).add("covers", cover_list(n));
            state = probe.text_;
        } else {
            state = " shown=0";
        }
        if (state == told) continue;
        const bool first = told.empty();
        told = state;
        // A node that starts out hidden is remembered but not told; its first line comes when it
        // shows.
        if (first && state == " shown=0") continue;
        Event e = event("window");
        e.add("name", describe(n));
        // The state already begins with a space and is quoted, so it is appended as it stands.
        e.text_ += state;
    }
}

}  // namespace engine
