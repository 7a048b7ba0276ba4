#include "tools/route/Runner.hpp"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>

#include "engine/render.hpp"
#include "game/battle/Battle.hpp"
#include "game/battle/Battle2.hpp"
#include "game/battle/rules/Rules.hpp"
#include "game/battle/scripted/ScriptedRules.hpp"
#include "game/battle/scripted/TutorialScript.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/KeyLayer.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "tools/balance/Policy.hpp"
#include "tools/route/PathFinder.hpp"
#include "tools/route/SceneWay.hpp"

namespace ril::route {

using place::kStep;
using place::Pos;

namespace {

std::string point_text(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

std::string levels_text(const std::vector<int>& lv) {
    std::string s;
    for (size_t k = 0; k < lv.size(); ++k) s += (k ? "/" : "") + std::to_string(lv[k]);
    return s.empty() ? "-" : s;
}

engine::Vec2 arrow(int dir) {
    PadLayout l = pad_layout(get_int("key_pos"));
    PadPoint p = dir == kUp ? l.up : dir == kDown ? l.down : dir == kRight ? l.right : l.left;
    return {p.x, p.y};
}

int facing_of(int code) {
    if (code >= 1 && code <= 4) return kDown;
    if (code >= 5 && code <= 8) return kLeft;
    if (code >= 9 && code <= 12) return kUp;
    if (code >= 13 && code <= 16) return kRight;
    return 0;
}

// A flag set for a scope and put back as it was.
class Held {
public:
    Held(bool& flag, bool value) : flag_(flag), was_(flag) { flag = value; }
    ~Held() { flag_ = was_; }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    bool& flag_;
    bool was_;
};

int opposite(int dir) { return dir == kUp ? kDown : dir == kDown ? kUp : dir == kLeft ? kRight : kLeft; }

// The grid points of an exit's area (open ends reach the box), on the leader's lattice.
void area_points(const place::Area& a, Pos phase, Pos lo, Pos hi, std::vector<Pos>& out) {
    auto snap_up = [](int v, int ph) { return v + ((ph - v) % kStep + kStep) % kStep; };
    int x0 = std::max(a.x0, lo.x), x1 = std::min(a.x1, hi.x), y0 = std::max(a.y0, lo.y), y1 = std::min(a.y1, hi.y);
    using K = place::Area::Kind;
    if (a.kind == K::Outside) {
        for (int x = snap_up(lo.x, phase.x); x <= hi.x; x += kStep)
            for (int y = snap_up(lo.y, phase.y); y <= hi.y; y += kStep)
                if (a.contains(static_cast<float>(x), static_cast<float>(y))) out.push_back({x, y});
        return;
    }
    for (int x = snap_up(x0, phase.x); x <= x1; x += kStep)
        for (int y = snap_up(y0, phase.y); y <= y1; y += kStep) out.push_back({x, y});
    if (a.kind == K::Point && out.empty()) out.push_back({a.x0, a.y0});
}

}  // namespace

bool shown(const engine::Node* n) { return n && n->visible_in_tree(); }

std::vector<int> Runner::levels() {
    std::vector<int> out;
    for (int s = 1; s <= party_size(); ++s) out.push_back(get_int(keys::lv(get_int(keys::member(s)))));
    return out;
}

std::string Runner::summary() const {
    char t[32];
    std::snprintf(t, sizeof t, "%.0f", g_.time());
    std::vector<int> lv = levels();
    while (lv.size() < 4) lv.push_back(0);
    return "route: story_flg " + std::to_string(get_int("story_flg")) + " at " + g_.where() + ", game time " + t +
           " s, levels " + levels_text(lv);
}

bool Runner::fail(const std::string& what) {
    if (error_.empty()) error_ = goal_ ? "route line " + std::to_string(goal_->line) + " (" + goal_->text + "): " + what : what;
    return false;
}

void Runner::note(const std::string& kind, const std::string& text) {
    Event e;
    e.time = g_.time();
    e.kind = kind;
    e.text = text;
    e.story = get_int("story_flg");
    // Through a fade the place is still the one being left.
    e.place = g_.in_transition() && !last_place_.empty() ? last_place_ : g_.where();
    e.levels = levels();
    for (int s = 1; s <= party_size(); ++s) e.members.push_back(get_int(keys::member(s)));
    e.gold = get_int(active_purse_key());
    if (o_.trace) std::fprintf(stderr, "%8.1f %-6s %s\n", e.time, kind.c_str(), text.c_str());
    record_.push_back(std::move(e));
}

void resident_memory(std::size_t& now, std::size_t& peak) {
    now = peak = 0;
    std::ifstream in("/proc/self/status");
    std::string key;
    std::size_t kb = 0;
    while (in >> key) {
        if (key == "VmRSS:" && in >> kb) now = kb << 10;
        else if (key == "VmHWM:" && in >> kb) peak = kb << 10;
    }
}

void Runner::sample_memory() {
    MemorySample m;
    m.story = get_int("story_flg");
    m.line = goal_ ? goal_->line : memory_.empty() ? 0 : memory_.back().line;
    m.time = g_.time();
    resident_memory(m.resident, m.peak);
    const auto u = engine::TextureCache::instance().usage();
    m.held = u.held_bytes;
    m.idle = u.idle_bytes;
    memory_.push_back(m);
}

void Runner::frame(int n) {
    for (int k = 0; k < n; ++k) {
        g_.frame();
        if (int st = get_int("story_flg"); st != last_stage_) {
            last_stage_ = st;
            note("stage", "story_flg " + std::to_string(st));
            if (o_.memory) sample_memory();
        }
        if (g_.in_transition()) continue;
        const void* now = g_.place() ? static_cast<const void*>(g_.place())
                          : g_.battle()  ? static_cast<const void*>(g_.battle())
                                         : static_cast<const void*>(g_.battle2());
        if (now && now != last_scene_) {
            last_scene_ = now;
            if (auto* p = g_.place()) {
                last_place_ = g_.where();
                if (last_place_.rfind("Field", 0) == 0) last_field_ = last_place_;
                note("scene", last_place_ + " entry " + std::to_string(p->start_no));
            }
        }
    }
}

// The conversation's window (the menu's own confirmation window looks the same).
bool Runner::window_open() const {
    place::PlaceLayer* p = g_.place();
    if (!p) return false;
    std::vector<engine::Node*> todo{p};
    while (!todo.empty()) {
        engine::Node* n = todo.back();
        todo.pop_back();
        if (!n->visible() || n == p->record().menu_layer) continue;
        if (n->picture() == "mes_window3.png") return true;
        for (engine::Node* c : n->children()) todo.push_back(c);
    }
    return false;
}

bool Runner::question_open() const {
    return shown(g_.picture("yes.png")) || choice_menu();
}

// A question of several buttons is a menu of its own on the field layer, beside the leader.
engine::Menu* Runner::choice_menu() const {
    auto* p = g_.place();
    if (!p || !p->record().field_layer) return nullptr;
    for (engine::Node* c : p->record().field_layer->children())
        if (auto* m = dynamic_cast<engine::Menu*>(c); m && m != p->record().yes_no_menu && shown(m) && !m->children().empty())
            return m;
    return nullptr;
}

bool Runner::in_battle() const { return g_.battle() || g_.battle2(); }

bool Runner::busy() const {
    if (g_.in_transition() || in_battle()) return true;
    auto* p = g_.place();
    // Off the places only the title is at rest (the battles are fought apart).
    if (!p) return g_.where() != "Newgame";
    return window_open() || p->kaiwa_cnt != 0 || get_int("eventstop") == 1 || p->leaving();
}

bool Runner::settle(double max_seconds, bool to_story_fight) {
    double until = g_.time() + max_seconds;
    double calm_since = -1;
    while (g_.time() < until) {
        if (in_battle()) {
            if (to_story_fight && get_int("event_battle") == 1) return true;
            // A battle's own time is not the scene's: the wait starts again after each.
            if (!fight()) return false;
            until = g_.time() + max_seconds;
            calm_since = -1;
            continue;
        }
        if (question_open()) return true;
        if (!busy()) {
            if (calm_since < 0) calm_since = g_.time();
            // A conversation's silent beats and a chain's waits end within a second.
            if (g_.time() - calm_since >= 1.0) return true;
            frame();
            continue;
        }
        calm_since = -1;
        // A player taps on through lines and the beats between them.
        if (!g_.in_transition() && g_.place())
            g_.tap(engine::Vec2{320, 760});
        else
            frame();
        frame(4);
    }
    auto* p = g_.place();
    return fail("the game did not come to rest in " + std::to_string(static_cast<int>(max_seconds)) + " game s in " +
                g_.where() + " (window " + (window_open() ? "open" : "closed") + ", talk " +
                std::to_string(p ? p->kaiwa_cnt : -1) + ", eventstop " + std::to_string(get_int("eventstop")) + ")");
}

bool Runner::wait_place(double max_seconds) {
    double until = g_.time() + max_seconds;
    for (;;) {
        if (g_.place() && !g_.in_transition() && !g_.place()->leaving()) return true;
        if (in_battle()) {
            // Story fights can follow one another for minutes: the wait starts again after each.
            if (!fight()) return false;
            until = g_.time() + max_seconds;
            continue;
        }
        if (g_.time() >= until) break;
        frame();
    }
    return fail("no place opened within " + std::to_string(static_cast<int>(max_seconds)) + " game s (" + g_.where() +
                (g_.in_transition() ? ", in a fade" : "") + ")");
}

// ---- walking ----------------------------------------------------------------------------

std::vector<Pos> Runner::people_points(place::PlaceLayer* p) const {
    std::vector<Pos> out;
    for (Human* h : p->record().hum)
        if (h && shown(h)) out.push_back({static_cast<int>(h->position().x), static_cast<int>(h->position().y)});
    return out;
}

std::vector<Pos> Runner::exit_points(place::PlaceLayer* p, const std::string& to_cls, int entry) const {
    // The live rows (the part, the variant and the story condition in force).
    Pos lo, hi;
    place_box(*p, lo, hi);
    Pos phase{((p->pc_x % kStep) + kStep) % kStep, ((p->pc_y % kStep) + kStep) % kStep};
    std::vector<Pos> out;
    content::SceneValues v = p->scene_values();
    for (const place::ExitRow& r : p->def().exits) {
        std::string to = r.same_place() ? std::string(p->def().class_name) : r.to;
        if (!to_cls.empty() && (to != to_cls || r.entry != entry)) continue;
        if ((r.part && r.part != p->part) || (r.map && r.map != p->map_no)) continue;
        if (!r.when.holds(v)) {
            // An exit that asks for a facing is open when the walk arrives facing that way.
            bool some_facing = false;
            for (int dir : {1, 5, 9, 13}) {
                content::SceneValues f = v;
                f.dir = dir;
                some_facing = some_facing || r.when.holds(f);
            }
            if (!some_facing) continue;
        }
        for (const place::Area& a : r.where) area_points(a, phase, lo, hi, out);
    }
    return out;
}

std::vector<Pos> Runner::in_the_way(place::PlaceLayer* p, const std::vector<Pos>& goals) const {
    std::vector<Pos> blocked = people_points(p);
    // No step on another exit's point on the way: it would leave the scene.
    for (Pos e : exit_points(p, "", -1))
        if (std::find(goals.begin(), goals.end(), e) == goals.end()) blocked.push_back(e);
    return blocked;
}

std::optional<Path> Runner::plan(place::PlaceLayer* p, const std::vector<Pos>& goals) const {
    Pos lo, hi;
    place_box(*p, lo, hi);
    return find_path({p->pc_x, p->pc_y}, goals, place_walkable(*p, in_the_way(p, goals)), lo, hi);
}

int Runner::side_entry(place::PlaceLayer* p, const std::vector<Pos>& goals) const {
    // Another entry of this part whose side of the walls reaches one of the goals.
    const content::PlaceContent* c = content::place_content(p->def().class_name);
    if (!c) return -1;
    Pos lo, hi;
    place_box(*p, lo, hi);
    const Walkable ok = place_walkable(*p, in_the_way(p, goals));
    for (const content::SpawnDef& s : c->spawns) {
        if (s.entry < 0 || s.entry == p->start_no || part_for(p->def().class_name, s.entry) != p->part) continue;
        Pos from{static_cast<int>(s.at.x), static_cast<int>(s.at.y)};
        if (!ok(from)) continue;
        if (find_path(from, goals, ok, lo, hi)) return s.entry;
    }
    return -1;
}

Runner::Walked Runner::walk(const std::vector<Pos>& goals, const std::string& what) {
    place::PlaceLayer* p = g_.place();
    if (!p) return fail("no place to walk in (" + g_.where() + ")"), Walked::Failed;
    Pos from{p->pc_x, p->pc_y};
    auto path = plan(p, goals);
    if (!path) return fail(no_path_message(from, goals, g_.where() + " (" + what + ")")), Walked::Failed;
    if (path->points.empty()) return Walked::Arrived;

    size_t next = 0;
    int dir = path->dirs[0];
    g_.press(arrow(dir));
    Pos last = from;
    double moved_at = g_.time();
    Walked result = Walked::Arrived;
    for (;;) {
        frame();
        place::PlaceLayer* now = g_.place();
        if (now != p || g_.in_transition() || p->leaving()) {
            result = Walked::Left;
            break;
        }
        if (in_battle() || window_open() || get_int("eventstop") == 1) {
            result = Walked::Interrupted;
            break;
        }
        Pos at{p->pc_x, p->pc_y};
        if (!(at == last)) {
            last = at;
            moved_at = g_.time();
            while (next < path->points.size() && !(path->points[next] == at)) ++next;
            if (next == path->points.size()) {  // off the path: plan again from here
                result = Walked::Interrupted;
                break;
            }
            ++next;
            if (next == path->points.size()) break;
            if (path->dirs[next] != dir) {
                dir = path->dirs[next];
                g_.move(arrow(dir));  // the finger slides to the next arrow, as a player turns
            }
        }
        if (g_.time() - moved_at > 20) {
            g_.release();
            return fail("stuck at " + point_text(at.x, at.y) + " in " + g_.where() + " for 20 game s (" + what + ")"),
                   Walked::Failed;
        }
    }
    g_.release();
    return result;
}

bool Runner::walk_goal(int x, int y) {
    // Walking into a story scene (a talk, a cut-scene, a story fight, another place) ends the
    // walk there, read up to its story fight; a random battle on the way is fought and the walk
    // goes on.
    for (int tries = 0; tries < 50; ++tries) {
        if (!wait_place(120)) return false;
        if (cure_on_the_way_ && !heal(true)) return false;
        place::PlaceLayer* p = g_.place();
        if (p->pc_x == x && p->pc_y == y) return settle();
        Walked w = walk({{x, y}}, "walk to " + point_text(x, y));
        if (w == Walked::Failed) return false;
        if (w == Walked::Arrived) return settle();
        bool random_battle = in_battle() && get_int("event_battle") == 0;
        // The scene is read as far as a story fight, the next goal's to fight.
        if (!random_battle) return settle(600, true);
        if (!fight()) return false;
    }
    return fail("could not reach " + point_text(x, y) + " in " + g_.where());
}

bool Runner::face(int dir) {
    place::PlaceLayer* p = g_.place();
    if (!p) return false;
    if (facing_of(p->pc_dir) == dir) return true;
    Pos before{p->pc_x, p->pc_y};
    g_.press(arrow(dir));
    for (int k = 0; k < 60 && facing_of(p->pc_dir) != dir; ++k) frame();
    g_.release();
    frame(2);
    // The last step's encounter roll comes as the view arrives, so a random battle may meet the
    // turn: the caller fights it and comes back to the stand.
    if (g_.place() != p) return in_battle() || fail("the scene changed while turning");
    if (!(Pos{p->pc_x, p->pc_y} == before)) return fail("turning stepped off " + point_text(before.x, before.y));
    return facing_of(p->pc_dir) == dir || fail("could not turn in " + g_.where());
}

// ---- the way over scenes ------------------------------------------------------------------

void Runner::learn_side(place::PlaceLayer* p, const std::vector<WayEdge>& edges) {
    std::vector<Pos> blocked = people_points(p);
    for (Pos e : exit_points(p, "", -1)) blocked.push_back(e);
    Pos lo, hi;
    place_box(*p, lo, hi);
    std::set<std::pair<int, int>> reach;
    for (Pos q : flood({p->pc_x, p->pc_y}, place_walkable(*p, blocked), lo, hi)) reach.insert({q.x, q.y});
    auto in_reach = [&](Pos q) {
        if (reach.count({q.x, q.y})) return true;
        for (int d : {kUp, kDown, kRight, kLeft})
            if (reach.count({step(q, d).x, step(q, d).y})) return true;
        return false;
    };
    Side side;
    const std::string cls = p->def().class_name;
    WayNode here{cls, p->part};
    for (const WayEdge& x : edges) {
        if (x.from.cls != cls || (x.from.part && x.from.part != p->part) || side.exits.count({x.to, x.entry})) continue;
        for (Pos q : exit_points(p, x.to, x.entry))
            if (in_reach(q)) {
                side.exits.insert({x.to, x.entry});
                break;
            }
    }
    if (const content::PlaceContent* c = content::place_content(cls))
        for (const content::SpawnDef& s : c->spawns)
            if (in_reach({s.at.x, s.at.y})) side.entries.insert(s.entry);  // -1: the default row
    // The side the party stands on now; an older view of a side sharing an entry is replaced.
    const std::string k = cls + "#" + std::to_string(p->part);
    auto& known = sides_[k];
    std::erase_if(known, [&](const Side& o) {
        return std::any_of(o.entries.begin(), o.entries.end(), [&](int e) { return side.entries.count(e) > 0; });
    });
    known.push_back(std::move(side));
    start_side_ = -2 - static_cast<int>(known.size() - 1);  // the index of the side stood on
}

const Runner::Side* Runner::side_of(const WayNode& at, int entry) const {
    auto it = sides_.find(at.cls + "#" + std::to_string(at.part));
    if (it == sides_.end()) return nullptr;
    if (entry <= -2) return static_cast<size_t>(-2 - entry) < it->second.size() ? &it->second[static_cast<size_t>(-2 - entry)] : nullptr;
    // An entry without a spawn row of its own is built at the default row's point.
    bool own_row = false;
    if (const content::PlaceContent* c = content::place_content(at.cls))
        for (const content::SpawnDef& s : c->spawns) own_row = own_row || s.entry == entry;
    for (const Side& s : it->second)
        if (s.entries.count(own_row ? entry : -1)) return &s;
    return nullptr;
}

bool Runner::go(const std::string& cls, int entry) {
    std::optional<WayEdge> took;  // the exit walked onto last
    // A story stop on the way that builds the place again where the walk began (a gate's guard
    // sending the party back) turns the walk back each time: after a few, the way goes round.
    std::map<std::string, int> turned_back;
    std::set<std::string> refused;
    bool warped = false, revived = false;  // each once a walk
    auto edge_key = [](const std::string& cls_part, const WayEdge& x) { return cls_part + ">" + x.to + "#" + std::to_string(x.entry); };
    for (int hops = 0; hops < 200; ++hops) {
        const int fights = fights_;
        // Arrived once the place opens: a story scene it starts there (a fight that moves the
        // party on) belongs to the arrival.
        auto arrived = [&] {
            place::PlaceLayer* q = g_.place();
            if (g_.where() != cls) return false;
            if (entry < 0 || q->start_no == entry || q->entry_in_force == entry) return true;
            // A place may build an entry as one of its own (the shrine's rooms keep the room the
            // door wrote and start at 0): through the exit to that entry, the party is there.
            return took && fights == fights_ && took->to == cls && took->entry == entry;
        };
        if (took) {  // just through an exit
            auto open = [&] { return g_.place() && !g_.in_transition() && !g_.place()->leaving(); };
            for (int k = 0; k < 600 && !open() && !in_battle(); ++k) frame();
            if (open() && arrived()) return settle();
        }
        if (!settle() || !wait_place(120)) return false;
        if (question_open()) return fail("a question is open in " + g_.where() + " (answer it first)");
        if (arrived()) return true;
        // Hurt (by a fight on the way or a story's), a player cures from the menu before walking on;
        // no one walks on fallen.
        if (cure_on_the_way_ && !heal(true)) return false;
        if (cure_on_the_way_ && !to_church_ && !revived && party_fallen()) {
            revived = true;
            if (!revive_fallen()) return false;
            took.reset();
            continue;
        }
        place::PlaceLayer* p = g_.place();
        std::vector<WayEdge> edges = content_edges();
        WayNode here{g_.where(), p->part};
        // The exits in reach: a part may be split by walls, its other side reached only through
        // another part. What is seen of a part's sides is kept, and the way keeps to the exits of
        // the side it arrives on.
        learn_side(p, edges);
        auto way = find_way(edges, here, cls, entry, [&](const WayNode& at, int e, const WayEdge& x) {
            if (refused.count(edge_key(at.cls + "#" + std::to_string(at.part), x))) return false;
            const Side* side = side_of(at, at == here && e < 0 ? start_side_ : e);
            return !side || side->exits.count({x.to, x.entry}) > 0;
        });
        if (!way) way = find_way(edges, here, cls, entry);
        if (!way && !warped) {
            if (!warp_toward(cls, entry, warped)) return false;
            if (warped) {
                took.reset();
                continue;
            }
        }
        if (!way || way->empty())
            return fail("no way from " + here.cls + " entry " + std::to_string(p->start_no) + " to " + cls +
                        (entry >= 0 ? " entry " + std::to_string(entry) : "") + "; " + exits_known(edges, here.cls));
        const WayEdge& hop = way->front();
        std::vector<Pos> goals = exit_points(p, hop.to, hop.entry);
        if (goals.empty())
            return fail("the exit to " + hop.to + " " + std::to_string(hop.entry) + " is not open in " + here.cls +
                        " part " + std::to_string(p->part));
        took = hop;
        const int before = fights_;
        const int start_no = p->start_no;
        Walked w = walk(goals, "go " + cls);
        if (w == Walked::Failed) return false;
        if (w == Walked::Interrupted && g_.place() == p && !in_battle()) {
            if (!settle() || !wait_place(120)) return false;
            const std::string k = edge_key(here.cls + "#" + std::to_string(here.part), hop);
            if (g_.place() != p && fights_ == before && g_.where() == here.cls && g_.place()->start_no == start_no &&
                ++turned_back[k] >= 3)
                refused.insert(k);
        }
        if (w == Walked::Arrived) {
            // On the exit: it fires once the step's camera move ends.
            for (int k = 0; k < 240 && g_.place() == p && !p->leaving(); ++k) frame();
            if (g_.place() == p && !p->leaving()) {
                Pos at{p->pc_x, p->pc_y};
                return fail("the exit to " + hop.to + " did not fire at " + point_text(at.x, at.y) + " in " + here.cls);
            }
        }
        if (in_battle() || fights_ != before) took.reset();
    }
    return fail("no arrival at " + cls + " after 200 scene changes");
}

// ---- talk -------------------------------------------------------------------------------

namespace {
// What a talk goal's number names in the part, as the game finds it: a spot's row (the last that
// holds), else a chest, else a locked door; none of them, a person.
struct TalkTarget {
    const content::SpotDef* spot = nullptr;
    const content::ChestDef* chest = nullptr;
    const content::DoorDef* door = nullptr;
};
TalkTarget talk_target(const content::PlaceContent* c, const place::PlaceLayer& p, int no) {
    TalkTarget t;
    if (!c) return t;
    const content::SceneValues v = p.scene_values();
    for (const content::SpotDef& d : c->spots)
        if (d.no == no && (d.part == 0 || d.part == p.part) && d.when.holds(v)) t.spot = &d;
    if (t.spot) return t;
    for (const content::ChestDef& d : c->chests)
        if (d.talk == no && (d.part == 0 || d.part == p.part) && d.when.holds(v)) t.chest = &d;
    if (t.chest) return t;
    for (const content::DoorDef& d : c->doors)
        if (d.no == no && (d.part == 0 || d.part == p.part)) t.door = &d;
    return t;
}

// The one member whose bag a row of the object's spot names full (the sword's bearer), else 0.
int gift_bearer(const content::PlaceContent& c, const place::PlaceLayer& p, int no) {
    const content::SceneValues v = p.scene_values();
    int named = 0, names = 0;
    for (const content::SpotDef& d : c.spots)
        if (d.no == no && (d.part == 0 || d.part == p.part) && d.when.holds(v))
            for (const std::string& k : d.when.keys())
                if (int n = 0; std::sscanf(k.c_str(), "pc%d_item_cnt", &n) == 1 && k == keys::pc_item_cnt(n))
                    named = n, ++names;
    return names == 1 ? named : 0;
}

// Where the mark shows (the game's reach test): the points a target is talked to from, each with
// the way the leader faces there (0: any).
struct Stand {
    Pos at;
    int dir;
};
std::vector<Stand> stands_for(const content::SpotDef* s, int ox, int oy, int kind) {
    if (s && s->exact) return {{{ox, oy}, facing_of(s->facing)}};
    std::vector<Stand> stands{{{ox, oy - kStep}, kUp},
                              {{ox, oy + (kind == 2 ? kStep : 2 * kStep)}, kDown},
                              {{ox + kStep, oy}, kLeft},
                              {{ox - kStep, oy}, kRight}};
    if (kind == 1) stands.push_back({{ox, oy - 2 * kStep}, kUp});
    if (s && s->from_above) stands.push_back({{ox, oy + 3 * kStep}, kDown});
    if (s && s->from_left) stands.push_back({{ox - 2 * kStep, oy}, kRight});
    if (s && s->from_right) stands.push_back({{ox + 2 * kStep, oy}, kLeft});
    return stands;
}
}  // namespace

bool Runner::talk(int spot, bool service) {
    if (!settle() || !wait_place(60)) return false;
    if (cure_on_the_way_ && !service && !heal(true)) return false;
    place::PlaceLayer* p = g_.place();
    const content::PlaceContent* c = content::place_content(p->def().class_name);
    const TalkTarget t = talk_target(c, *p, spot);
    // An item chest with every bag full keeps its item: a drop is thrown away for it first.
    // Played again after a wipe-out: a chest opened on the lost try (its monsters won) stays open.
    if (t.chest && replaying_ && get_int(t.chest->key) != 0) return note("check", "chest " + std::to_string(spot) + " already open"), true;
    if (t.chest && t.chest->item && get_int(t.chest->key) == 0 && !make_room()) return false;
    // An object may hand over an item: to the one bag a row of the spot names full, when one does
    // (the sword to its bearer's), else to any.
    if (t.spot && !service && t.spot->kind == 2 && !make_room(false, gift_bearer(*c, *p, spot))) return false;
    int ox = 0, oy = 0, kind = 0;
    if (t.chest) {
        ox = t.chest->at.x, oy = t.chest->at.y, kind = 2;  // a chest is an object: faced from above
    } else if (t.door) {
        ox = t.door->at.x, oy = t.door->at.y, kind = 2;  // a locked door, as a chest
    } else if (t.spot) {
        ox = t.spot->at.x, oy = t.spot->at.y, kind = t.spot->kind;
    } else if (spot >= 1 && static_cast<size_t>(spot) < p->record().hum.size() && p->record().hum[spot]) {
        ox = static_cast<int>(p->record().hum[spot]->position().x);
        oy = static_cast<int>(p->record().hum[spot]->position().y);
    } else {
        return fail("no spot " + std::to_string(spot) + " in " + g_.where() + " part " + std::to_string(p->part));
    }
    const std::string cls = p->def().class_name;
    const std::vector<Stand> reach = stands_for(t.spot, ox, oy, kind);
    bool rounded = false;
    for (int tries = 0; tries < 20; ++tries) {
        p = g_.place();
        Pos at{p->pc_x, p->pc_y};
        // Where a press would only turn (a person, a chest or a counter in the way), walk to the
        // stand and turn; elsewhere arrive with a step in the facing direction, so the walk itself
        // turns.
        Walkable ok = place_walkable(*p, {});  // the game's own test
        // A stand someone else stands on is no stand (unless none is left to try).
        std::vector<Stand> stands;
        for (const Stand& st : reach)
            if (ok(st.at)) stands.push_back(st);
        if (stands.empty()) stands = reach;
        std::vector<Pos> goals;
        // An exact spot with no facing answers whatever way the leader looks: standing on it is enough.
        for (const Stand& st : stands)
            goals.push_back(st.dir != 0 && ok(step(st.at, st.dir)) ? step(st.at, opposite(st.dir)) : st.at);
        auto it = std::find_if(stands.begin(), stands.end(), [&](const Stand& st) { return st.at == at; });
        bool faced = it != stands.end() &&
                     (it->dir == 0 || !ok(step(it->at, it->dir)) || facing_of(p->pc_dir) == it->dir);
        if (faced) {
            if (it->dir != 0 && !face(it->dir)) return false;
            // The mark shows on the next tick with the pad let go; OK talks to what it marks.
            for (int k = 0; k < 60 && g_.place() == p && p->kaiwa_no == 0 && !in_battle(); ++k) frame();
            if (g_.place() != p || in_battle()) {  // a battle came first
                if (!settle() || !wait_place(120)) return false;
                continue;
            }
            return talk_to_the_mark(spot, {ox, oy}, at, service);
        }
        auto pre = std::find_if(stands.begin(), stands.end(),
                                [&](const Stand& st) { return st.dir != 0 && step(st.at, opposite(st.dir)) == at && ok(step(st.at, st.dir)); });
        const std::vector<Pos> to = pre != stands.end() ? std::vector<Pos>{pre->at} : goals;
        Walked w = walk(to, "talk " + std::to_string(spot));
        // A spot beyond the walls of the side the party stands on (a room of the part reached
        // only through another part) is walked round to, by the exits, once.
        if (w == Walked::Failed && !rounded && g_.place() == p && !plan(p, to)) {
            rounded = true;
            if (int e = side_entry(p, goals); e >= 0) {
                error_.clear();
                note("check", "spot " + std::to_string(spot) + " lies beyond the walls: round by entry " + std::to_string(e));
                Held going(to_church_, true);  // on the way to this spot: no other errand first
                if (!go(cls, e)) return false;
                continue;
            }
        }
        if (w == Walked::Failed) return false;
        if (w != Walked::Arrived) {
            // A random battle (or a story scene) on the way: over with it, then on, if still here.
            if (!settle() || !wait_place(120)) return false;
            if (w == Walked::Left && g_.where() != cls)
                return fail("the scene changed on the way to spot " + std::to_string(spot));
        }
    }
    return fail("could not reach spot " + std::to_string(spot));
}

// Standing where the mark shows: OK, then the talk it opens read (or, for a shop or church, its
// greeting up to its own screen).
bool Runner::talk_to_the_mark(int spot, Pos target, Pos at, bool service) {
    PadPoint okp = pad_layout(get_int("key_pos")).ok;
    g_.tap(engine::Vec2{okp.x, okp.y});
    for (int k = 0; k < 240 && !busy() && !question_open(); ++k) frame();
    if (!busy() && !question_open())
        return fail("spot " + std::to_string(spot) + " at " + point_text(target.x, target.y) + " in " + g_.where() +
                    " opened no talk (standing at " + point_text(at.x, at.y) + " facing " +
                    std::to_string(g_.place()->pc_dir) + ", marked spot " + std::to_string(g_.place()->kaiwa_no) + ")");
    if (!service) return read();
    for (int k = 0; k < 600 && !service_open(); ++k) {
        if (window_open()) g_.tap(engine::Vec2{320, 760});
        frame(4);
    }
    return true;
}

bool Runner::read() { return settle(); }

bool Runner::answer(int tag) {
    for (int k = 0; k < 600 && !question_open(); ++k) {
        if (window_open()) g_.tap(engine::Vec2{320, 760});
        frame(4);
    }
    if (!question_open()) return fail("no question is open in " + g_.where());
    bool tapped = false;
    // A question of several buttons: its button by tag (the yes/no menu's own tags are 1 and 2).
    engine::Menu* m = choice_menu();
    if (!m) {
        const char* pic = tag == 1 ? "yes.png" : tag == 2 ? "no.png" : nullptr;
        if (pic) tapped = g_.tap_picture(pic);
        if (auto* p = g_.place(); !tapped && p) m = p->record().yes_no_menu;
    }
    if (!tapped && m)
        for (engine::Node* b : m->children())
            if (b->tag() == tag && shown(b)) {
                g_.tap(b);
                tapped = true;
                break;
            }
    if (!tapped) return fail("no button " + std::to_string(tag) + " on the question");
    frame(6);
    return settle();
}

bool Runner::party_fallen() {
    for (int s = 1; s <= party_size(); ++s)
        if (get_int(keys::now_hp(get_int(keys::member(s)))) == 0) return true;
    return false;
}

bool Runner::party_low() {
    for (int s = 1; s <= party_size(); ++s) {
        int c = get_int(keys::member(s));
        int mx = get_int(keys::max_hp(c));
        if (mx > 0 && get_int(keys::now_hp(c)) * 2 < mx) return true;
    }
    return false;
}

bool Runner::until(const std::string& text, bool grind, const std::string& inn, int inn_entry) {
    std::string why;
    content::Expr e = content::Expr::parse(text, why);
    // A grind that runs from fights and goes back for its nights takes long on a weak roll.
    const int most = grind ? 28800 : 900;
    const double limit = g_.time() + most;
    // The grind's inn gives the nights; the menu's cures are kept for the roads.
    Held no_cures(cure_on_the_way_, cure_on_the_way_ && !(grind && !inn.empty()));
    Pos a{}, b{};
    bool have_beat = false;
    // The stored keys, and the scene's own values ($start, $part, ...) of the place in force.
    // A scene's values count once it is in force, not while the last one fades.
    const bool scene_values = text.find('$') != std::string::npos;
    auto holds = [&] {
        if (!scene_values) return e.holds({});
        return g_.place() && !g_.in_transition() && e.holds(g_.place()->scene_values());
    };
    if (grind && !holds()) note("grind", "start: " + text + " in " + g_.where());
    const std::string field = g_.where();  // where the battles come
    // The grind's end in the record, however it ends.
    struct EndNote {
        Runner* r;
        bool on;
        ~EndNote() {
            if (on) r->note("grind", "end");
        }
    } end_note{this, grind && !holds()};
    while (!holds()) {
        if (g_.time() > limit) {
            std::string is;
            for (const std::string& k : e.keys()) is += " " + k + "=" + std::to_string(get_int(k));
            return fail("until " + text + ": not yet after " + std::to_string(most) + " game s in " +
                        g_.where() + " (" + is.substr(is.empty() ? 0 : 1) + ")");
        }
        // Low (from the fight just won, or from the way here): a night at the inn first.
        const bool fought = in_battle();
        if (fought && !fight()) return false;
        // A fight run from says the roads are too hard for the party as it is: a night first too.
        if ((fought || !have_beat) && grind && !inn.empty() && !in_battle() && (party_low() || party_fallen() || fled_)) {
            fled_ = false;
            // Back to the inn and on with it where the party stood: a battle's return builds
            // the place anew, so its entry no longer says where the grinding was.
            if (!wait_place(120)) return false;
            std::string cls = g_.where();
            Pos stood{g_.place()->pc_x, g_.place()->pc_y};
            if (!go(inn, inn_entry)) return false;
            // A fallen member wakes at the town's church, not its inn.
            if (party_fallen() && service_spot(true, 0) && !revive()) return false;
            if (!rest()) return false;
            // One the church could not revive (too poor) stays down; the rest grind on for the price.
            bool living_low = false;
            for (int s = 1; s <= party_size(); ++s) {
                const int c = get_int(keys::member(s)), hp = get_int(keys::now_hp(c));
                living_low = living_low || (hp > 0 && hp * 2 < get_int(keys::max_hp(c)));
            }
            if (living_low) return fail("the inn of " + inn + " left the party low");
            if (!go(cls, -1) || !walk_goal(stood.x, stood.y)) return false;
            have_beat = false;
            continue;
        }
        if (fought) continue;
        if (question_open()) return fail("a question is open in " + g_.where() + " while waiting for " + text);
        if (window_open() || busy()) {
            if (g_.place() && !g_.in_transition()) g_.tap(engine::Vec2{320, 760});
            frame(4);
            continue;
        }
        if (!grind) {
            frame(4);
            continue;
        }
        // Grinding: back and forth between two free neighbouring points until a battle comes.
        place::PlaceLayer* p = g_.place();
        if (!p || g_.in_transition()) {
            frame();
            continue;
        }
        // A step off the beat onto a way out (a town's gate beside it): back to the roads.
        if (g_.where() != field) {
            have_beat = false;
            if (!go(field, -1)) return false;
            continue;
        }
        if (!have_beat) {
            a = {p->pc_x, p->pc_y};
            auto ok = place_walkable(*p, {});
            for (int d : {kRight, kLeft, kUp, kDown})
                if (ok(step(a, d)) && ok(step(step(a, d), d))) {
                    b = step(step(a, d), d);
                    have_beat = true;
                    break;
                }
            if (!have_beat) return fail("no room to walk for battles at " + point_text(a.x, a.y) + " in " + g_.where());
        }
        Pos at{p->pc_x, p->pc_y};
        Walked w = walk({at == b ? a : b}, "grind");
        if (w == Walked::Failed) return false;
        if (w == Walked::Left) have_beat = false;
    }
    return true;
}

// ---- battles ------------------------------------------------------------------------------

namespace {
int b_phase(Battle* bt) { return bt->engine().b.phase; }

// What raises a fallen member in battle from a bag: the Rod of Revival (a weapon one carries,
// not used up), else a revival stone.
constexpr int kReviveItems[] = {130, 10};
// What gives a spent healer MP back in battle, the least first: Chamu, a honey cake, Saint Light.
constexpr int kMpItems[] = {4, 5, 19};
// What frees a member of a seal or sleep in battle: the fairy medicine.
constexpr int kFairyMedicine = 18;

// Where `item` lies in a character's battle bag (from 1); 0: not there.
int bag_place(int chara, int item) {
    const int n = get_int(keys::pc_item_cnt_bk(chara));
    for (int p = 1; p <= n; ++p)
        if (get_int(keys::pc_item_bk(chara, p)) == item) return p;
    return 0;
}
}  // namespace

// One battle as the route plays it: what it has read of the fight so far.
struct Runner::Fight {
    Battle* bt = nullptr;
    bool story = false;
    bool may_run = false;
    std::string from, lineup;
    bool lost = false, won = false, ran = false;
    int turns = 0, rounds = 0, traced_turn = -1;
    // Raised to a tenth of their HP and down again before they could act: not worth the turn again
    // (the round each was last raised in, and those given up).
    std::map<int, int> tenth_raised;
    std::set<int> not_worth_a_tenth;
    // The round-by-round reading: the party's HP at the last round's start, and whether that
    // round already said the fight goes badly.
    int read_turn = -1, last_hp = -1;
    bool going_badly = false;
};

namespace {
// A long fight's first read: each member's HP and MP, and in a story fight what the bag holds.
void trace_fight(const std::string& lineup, bool story, double time) {
    std::string hp;
    for (int s = 1; s <= party_size(); ++s) {
        const int c = get_int(keys::member(s));
        hp += " " + std::to_string(get_int(keys::now_hp(c))) + "/" + std::to_string(get_int(keys::max_hp(c))) +
              " MP " + std::to_string(get_int(keys::now_mp(c)));
        if (story) {  // what the bag holds for a long fight
            hp += " [";
            for (int q = 1; q <= get_int(keys::pc_item_cnt(c)); ++q)
                hp += (q > 1 ? "," : "") + std::to_string(get_int(keys::pc_item(c, q)));
            hp += "]";
        }
    }
    std::fprintf(stderr, "%8.1f fight  enemies %s, HP%s\n", time, lineup.c_str(), hp.c_str());
}

using Kind = balance::Choice::Kind;

// A choice of an item from the bag of member `m`, for `target`, put before the others.
void put_first(std::vector<balance::Choice>& picks, int pos, int target) {
    picks.insert(picks.begin(), {Kind::Potion, 0, pos, target, true});
}

// A fallen member: the Rod of Revival from the bag raises to full for nothing, so it goes before
// any raise; a stone before a raise to a tenth in a long fight, and when no spell of this member's
// raises. True when this member's action raises someone.
bool raise_the_fallen(const battle::BattleState& b, size_t i, bool story, std::vector<balance::Choice>& picks,
                      std::set<int>& raised) {
    const bool spell_raise = !picks.empty() && picks[0].kind == Kind::Spell &&
                             (picks[0].spell == 10 || picks[0].spell == 9) && picks[0].on_member;
    bool raising = false;
    for (int d = 1; d < b.pc_max; ++d) {
        auto di = static_cast<size_t>(d);
        if (b.pc_no[di] == 0 || b.now_hp[di] > 0 || raised.count(d)) continue;
        const bool weak_raise = spell_raise && picks[0].spell == 9 && story;
        for (int item : kReviveItems) {
            if (item != kReviveItems[0] && spell_raise && !weak_raise) continue;
            if (int pos = bag_place(b.pc_no[i], item)) {
                put_first(picks, pos, d);
                raised.insert(d);
                raising = true;
                break;
            }
        }
        if (!raising && spell_raise) {
            raised.insert(picks[0].target);
            raising = true;
        }
        break;
    }
    return raising;
}

// A healer sealed or asleep in a long fight: the fairy medicine from this member's bag frees it.
// True when this member's action is taken so.
bool free_a_healer(const battle::BattleState& b, size_t i, std::vector<balance::Choice>& picks, std::set<int>& fed) {
    for (int h = 1; h < b.pc_max; ++h) {
        auto hi = static_cast<size_t>(h);
        if (b.pc_no[hi] == 0 || b.now_hp[hi] <= 0 || fed.count(h)) continue;
        if (b.taisei[hi][27] < 1 && b.taisei[hi][26] < 1) continue;
        const std::vector<int> known = balance::known_spells(b, h);
        if (std::none_of(known.begin(), known.end(), [](int s) { return s >= 1 && s <= 5; })) continue;
        if (int pos = bag_place(b.pc_no[i], kFairyMedicine)) {
            put_first(picks, pos, h);
            fed.insert(h);
            return true;
        }
        break;
    }
    return false;
}

// A long fight: a healer left below the MP of a raise gets an MP item from this member's bag, so
// that the next one to fall can be raised.
void feed_a_healer(const battle::BattleState& b, size_t i, std::vector<balance::Choice>& picks, std::set<int>& fed) {
    for (int h = 1; h < b.pc_max; ++h) {
        auto hi = static_cast<size_t>(h);
        if (b.pc_no[hi] == 0 || b.now_hp[hi] <= 0 || fed.count(h)) continue;
        int raise_cost = 0;
        for (int s : balance::known_spells(b, h))
            if (s == 9 || s == 10) {
                const int c = battle::Syouhi_Mp_Check(b, s, h);
                raise_cost = raise_cost == 0 ? c : std::min(raise_cost, c);
            }
        if (raise_cost == 0 || b.now_mp[hi] >= raise_cost) continue;
        for (int item : kMpItems)
            if (int pos = bag_place(b.pc_no[i], item)) {
                put_first(picks, pos, h);
                fed.insert(h);
                return;
            }
    }
}
}  // namespace

bool Runner::fight() {
    if (g_.battle2()) return fight_scripted();
    Battle* bt = g_.battle();
    if (!bt) {
        for (int k = 0; k < 300 && !g_.battle() && !g_.battle2(); ++k) frame();
        if (g_.battle2()) return fight_scripted();
        bt = g_.battle();
        if (!bt) return fail("no battle is open in " + g_.where());
    }
    Fight f;
    f.bt = bt;
    f.story = get_int("event_battle") == 1;
    f.from = last_place_;
    for (int s = battle::kFirstEnemy; s <= battle::kLastEnemy; ++s)
        if (int no = bt->engine().b.enemy_no[static_cast<size_t>(s)])
            f.lineup += (f.lineup.empty() ? "" : ",") + std::to_string(no);
    if (o_.trace) trace_fight(f.lineup, f.story, g_.time());
    f.may_run = !f.story && get_int("takara_battle") == 0;
    // A guard against a battle that hangs; a story fight against one strong foe may run long.
    const double limit = g_.time() + (f.story ? 3600 : 1200);
    while (g_.battle() == bt) {
        if (g_.time() > limit) {
            const battle::BattleState& b = bt->engine().b;
            return fail("the battle in " + f.from + " did not end in " + std::to_string(f.story ? 3600 : 1200) +
                        " game s (turn " + std::to_string(b.turn_cnt) +
                        ", phase " + std::to_string(b.phase) + ", enemies' HP " + std::to_string(b.e_hp[5]) + "/" +
                        std::to_string(b.e_hp[6]) + "/" + std::to_string(b.e_hp[7]) + ", HP " + std::to_string(b.now_hp[1]) + ")");
        }
        if (g_.in_transition()) {
            frame();
            continue;
        }
        fight_step(f);
    }
    return fight_ended(f);
}

void Runner::run_away(Fight& f) {
    if (b_phase(f.bt) == 10) {  // back out of the command choice to the top menu
        g_.tap(bc.modoru_btn);
        frame(3);
        if (!shown(g_.picture("com_nige.png"))) g_.tap(engine::Vec2{600, 1120});
        frame(3);
    }
    g_.tap_picture("com_nige.png");
    frame(3);
    f.ran = true;
}

// Each round as a player reads it: a member down, or a round that took half of what the party had
// left, says the fight goes badly. The round after such a one (the cures had their turn), a fight
// that may be run from is run from: true then.
bool Runner::time_to_run(Fight& f) {
    const battle::BattleState& b = f.bt->engine().b;
    if (!f.may_run || b.end_kind != 0 || b.phase != 0 || b.turn_cnt == f.read_turn ||
        !shown(g_.picture("com_nige.png")))
        return false;
    f.read_turn = b.turn_cnt;
    int hp = 0;
    bool down = false;
    for (int m = 1; m < b.pc_max; ++m) {
        auto i = static_cast<size_t>(m);
        hp += b.now_hp[i];
        down = down || (b.pc_no[i] != 0 && b.now_hp[i] <= 0);
    }
    const bool bad = down || (f.last_hp > 0 && (f.last_hp - hp) * 2 >= hp);
    f.last_hp = hp;
    if (bad && f.going_badly) return true;
    f.going_badly = bad;
    return false;
}

// One look at the battle: run, command a round, or let its messages and turns go on.
void Runner::fight_step(Fight& f) {
    battle::BattleState& b = f.bt->engine().b;
    if (b.end_kind == 2) f.lost = true;
    if (b.end_kind == 1) f.won = true;
    f.turns = b.turn_cnt + 1;
    // A fight that goes nowhere (nothing the party does hurts): a player runs. Not from a story
    // fight, which the game does not let one leave: that one is fought out.
    if (!f.story && b.end_kind == 0 && f.rounds >= 40 && (b.phase == 0 || b.phase == 10) &&
        (shown(g_.picture("com_nige.png")) || shown(bc.modoru_btn))) {
        run_away(f);
        return;
    }
    if (time_to_run(f)) {
        run_away(f);
        return;
    }
    // No one to command (asleep, confused or paralysed): only Repeat starts the turn then.
    bool none_to_command = true;
    for (int m = 1; m < b.pc_max; ++m) none_to_command = none_to_command && b.ktype[static_cast<size_t>(m)] != 0;
    if (b.end_kind == 0 && none_to_command && (b.phase == 0 || b.phase == 10)) {
        if (b.phase == 10) press(bc.modoru_btn);
        if (b.phase == 0 && shown(g_.picture("com_auto.png"))) {
            g_.tap_picture("com_auto.png");
            frame(3);
            ++f.rounds;
            return;
        }
    }
    if (b.end_kind == 0 && (shown(g_.picture("com_tt.png")) || b.phase == 10)) {
        command_round(f);
        frame();  // the battle's own time goes on whatever the screen took
        return;
    }
    // Messages and turns go on with a touch on the battle itself.
    g_.tap(engine::Vec2{600, 1120});
    frame(4);
}

void Runner::command_round(Fight& f) {
    battle::BattleState& b = f.bt->engine().b;
    if (o_.trace && f.story && b.turn_cnt != f.traced_turn) {  // a long fight, turn by turn
        f.traced_turn = b.turn_cnt;
        std::string t;
        for (int m = 1; m < b.pc_max; ++m)
            t += " " + std::to_string(b.now_hp[static_cast<size_t>(m)]) + "/" +
                 std::to_string(b.now_mp[static_cast<size_t>(m)]);
        std::fprintf(stderr, "%8.1f turn   %d: foe %d, party%s\n", g_.time(), b.turn_cnt + 1, b.e_hp[5], t.c_str());
    }
    if (b.phase == 0) {
        g_.tap_picture("com_tt.png");
        frame(3);
    }
    ++f.rounds;
    std::set<int> raised;  // the fallen someone is reviving this round
    std::set<int> fed;     // the healers someone gives MP this round
    for (int m = 1; m < b.pc_max; ++m) {
        auto i = static_cast<size_t>(m);
        if (b.phase != 10) break;
        if (b.ktype[i] != 0) continue;
        press(bc.waku_btn[i]);
        if (b.ktype[i] != 0 || b.now_pc != m || b.phase != 10) continue;
        std::vector<balance::Choice> picks = balance::choices(b, m, f.story);
        // A sealed member casts nothing: its spells are left out of the choices.
        if (b.taisei[i][27] >= 1)
            picks.erase(std::remove_if(picks.begin(), picks.end(), [](const balance::Choice& c) { return c.kind == Kind::Spell; }),
                        picks.end());
        for (auto [d, turn] : f.tenth_raised)
            if (turn == b.turn_cnt - 1 && b.now_hp[static_cast<size_t>(d)] <= 0) f.not_worth_a_tenth.insert(d);
        picks.erase(std::remove_if(picks.begin(), picks.end(),
                                   [&](const balance::Choice& c) {
                                       return c.kind == Kind::Spell && c.spell == 9 && f.not_worth_a_tenth.count(c.target);
                                   }),
                    picks.end());
        const bool raising = raise_the_fallen(b, i, f.story, picks, raised);
        if (f.story && !raising && !free_a_healer(b, i, picks, fed)) feed_a_healer(b, i, picks, fed);
        enter_choice(f, m, picks);
    }
}

// The first of `picks` the screens take, entered for member `m`; Defend when none is.
void Runner::enter_choice(Fight& f, int m, const std::vector<balance::Choice>& picks) {
    battle::BattleState& b = f.bt->engine().b;
    auto i = static_cast<size_t>(m);
    for (const balance::Choice& c : picks) {
        if (c.kind == Kind::Attack) {
            press(bc.at_btn[i]);
            if (b.phase == 20) press(bc.enemy_btn[static_cast<size_t>(c.target)]);
            break;
        }
        bool spell = c.kind == Kind::Spell;
        press(spell ? bc.magic_btn[i] : bc.item_btn[i]);
        if (b.phase != (spell ? 30 : 40)) continue;
        int pos = c.bag_pos;
        if (spell) {
            pos = 0;
            for (int q = 1; q <= b.mahou_cnt && q < battle::kMahouList; ++q)
                if (b.mahou_list[static_cast<size_t>(q)] == c.spell) pos = q;
        }
        if (pos == 0) {
            press(bc.modoru_btn);
            continue;
        }
        for (int page = 0; page < (pos - 1) / 5; ++page) press(bc.next_btn);
        auto row = static_cast<size_t>((pos - 1) % 5);
        press(bc.list_btn[row]);
        press(bc.list_btn[row]);
        if (b.phase == (spell ? 30 : 40)) {
            press(bc.modoru_btn);
            continue;
        }
        if (b.phase == 31) press(bc.enemy_btn[static_cast<size_t>(c.target)]);
        if (b.phase == 32 || b.phase == 42) press(bc.waku_btn[static_cast<size_t>(c.target)]);
        if (b.ktype[i] != 0) {
            if (spell && c.spell == 9) f.tenth_raised[c.target] = b.turn_cnt;
            break;
        }
        if (b.phase != 10) press(bc.modoru_btn);
    }
    if (b.phase != 10 && b.phase != 100 && b.ktype[i] == 0) press(bc.modoru_btn);
    if (b.phase == 10 && b.ktype[i] == 0) press(bc.df_btn[i]);
}

// What the fight's end means for the route: a win, a run, a loss the story goes on from, or a
// wipe-out that wakes in the revival town.
bool Runner::fight_ended(Fight& f) {
    f.ran = f.ran && !f.won && !f.lost;
    fled_ = f.ran;
    if (f.lost || f.ran) ++fights_;
    if (f.lost) {
        const auto& asked = scene_requests();
        if (asked.empty() || asked.back().entry == 99) {
            wipe_levels_ = levels();
            wipe_in_story_ = f.story;
            wipe_lineup_ = f.lineup;
            wipe_text_ = std::string(f.story ? "story fight" : "battle") + " lost in " + f.from + ", enemies " +
                         f.lineup + ", levels " + levels_text(wipe_levels_);
            note("battle", "wiped out: " + wipe_text_);
            if (!wait_place(120)) return false;
            wiped_ = true;
            return false;
        }
        note("battle", "story fight lost in " + f.from + " (enemies " + f.lineup + "); the story goes on");
        return wait_place(120);
    }
    if (f.ran) {
        note("battle", "ran from a fight " + std::string(f.rounds >= 40 ? "that went nowhere" : "going badly") +
                           " in " + f.from + " (enemies " + f.lineup + ")");
        return wait_place(120);
    }
    ++battles_won_;
    ++fights_;
    note("battle", std::string(f.story ? "story fight" : "battle") + " won in " + f.from + " (enemies " + f.lineup +
                       ", " + std::to_string(f.turns) + (f.turns == 1 ? " turn)" : " turns)"));
    return wait_place(120);
}

bool Runner::fight_scripted() {
    // The scripted battles lead the player: their lines go on with a touch away from the
    // buttons, and at each of its waits the guide names the press it takes.
    const std::string from = last_place_;
    const double limit = g_.time() + 900;
    while (Battle2* b2 = g_.battle2()) {
        if (g_.time() > limit) return fail("the scripted battle in " + from + " did not end in 900 game s");
        if (g_.in_transition()) {
            frame();
            continue;
        }
        const int st = b2->script_step;
        auto pick = [&]() -> engine::Node* {
            if (st == scripted::kStepFight) return g_.picture("com_tt.png");
            if (st == scripted::kStepTarget) {
                for (int e = scripted::kFirstEnemy; e <= scripted::kLastEnemy; ++e)
                    if (shown(bc2.enemy_btn[static_cast<size_t>(e)])) return bc2.enemy_btn[static_cast<size_t>(e)];
                return nullptr;
            }
            if (!scripted::panel_step(st)) return nullptr;
            if (b2->phase == 0) return g_.picture("com_tt.png");
            const char* command = st == scripted::kStepAttack ? "c_at.png" : st == scripted::kStepDefend ? "c_df.png" : "c_item.png";
            if (st == scripted::kStepItem && b2->phase == 42) return bc2.waku_btn[1];
            if (st == scripted::kStepItem && b2->phase == 40) {
                // The potion's row of the bag, then the member it is for.
                int pos = 0, n = get_int("pc1_opitem_cnt");
                for (int q = 1; q <= n && pos == 0; ++q)
                    if (get_int(key("pc1_opitem%d", q)) == balance::kPotionItem) pos = q;
                if (pos == 0) return nullptr;
                auto row = static_cast<size_t>((pos - 1) % 5);
                return bc2.list_btn[row];  // once to choose it, once more to use it
            }
            if (shown(g_.picture(command))) return g_.picture(command);
            return shown(bc2.waku_btn[1]) ? bc2.waku_btn[1] : nullptr;
        };
        engine::Node* n = pick();
        if (shown(n))
            g_.tap(n);
        else
            g_.tap(engine::Vec2{620, 20});
        frame(6);
    }
    ++fights_;
    note("battle", "scripted battle in " + from);
    return wait_place(120);
}

bool Runner::rest() {
    if (!settle() || !wait_place(60)) return false;
    place::PlaceLayer* p = g_.place();
    const content::PlaceContent* c = content::place_content(p->def().class_name);
    if (!c || !c->inn.present) {
        // No inn: a spring that restores the living; a fallen member is raised from the menu and
        // the spring drunk again, so that the raised and the one who raised them are full too.
        const int spring = spring_spot();
        if (!spring) return fail("no inn in " + g_.where());
        for (int k = 0; k < 2; ++k) {
            {
                Held no_cures(cure_on_the_way_, false);
                if (!talk(spring)) return false;
            }
            if (!settle()) return false;
            if (!party_fallen()) break;
            if (!heal(false)) return false;
            if (party_fallen()) break;
        }
        springs_[g_.where()] = g_.place()->start_no;
        note("rest", "spring of " + g_.where());
        return true;
    }
    // The night does not wake the fallen: the church first, where the town has one.
    if (party_fallen() && service_spot(true, 0) && !revive()) return false;
    int gold = get_int(active_purse_key());
    {
        Held no_cures(cure_on_the_way_, false);  // the night gives them
        if (!talk(c->inn.talk)) return false;
    }
    if (question_open() && !answer(1)) return false;
    note("rest", "inn of " + g_.where() + " (" + std::to_string(gold - get_int(active_purse_key())) + " Ril)");
    return true;
}

bool Runner::expect(const Goal& g) {
    std::string t;
    for (const Goal::Expectation& e : g.expect) {
        int want = e.other.empty() ? e.value : get_int(e.other);
        std::string said = e.key + "=" + (e.other.empty() ? std::to_string(e.value) : "@" + e.other);
        int is = get_int(e.key);
        if (is != want)
            return fail("expect " + said + ": is " + std::to_string(is) + (e.other.empty() ? "" : ", not " + std::to_string(want)));
        t += (t.empty() ? "" : " ") + said;
    }
    note("check", t);
    return true;
}

bool Runner::play(const Goal& g) {
    bool ok = true;
    switch (g.kind) {
        case GoalKind::Go: ok = go(g.name, g.number); break;
        case GoalKind::Walk: ok = walk_goal(g.number, g.count); break;
        case GoalKind::Talk: ok = talk(g.number); break;
        case GoalKind::Tap:
        case GoalKind::See: {
            for (int k = 0; k < 600 && !shown(g_.picture(g.name)); ++k) frame();
            if (g.kind == GoalKind::See)
                ok = shown(g_.picture(g.name)) || fail("nothing visible shows \"" + g.name + "\" in " + g_.where());
            else
                ok = g_.tap_picture(g.name) || fail("nothing visible shows \"" + g.name + "\" in " + g_.where());
            frame(2);
            break;
        }
        case GoalKind::Answer: ok = answer(g.number); break;
        case GoalKind::Read: ok = read(); break;
        case GoalKind::Until: ok = until(g.name, false, ""); break;
        case GoalKind::Grind: ok = until(g.name, true, g.inn, g.inn_entry); break;
        case GoalKind::Wait: frame(static_cast<int>(g.seconds * 60 + 0.5)); break;
        case GoalKind::Rest: ok = rest(); break;
        case GoalKind::Fight: ok = fight(); break;
        case GoalKind::Expect: ok = expect(g); break;
        case GoalKind::Shot:
            ok = o_.shots.empty() || g_.shot(o_.shots + "/" + g.name + ".png") ||
                 fail("cannot write the shot " + g.name);
            break;
        case GoalKind::Buy: ok = buy(g.number, g.count); break;
        case GoalKind::Prize: ok = prize(g.number, g.count); break;
        case GoalKind::Sell: ok = sell(g.number); break;
        case GoalKind::EquipBest: ok = equip_best(); break;
        case GoalKind::Revive: ok = revive(); break;
        case GoalKind::Heal: ok = heal(); break;
        case GoalKind::Escape: ok = escape(); break;
    }
    return ok;
}

bool Runner::revive_fallen() {
    if (!party_fallen()) return true;
    if (!heal(true)) return false;
    if (!party_fallen()) return true;
    if (service_spot(true, 0)) return revive();
    // No cure for it here: the church of the revival town, then on.
    const std::string town = revival_town(get_int("death_return"));
    note("check", "a fallen member taken to the church of " + town);
    Held going(to_church_, true);
    if (!go(town, -1)) {
        // No way out on foot (a dungeon left by its door only, the way to it cut): out by the
        // escape spell or gem, then on to the town.
        if (wiped_) return false;
        error_.clear();
        const std::string from = g_.where();
        if (!escape()) return false;
        // No way out at all (no one has the spell's MP, nor its gem): as a player would, the party
        // walks on to the next inn or spring the route rests at, which raises the fallen.
        if (g_.where() == from) {
            // A spring of this place the party rested at before raises them, a walk away.
            if (auto it = springs_.find(from); it != springs_.end()) {
                note("church", "no way out of " + from + ": back to its spring");
                return go(from, it->second) && rest();
            }
            return note("church", "no way out of " + from + ": on with a fallen member"), true;
        }
        if (!go(town, -1)) return false;
    }
    if (!service_spot(true, 0)) return note("church", "no church in reach in " + g_.where()), true;
    return revive();
}

namespace {

// The party's HP and MP, and what they are short of the full.
long party_short() {
    long short_of = 0;
    for (int s = 1; s <= party_size(); ++s) {
        const int c = get_int(keys::member(s));
        short_of += get_int(keys::max_hp(c)) - get_int(keys::now_hp(c)) + get_int(keys::max_mp(c)) -
                    get_int(keys::now_mp(c));
    }
    return short_of;
}

constexpr int kTopLevel = 99;
constexpr int kMostTries = 10;  // at one fight, however the levels went

}  // namespace

bool Runner::recover(const std::vector<int>& target) {
    if (!wait_place(120) || !settle()) return false;
    const std::string town = g_.where();
    note("check", "back at " + town + " after a wipe-out");
    {
        Held going(to_church_, true);
        if (!revive_fallen()) return false;
    }
    if (!rest()) return false;
    if (!hall_.cls.empty()) {
        // The stones spent, a player fetches more from the hall that gave them before the next try.
        if (!go(hall_.cls, hall_.entry) || !prize(hall_.item, hall_.count)) {
            if (wiped_) return false;
            note("check", "no way to the hall of " + hall_.cls + " (" + error_ + ")");
            error_.clear();
        }
    } else if (service_spot(false, balance::kPotionItem) && !buy(balance::kPotionItem, 6)) {
        return false;
    }
    std::string expr;
    const std::vector<int> now = levels();
    for (int s = 1; s <= party_size() && static_cast<size_t>(s) <= target.size(); ++s)
        if (now[static_cast<size_t>(s - 1)] < target[static_cast<size_t>(s - 1)])
            expr += (expr.empty() ? "" : " && ") + std::string("lv") + std::to_string(get_int(keys::member(s))) +
                    " >= " + std::to_string(target[static_cast<size_t>(s - 1)]);
    if (expr.empty()) return true;
    // The levels come from where the route last ground (with its inn for the nights) when the
    // town is a walk from there; else from the world map walked last, or the one by the town.
    const std::vector<WayEdge> edges = content_edges();
    std::string field = grind_field_, inn = grind_inn_;
    int inn_entry = grind_inn_entry_;
    bool there = false;
    if (!field.empty() && grind_leader_ == get_int("member1") && find_way(edges, {town, g_.place()->part}, field, -1)) {
        there = go(field, -1);
        if (!there && wiped_) return false;
        error_.clear();  // a way on paper that the walk does not find: the roads by the town then
    }
    if (!there) {
        field = last_field_, inn = town, inn_entry = -1;
        if (field.empty() || !find_way(edges, {field, part_for(field, 0)}, town, -1)) {
            field.clear();
            for (const WayEdge& x : edges)
                if (x.from.cls == town && x.to.rfind("Field", 0) == 0) {
                    field = x.to;
                    break;
                }
        }
    }
    if (field.empty()) return note("check", "no world map by " + town + " for levels"), true;
    note("check", "levels to " + levels_text(target) + " on " + field + " before the next try");
    if (!there && !go(field, -1)) return false;
    if (until(expr, true, inn, inn_entry)) return true;
    if (wiped_) return false;
    // Roads that give too little for it: the try is made at the levels reached.
    note("check", "levels " + levels_text(levels()) + " reached on " + field + " (" + error_ + ")");
    error_.clear();
    return true;
}

bool Runner::run(const std::vector<Goal>& goals) {
    // Where each goal began: a goal played again after a wipe-out is walked back to first.
    struct At {
        std::string cls;
        int entry = -1;
    };
    std::vector<At> at(goals.size());
    std::string lost_fight, tries;  // the fight lost last (the goal played again, the enemies)
    int losses = 0, all_tries = 0;
    std::vector<int> last_try;  // the levels of the last try at it
    size_t rested_at = goals.size();  // the last goal that gave the party a full rest
    size_t replaying = 0;             // goals up to it are played again after a wipe-out
    bool retried = false;
    for (size_t i = 0; i < goals.size();) {
        const Goal& g = goals[i];
        goal_ = &g;
        at[i] = g_.place() && !g_.in_transition() ? At{g_.where(), g_.place()->start_no} : At{};
        if (o_.trace) std::fprintf(stderr, "%8.1f goal   line %d: %s\n", g_.time(), g.line, g.text.c_str());
        const long short_before = party_short();
        if (g.kind == GoalKind::Grind && g_.place() && !g.inn.empty())
            grind_field_ = g_.where(), grind_inn_ = g.inn, grind_inn_entry_ = g.inn_entry,
            grind_leader_ = get_int("member1");
        replaying_ = retried && i <= replaying;
        const bool done = play(g);
        replaying_ = false;
        if (done) {
            // Walking back, a circle's question met where the first time a story crossing went
            // on by itself: yes, across.
            if (i < replaying && question_open() && (i + 1 == goals.size() || goals[i + 1].kind != GoalKind::Answer) &&
                !answer(1))
                return false;
            if ((g.kind == GoalKind::Rest || g.kind == GoalKind::Talk) && short_before > 0 && party_short() == 0)
                rested_at = i;
            ++i;
            continue;
        }
        if (!wiped_) return false;
        // Played again from the goal that walked or talked into the fight; from the rest point
        // before it when that lies in the same place with nothing to check between.
        auto leads = [](GoalKind k) {
            return k == GoalKind::Go || k == GoalKind::Walk || k == GoalKind::Talk || k == GoalKind::Grind;
        };
        size_t from = i;
        while (from > 0 && !leads(goals[from].kind)) --from;
        // The same fight lost again counts toward the three when the party came to it well above
        // the last try; one met again at the levels' top (no more to be had) is tried on, a while.
        const std::string fight = std::to_string(from) + " " + wipe_lineup_;
        const bool again_same = fight == lost_fight;
        bool higher = !again_same;
        for (size_t k = 0; again_same && k < wipe_levels_.size() && k < last_try.size(); ++k)
            higher = higher || wipe_levels_[k] > last_try[k];
        const bool counted = !again_same || higher;
        losses = !again_same ? 1 : losses + (counted ? 1 : 0);
        all_tries = again_same ? all_tries + 1 : 1;
        tries = (again_same ? tries + "; then " : "") + wipe_text_;
        lost_fight = fight;
        last_try = wipe_levels_;
        error_.clear();
        wiped_ = false;
        if (losses >= 3 || all_tries >= kMostTries)
            return fail("the same fight lost " + std::to_string(all_tries) + " times in a row: " + tries);
        if (rested_at < from && from - rested_at <= 8 && at[rested_at].cls == at[from].cls &&
            std::none_of(goals.begin() + static_cast<long>(rested_at), goals.begin() + static_cast<long>(from),
                         [](const Goal& x) { return x.kind == GoalKind::Expect; }))
            from = rested_at;
        // A random battle lost in a grind: the grind is its own margin. A story fight: each
        // member some levels above the last try first, more each time it is lost again; any
        // other fight, the leader one.
        std::vector<int> target;
        if (goals[i].kind != GoalKind::Grind)
            for (size_t k = 0; k < wipe_levels_.size(); ++k) {
                const int lv = wipe_levels_[k];
                const int more = wipe_in_story_ ? 2 * all_tries : k == 0 ? 1 : 0;
                target.push_back(std::min(kTopLevel, lv + more));
            }
        for (int again = 0;; ++again) {
            bool back = recover(target);
            // The walk back: where no way leads to the goal's place (a story crossing between), the
            // goals before it are played again from one whose place the party can reach.
            while (back) {
                const bool walks = goals[from].kind == GoalKind::Go;
                const std::string cls = walks ? goals[from].name : at[from].cls;
                if (cls.empty() || (!walks && g_.where() == cls)) break;
                back = go(cls, walks ? goals[from].number : at[from].entry);
                if (!back && !wiped_ && !walks) {  // that entry is not one a way leads to: the place itself
                    error_.clear();
                    back = go(cls, -1);
                }
                if (back || wiped_ || from == 0) break;
                error_.clear();
                back = true;
                do --from;
                while (from > 0 && !leads(goals[from].kind));
            }
            if (back) break;
            if (!wiped_ || again >= 5) return false;
            note("check", "wiped out again on the way back: " + wipe_text_);
            error_.clear();
            wiped_ = false;
        }
        note("check", "trying again from route line " + std::to_string(goals[from].line) + " at levels " +
                          levels_text(levels()));
        replaying = std::max(replaying, i);
        retried = true;
        i = from;
    }
    goal_ = nullptr;
    note("check", "the route's end");
    return true;
}

}  // namespace ril::route
