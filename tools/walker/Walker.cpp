// The walker's runs: a fresh headless game for every build, each talk opened as a player opens
// it and tapped through, the rules held every frame.
#include "tools/walker/Walker.hpp"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>

#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/files.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/settings.hpp"
#include "engine/store.hpp"
#include "game/core/Common_data.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "game/places/ending/Map112_1.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/content/Faults.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

namespace ril::walker {

bool Fault::operator<(const Fault& o) const {
    return std::tie(where, rule, what) < std::tie(o.where, o.rule, o.what);
}

int Report::by_rule(int rule) const {
    return static_cast<int>(std::count_if(faults.begin(), faults.end(), [rule](const Fault& f) { return f.rule == rule; }));
}

void Report::add(const Report& o) {
    places += o.places;
    bands += o.bands;
    talks += o.talks;
    ended += o.ended;
    left += o.left;
    unreached += o.unreached;
    faults.insert(faults.end(), o.faults.begin(), o.faults.end());
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
}

namespace {

using place::PlaceLayer;
using place::talk::TalkPlace;

// The voice scene a save holds from a voiced talk heard before (no place's talk has it): a line
// that plays it plays another talk's voice.
constexpr int kEarlierVoice = 999;
constexpr int kTapEvery = 6;  // frames between taps: a player reading fast

std::string data_folder() {
    static const std::string dir = [] {
        char tmpl[] = "/tmp/ril-walker-XXXXXX";
        const char* d = mkdtemp(tmpl);
        return std::string(d ? d : "/tmp") + "/";
    }();
    return dir;
}

// A fresh game: memory store with a new game's keys, seeded random numbers, no scene.
void fresh_game(const Options& o) {
    engine::director().reset();
    engine::AnimationCache::instance().clear();
    engine::clear_settings();
    engine::clear_platform_records();
    engine::set_audio_backend(nullptr);
    engine::clear_audio_events();
    engine::set_store(engine::make_memory_store());
    engine::set_random_source(std::make_unique<engine::SeededRandom>(o.seed));
    engine::set_data_folder(data_folder());
    clear_scene_requests();
    Common_data::newgame_dataset();
    engine::Store& s = engine::store();
    s.set_int("msize", 26);
    s.set_int("member", 4);
    s.set_int("voice_event", kEarlierVoice);
}

struct Built {
    PlaceLayer* layer = nullptr;
    TalkPlace* place = nullptr;
    engine::Scene* scene = nullptr;
};

Built build(const Options& o, const std::string& cls, const Unit& u, bool english) {
    fresh_game(o);
    engine::Store& s = engine::store();
    for (const auto& [k, v] : u.band.keys) s.set_int(k, v);
    s.set_int("english", english ? 1 : 0);
    s.set_int("start_pos", u.entry);
    s.flush();
    Built b;
    SceneFactory f = scene_factory(cls);
    if (!f) return b;
    engine::director().run_scene(f(u.entry));
    engine::director().step_frame(engine::kFrameSeconds);
    b.scene = engine::director().running_scene();
    if (!b.scene) return b;
    for (engine::Node* n : b.scene->children()) {
        if (auto* l = dynamic_cast<PlaceLayer*>(n)) {
            b.layer = l;
            b.place = dynamic_cast<TalkPlace*>(n);
            break;
        }
    }
    return b;
}

// What a talk opens: the arrival's own (a build trigger), a spot or chest, a trigger row.
struct Item {
    enum class Kind { Arrival, Spot, Trigger } kind = Kind::Arrival;
    int no = 0, max = 0;
    std::size_t trigger = 0;
    int line = 0;
    std::string what;
};

void draw_order(engine::Node* n, std::vector<engine::Node*>& out) {
    const auto& kids = n->children();
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->z() < 0; ++i) draw_order(kids[i], out);
    out.push_back(n);
    for (; i < kids.size(); ++i) draw_order(kids[i], out);
}

bool inside(const engine::Node* n, const engine::Node* of) {
    for (; n; n = n->parent())
        if (n == of) return true;
    return false;
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > 1 && std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > 1;
}

std::string fmt_box(const engine::Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f %.0fx%.0f)", r.x, r.y, r.w, r.h);
    return buf;
}

// A node nothing shows through: the place's cover, a photograph (no clear pixel), a picture the
// size of the screen, a colour layer.
bool opaque(const engine::Node* n, const place::talk::TalkNodes& t) {
    if (n == t.overlay) return true;
    if (dynamic_cast<const engine::ColorLayer*>(n)) return true;
    const std::string pic = n->picture();
    if (pic.empty()) return false;
    if (pic.size() > 4 && pic.compare(pic.size() - 4, 4, ".jpg") == 0) return true;
    const engine::Size s = n->content_size();
    return s.width >= engine::kDesignWidth && s.height >= engine::kDesignHeight;
}

class Walk {
public:
    Walk(const Options& o, const std::string& cls, const content::PlaceContent* c, Built b, bool checks)
        : o_(o), cls_(cls), c_(c), b_(b), checks_(checks) {
        requests_ = scene_requests().size();
        engine::clear_audio_events();  // what played before the talk is not the talk's
        content::set_run_fault_sink([this](const std::string& f) {
            if (!checks_) return;
            // "file:line: what"
            std::size_t colon = f.find(':');
            colon = colon == std::string::npos ? colon : f.find(':', colon + 1);
            if (colon == std::string::npos) fault(1, f, "");
            else fault(1, f.substr(0, colon), f.substr(colon + 2));
        });
    }
    ~Walk() { content::set_run_fault_sink(nullptr); }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    enum class End { Ended, Left, Stuck };
    // Taps the talk under way through; `expect` false: nothing may be under way (then Ended).
    End run(const Item& item);
    std::vector<Fault> faults;
    int taps = 0, frames = 0, lines = 0;

private:
    bool left() const {
        return scene_requests().size() > requests_ || engine::director().running_scene() != b_.scene ||
               engine::director().in_transition();
    }
    int key(const char* k) const { return engine::store().get_int(k); }
    bool screen_shown() const {
        place::PlaceRecord& r = b_.layer->record();
        for (engine::Node* n : {r.shop_layer, r.church_layer, r.casino_layer, r.gps_layer})
            if (n && n->visible_in_tree()) return true;
        // The ending's last prompt waits for the player's button, as such a screen does.
        if (auto* end = dynamic_cast<Map112_1cls*>(&r); end && end->review_menu && end->review_menu->visible_in_tree())
            return true;
        return false;
    }
    std::string where(const Item& item) const;
    void fault(int rule, const std::string& where, const std::string& what) {
        Fault f{rule, where, what, {}};
        if (std::find(faults.begin(), faults.end(), f) == faults.end()) faults.push_back(std::move(f));
    }
    void check_frame(const Item& item);
    void tap();

    const Options& o_;
    const std::string& cls_;
    const content::PlaceContent* c_;
    Built b_;
    bool checks_;
    std::size_t requests_ = 0;
    std::map<std::pair<int, int>, int> voices_;  // (talk, line) -> voices played
    std::map<const engine::Node*, engine::Vec2> last_at_;  // each picture's point the frame before
    mutable std::string last_where_;

};

std::string Walk::where(const Item& item) const {
    const std::string file = c_ ? c_->file : cls_;
    PlaceLayer* l = b_.layer;
    if (b_.place && l->kaiwa_no != 0 && l->kaiwa_cnt > 0) {
        if (const content::TalkDef* t = b_.place->talk_def(l->kaiwa_no)) {
            const bool en = engine::store().get_int("english") == 1;
            if (const content::LineRow* r = t->row_at(l->kaiwa_cnt, en)) {
                const content::Effects& list = en && r->has_en_effects ? r->en_effects : r->effects;
                const std::string& in = !list.empty() && !list[0].file.empty() ? list[0].file : file;
                last_where_ = in + ":" + std::to_string(r->line);
                return last_where_;
            }
        }
    }
    // No row shows: the last row that showed, else the item's own row.
    return !last_where_.empty() ? last_where_ : file + ":" + std::to_string(item.line);
}

void Walk::check_frame(const Item& item) {
    if (!checks_ || !b_.place) {
        engine::clear_audio_events();
        return;
    }
    const place::talk::TalkNodes& t = b_.place->nodes;
    PlaceLayer* l = b_.layer;
    const bool window = t.mes_window && t.mes_window->visible_in_tree();
    const bool text = window && t.mes_label && t.mes_label->visible_in_tree() && !t.mes_label->text().empty();
    // Rule 2: nothing opaque drawn above the window while its text shows; a cover lifting over
    // the text where the row that lifts it says the line shows over the fade is none.
    const bool lifting = t.overlay && t.overlay->running_actions() > 0 && b_.place->cover_over_text();
    if (text) {
        std::vector<engine::Node*> order;
        draw_order(b_.scene, order);
        const engine::Rect box = t.mes_window->world_bounding_box();
        bool above = false;
        for (engine::Node* n : order) {
            if (n == t.mes_window) {
                above = true;
                continue;
            }
            if (!above || inside(n, t.mes_window) || !n->visible_in_tree() || n->displayed_opacity() <= 0) continue;
            if (!opaque(n, t) || !overlap(n->world_bounding_box(), box)) continue;
            if (n == t.overlay && lifting) continue;
            std::string pic = n->picture();
            if (getenv("RIL_WALKER_DEBUG"))
                std::fprintf(stderr, "rule 2 at line %d: %s opacity %.2f z %d box %s window %s\n", l->kaiwa_cnt, pic.c_str(),
                             n->displayed_opacity(), n->z(), fmt_box(n->world_bounding_box()).c_str(), fmt_box(box).c_str());
            fault(2, where(item), "the window's text is covered by " + (pic.empty() ? std::string("a colour layer") : "\"" + pic + "\""));
        }
    }
    // Rule 3: each line plays one voice at most, of a scene written for this talk.
    const std::string prefix = engine::data_folder() + "event";
    for (const engine::AudioEvent& e : engine::audio_events()) {
        if (e.kind != "play_effect" || e.name.rfind(prefix, 0) != 0) continue;
        int scene = 0, line = 0;
        if (std::sscanf(e.name.c_str() + prefix.size(), "%d_%d.mp3", &scene, &line) != 2) continue;
        const std::string voice = "event" + std::to_string(scene) + "_" + std::to_string(line) + ".mp3";
        if (getenv("RIL_WALKER_DEBUG"))
            std::fprintf(stderr, "voice %s at talk %d line %d (kaiwa_max %d, mes_cnt %d/%d)\n", voice.c_str(), l->kaiwa_no, l->kaiwa_cnt,
                         l->kaiwa_max, l->mes_cnt, l->mes_len);
        if (scene == kEarlierVoice)
            fault(3, where(item), "line " + std::to_string(line) + " plays " + voice + ", a voice of a talk heard before");
        if (++voices_[{l->kaiwa_no, line}] == 2)
            fault(3, where(item), "line " + std::to_string(line) + " plays its voice twice (" + voice + ")");
    }
    engine::clear_audio_events();
    // Rule 6: while a line shows, a figure standing still on a generated floor stands inside its
    // wall ring: the map holds the named points, not the people and figures a scene places.
    if (text && l->grid.placeholder) {
        const place::PlaceGrid& g = l->grid;
        const float x0 = static_cast<float>(g.origin_x + g.tile_width);
        const float x1 = static_cast<float>(g.origin_x) + g.pixel_width() - static_cast<float>(g.tile_width);
        const float y0 = static_cast<float>(g.origin_y + g.tile_height);
        const float y1 = static_cast<float>(g.origin_y) + g.pixel_height() - static_cast<float>(g.tile_height);
        for (engine::Node* n : l->children()) {
            if (!n->visible() || n->displayed_opacity() <= 0 || n->picture().empty()) continue;
            // A sweep or a screen's picture is no one standing.
            const engine::Rect box = n->world_bounding_box();
            if (box.w >= engine::kDesignWidth / 2 || box.h >= engine::kDesignHeight / 2) continue;
            // Standing still: where it stood the frame before (a person's steps in place are no move).
            const engine::Vec2 p = n->position();
            const auto [seen, first] = last_at_.try_emplace(n, p);
            const bool still = !first && seen->second.x == p.x && seen->second.y == p.y;
            seen->second = p;
            if (!still) continue;
            if (p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1)
                fault(6, where(item), "\"" + n->picture() + "\" stands at " + std::to_string(static_cast<int>(p.x)) + "," +
                                          std::to_string(static_cast<int>(p.y)) + ", beyond the floor");
        }
    }
    // Rule 5: a shown portrait on screen, beside its shown window.
    if (t.pc_event && t.pc_event->visible_in_tree() && t.pc_event->displayed_opacity() > 0) {
        const engine::Rect p = t.pc_event->world_bounding_box();
        const std::string pic = "\"" + t.pc_event->picture() + "\" at " + fmt_box(p);
        if (p.x < -0.5f || p.y < -0.5f || p.x + p.w > engine::kDesignWidth + 0.5f || p.y + p.h > engine::kDesignHeight + 0.5f)
            fault(5, where(item), "the portrait " + pic + " is off the screen");
        if (!window) {
            fault(5, where(item), "the portrait " + pic + " shows without its window");
        } else {
            const engine::Rect w = t.mes_window->world_bounding_box();
            const float gap = std::max({0.0f, p.y - (w.y + w.h), w.y - (p.y + p.h), p.x - (w.x + w.w), w.x - (p.x + p.w)});
            if (gap > o_.bounds.portrait_gap)
                fault(5, where(item), "the portrait " + pic + " stands " + std::to_string(static_cast<int>(gap)) +
                                          " points from its window " + fmt_box(w));
        }
    }
}

void Walk::tap() {
    const place::talk::TalkNodes& t = b_.place->nodes;
    // A question takes its first button, as a player saying yes.
    for (engine::Node* menu : {static_cast<engine::Node*>(t.yes_no_menu), static_cast<engine::Node*>(t.choice_menu)}) {
        if (!menu || !menu->visible_in_tree()) continue;
        for (engine::Node* item : menu->children()) {
            if (!item->visible()) continue;
            const engine::Rect r = item->world_bounding_box();
            const engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
            engine::director().touch_began(0, at);
            engine::director().touch_ended(0, at);
            return;
        }
    }
    engine::Vec2 at{engine::kDesignWidth / 2.0f, engine::kDesignHeight / 2.0f};
    if (t.mes_window && t.mes_window->visible_in_tree()) {
        // On the window where it is on the screen.
        const engine::Rect r = t.mes_window->world_bounding_box();
        const engine::Vec2 mid{r.x + r.w / 2, r.y + r.h / 2};
        if (mid.x > 0 && mid.x < engine::kDesignWidth && mid.y > 0 && mid.y < engine::kDesignHeight) at = mid;
    }
    engine::director().touch_began(0, at);
    engine::director().touch_ended(0, at);
}

Walk::End Walk::run(const Item& item) {
    PlaceLayer* l = b_.layer;
    const int before_anime = 0, before_event = 0, before_menu = key("menu");
    const int most = static_cast<int>(o_.bounds.seconds * 60);
    const int settled = static_cast<int>(o_.bounds.settled * 60);
    const int stalled = static_cast<int>(o_.bounds.stalled * 60);
    int idle = 0, still = 0, last_line = -1;
    std::string state;
    for (int frame = 0; frame < most; ++frame) {
        frames = frame;
        if (l->kaiwa_cnt != last_line && l->kaiwa_cnt > 0) ++lines;
        last_line = l->kaiwa_cnt;
        check_frame(item);
        if (left()) return End::Left;
        if (screen_shown()) return End::Left;
        const bool open = b_.place && b_.place->talk.window_open();
        if (open && checks_) (void)where(item);  // the row showing, for a fault after it
        const int anime = key("animestop"), event = key("eventstop"), menu = key("menu");
        if (!open && anime == before_anime && event == before_event && menu == before_menu) {
            if (++idle >= settled) return End::Ended;
        } else {
            idle = 0;
        }
        // The window closed and nothing changing: a talk that hands nothing back.
        const std::string now = std::to_string(open) + std::to_string(anime) + std::to_string(event) + std::to_string(menu) +
                                "/" + std::to_string(l->kaiwa_no) + "/" + std::to_string(l->kaiwa_cnt);
        still = now == state ? still + 1 : 0;
        state = now;
        if (!open && idle == 0 && still >= stalled) {
            if (checks_)
                fault(4, where(item), "the talk ends with the window closed but \"animestop\" " + std::to_string(anime) +
                                          ", \"eventstop\" " + std::to_string(event) + ", \"menu\" " +
                                          std::to_string(menu) + " (before: 0, 0, " + std::to_string(before_menu) + ")");
            return End::Stuck;
        }
        if (frame % kTapEvery == kTapEvery - 1 && idle == 0 && b_.place) {
            // Only a tap the talk may take counts (none while the taps are held).
            if (anime == 0 && menu == 0 && ++taps > o_.bounds.taps) break;
            tap();
        }
        engine::director().step_frame(engine::kFrameSeconds);
    }
    if (checks_)
        fault(4, where(item), "the talk does not end within " + std::to_string(o_.bounds.taps) + " taps and " +
                                  std::to_string(static_cast<int>(o_.bounds.seconds)) + " s (window " +
                                  (b_.place && b_.place->talk.window_open() ? "open" : "closed") + ", line " +
                                  std::to_string(l->kaiwa_cnt) + ", \"animestop\" " + std::to_string(key("animestop")) +
                                  ", \"eventstop\" " + std::to_string(key("eventstop")) + ")");
    return End::Stuck;
}

bool busy(const Built& b) {
    engine::Store& s = engine::store();
    return (b.place && b.place->talk.window_open()) || s.get_int("eventstop") == 1 || s.get_int("animestop") == 1;
}

// The arrival settles: its trigger's talk (if any) starts within a few frames.
void settle(int frames) {
    for (int i = 0; i < frames; ++i) engine::director().step_frame(engine::kFrameSeconds);
}

// The items a build makes live: each spot number that answers now (its line count as the mark
// check finds it), and each trigger row that may hold here but did not fire on arrival.
std::vector<Item> items_of(const Built& b, const content::PlaceContent* c) {
    std::vector<Item> out;
    PlaceLayer* l = b.layer;
    std::map<int, Item> spots;
    for (const place::talk::TalkSpot& s : b.place->live_spots()) {
        if (s.part != 0 && s.part != l->part) continue;
        if (!s.chest_key.empty() && engine::store().get_int(s.chest_key) != 0) continue;
        if (s.when && !s.when()) continue;
        Item& it = spots[s.no];
        it.kind = Item::Kind::Spot;
        it.no = s.no;
        const int lines = s.lines_now ? s.lines_now() : s.lines;
        if (lines > 0) it.max = lines;
    }
    for (auto& [no, it] : spots) {
        if (it.max == 0) it.max = 1;
        for (const content::SpotDef& d : c ? c->spots : std::vector<content::SpotDef>{})
            if (d.no == no && (d.part == 0 || d.part == l->part)) {
                it.line = d.line;
                break;
            }
        if (it.line == 0 && c)
            for (const content::ChestDef& d : c->chests)
                if (d.talk == no) it.line = d.line;
        it.what = "spot " + std::to_string(no);
        out.push_back(it);
    }
    if (!c) return out;
    content::SceneValues v = l->scene_values();
    for (std::size_t i = 0; i < c->triggers.size(); ++i) {
        const content::TriggerDef& t = c->triggers[i];
        if (t.once == content::TriggerDef::Once::Build) continue;
        // Where a row tests the leader's place, try the points it names.
        std::vector<int> xs{v.pc_x}, ys{v.pc_y};
        for (auto [lo, hi] : t.when.ranges_of("pc_x")) xs.push_back(lo), xs.push_back(hi);
        for (auto [lo, hi] : t.when.ranges_of("pc_y")) ys.push_back(lo), ys.push_back(hi);
        bool holds = false;
        for (int x : xs)
            for (int y : ys) {
                content::SceneValues at = v;
                at.pc_x = x;
                at.pc_y = y;
                holds = holds || t.when.holds(at);
            }
        if (!holds) continue;
        Item it;
        it.kind = Item::Kind::Trigger;
        it.trigger = i;
        it.line = t.line;
        it.what = "trigger at line " + std::to_string(t.line);
        out.push_back(it);
    }
    return out;
}

void tally(Report& r, Walk::End e, const Options& o, const std::string& cls, const Unit& u, bool en, const Item& it,
           const Walk& w) {
    if (o.trace)
        std::fprintf(stderr, "walker: %s entry %d %s %s %s: %s after %d lines, %d taps, %d frames\n", cls.c_str(), u.entry,
                     u.band.text().c_str(), en ? "en" : "ja", it.what.c_str(),
                     e == Walk::End::Ended ? "ended" : e == Walk::End::Left ? "left" : "stuck", w.lines, w.taps, w.frames);
    ++r.talks;
    if (e == Walk::End::Ended) ++r.ended;
    if (e == Walk::End::Left) ++r.left;
}

void keep(Report& r, std::vector<Fault>& f, const Unit& u, bool en, const Item& it) {
    for (Fault& x : f) x.seen = "entry " + std::to_string(u.entry) + ", " + u.band.text() + ", " + (en ? "en" : "ja") + ", " + it.what;
    for (Fault& x : f)
        if (std::find(r.faults.begin(), r.faults.end(), x) == r.faults.end()) r.faults.push_back(std::move(x));
    f.clear();
}

// Builds the unit and lets its arrival play: true when the place is idle after it, ready to
// open an item (an arrival that leaves or never ends keeps the items from a player).
bool arrive(const Options& o, const std::string& cls, const content::PlaceContent* c, const Unit& u, bool en, Built& b,
            Report* r) {
    b = build(o, cls, u, en);
    if (!b.layer || !b.place) return false;
    // The arrival's row: the first trigger that holds as the place is built.
    Item arrival;
    arrival.what = "arrival";
    if (c)
        for (const content::TriggerDef& t : c->triggers)
            if (t.when.holds(b.layer->scene_values())) {
                arrival.line = t.line;
                break;
            }
    settle(12);
    if (!busy(b)) return true;
    Walk w(o, cls, c, b, r != nullptr);
    Walk::End e = w.run(arrival);
    if (r) {
        tally(*r, e, o, cls, u, en, arrival, w);
        keep(*r, w.faults, u, en, arrival);
    }
    return e == Walk::End::Ended && !busy(b);
}

Report walk_place(const Options& o, const std::string& cls) {
    Report r;
    // A place of the catalogue, or one a test made up and registered.
    const place::PlaceDef* def = place::built_place(cls);
    if (!def && find_place(cls) && scene_factory(cls)) def = &place::place_def(cls);
    const content::PlaceContent* c = content::place_content(cls);
    if (!def) return r;
    r.places = 1;
    std::vector<Unit> units;
    fresh_game(o);
    units = c ? units_of(*c, *def, o.bounds.units_per_place) : std::vector<Unit>{Unit{}};
    for (const Unit& u : units) {
        ++r.bands;
        for (bool en : {false, true}) {
            Built b;
            if (!arrive(o, cls, c, u, en, b, &r)) {
                if (b.place) ++r.unreached;
                continue;
            }
            const std::vector<Item> items = items_of(b, c);
            for (std::size_t i = 0; i < items.size(); ++i) {
                // Each item in a build of its own, after the same arrival.
                if (i > 0 && !arrive(o, cls, c, u, en, b, nullptr)) break;
                const Item& it = items[i];
                Walk w(o, cls, c, b, true);
                if (it.kind == Item::Kind::Spot) b.place->open_spot(it.no, it.max);
                else b.place->run_effects(c->triggers[it.trigger].effects, 0, nullptr);
                Walk::End e = w.run(it);
                tally(r, e, o, cls, u, en, it, w);
                keep(r, w.faults, u, en, it);
            }
        }
    }
    return r;
}

}  // namespace

Report walk(const Options& o) {
    place::register_place_scenes();
    // The pictures the build cut (their sizes place the window, portraits and covers), after the
    // folders asked for.
    engine::clear_asset_paths();
    for (const std::string& a : o.assets) engine::add_asset_path(a);
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (!ec && std::filesystem::is_directory(self / "pictures")) engine::add_asset_path((self / "pictures").string());
    Report total;
    std::vector<std::string> names = o.classes;
    if (names.empty())
        for (const PlaceRow& row : places())
            if (row.built && (o.region.empty() || place_region(row.class_name) == o.region)) names.push_back(row.class_name);
    for (const std::string& cls : names) {
        Report r = walk_place(o, cls);
        if (o.progress)
            std::fprintf(stderr, "walker: %s: %d bands, %d talks, %zu faults\n", cls.c_str(), r.bands, r.talks, r.faults.size());
        total.add(r);
    }
    engine::director().reset();
    return total;
}

void print(const Report& r, std::ostream& out, bool context) {
    out << "walker: " << r.places << " places, " << r.bands << " bands, " << r.talks << " talks walked (" << r.ended
        << " ended in the place, " << r.left << " by leaving; " << r.unreached << " builds whose arrival left)\n";
    out << "walker: faults by rule: 1: " << r.by_rule(1) << ", 2: " << r.by_rule(2) << ", 3: " << r.by_rule(3)
        << ", 4: " << r.by_rule(4) << ", 5: " << r.by_rule(5)
        << ", 6: " << r.by_rule(6) << "\n";
    for (const Fault& f : r.faults) out << f.text() << (context ? "  [" + f.seen + "]" : std::string()) << "\n";
}

}  // namespace ril::walker
