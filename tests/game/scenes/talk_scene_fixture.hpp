#pragma once
// Place scenes with conversations on the harness: the store a new game leaves for walking and
// talking, scene requests through the real opener, and helpers that walk and talk as the pad
// would (by writing "move").
#include <gtest/gtest.h>

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/core/registry/SceneOpener.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "harness/harness.hpp"
#include "harness/places.hpp"
#include "harness/talk_rows.hpp"
#include "tools/route/PathFinder.hpp"

namespace ril::test {

// The definition of a made-up place class drawn wholly from the content given to it, as map 1.
inline place::PlaceDef content_probe_def(const char* class_name) {
    place::PlaceDef d;
    d.class_name = class_name;
    d.map_id = 1;
    place::apply_content(d, place::content_of(class_name));
    return d;
}

class TalkSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        install_scene_opener();
        place::register_place_scenes();
        clear_scene_requests();
        set_float("pcmove", 0.135f);
        set_float("amove", 0.115f);
        set_float("kaiwa", 0.01f);
        set_float("npcmove", 0.5f);
        set_int("msize", 26);
        set_int("max_gold", 99999);
        set_int("opning", 1);
        set_int("member", 1);
        for (int i = 1; i <= 4; ++i) set_int(keys::member(i), i);
        flush();
    }
    void TearDown() override {
        set_scene_opener(nullptr);
        clear_scene_requests();
    }
    template <class Cls>
    Cls* open(int start_pos, int entry) {
        set_int("start_pos", start_pos);
        flush();
        g.run(Cls::createScene(entry), true);
        return live<Cls>();
    }
    // A place without C++ of its own, by class name.
    place::ContentPlace* open_place(const char* cls, int start_pos, int entry) {
        set_int("start_pos", start_pos);
        flush();
        g.run(place::ContentPlace::create_named(cls, entry), true);
        return live_place();
    }
    template <class Cls>
    static Cls* live() {
        return Cls::live_record() ? static_cast<Cls*>(Cls::live_record()->field_layer) : nullptr;
    }
    // Holds `move` until the leader of `layer` has made `steps` steps, then lets go and lets one
    // more walk tick pass (the mark check of the new square).
    template <class L>
    void walk(L* layer, int move, int steps) {
        set_int("move", move);
        int done = 0, x = layer->pc_x, y = layer->pc_y;
        for (int f = 0; f < 30 * steps + 30 && done < steps; ++f) {
            g.advance();
            if (layer->pc_x != x || layer->pc_y != y) {
                ++done;
                x = layer->pc_x;
                y = layer->pc_y;
            }
        }
        set_int("move", 0);
        g.advance(10);
    }
    // Walks the leader to (x, y): across, then along, where nobody and no wall stands in that way,
    // else round them (never over another exit); a goal out of reach walks nowhere.
    template <class L>
    void walk_to(L* layer, int x, int y) {
        const route::Pos from{layer->pc_x, layer->pc_y}, goal{x, y};
        auto exit_at = [&](route::Pos p) {
            return !(p == goal) && place::find_exit(layer->def(), layer->part, layer->map_no, static_cast<float>(p.x),
                                                    static_cast<float>(p.y), layer->scene_values()) != nullptr;
        };
        const route::Walkable free = route::place_walkable(*layer, {});
        auto ok = [&](route::Pos p) { return free(p) && !exit_at(p); };
        bool straight = true;
        for (route::Pos p = from; straight && !(p == goal);) {
            p = p.x != x ? route::Pos{p.x + (x > p.x ? 45 : -45), p.y} : route::Pos{p.x, p.y + (y > p.y ? 45 : -45)};
            straight = ok(p);
        }
        if (straight) {
            if (from.x != x) walk(layer, x > from.x ? 3 : 4, std::abs(x - from.x) / 45);
            if (from.y != y) walk(layer, y > from.y ? 1 : 2, std::abs(y - from.y) / 45);
            return;
        }
        route::Pos lo, hi;
        route::place_box(*layer, lo, hi);
        auto path = route::find_path(from, {goal}, ok, lo, hi);
        if (!path) return;
        for (std::size_t i = 0; i < path->dirs.size();) {
            std::size_t j = i;
            while (j < path->dirs.size() && path->dirs[j] == path->dirs[i]) ++j;
            walk(layer, path->dirs[i], static_cast<int>(j - i));
            i = j;
        }
    }
    // Holds `move` for a time, whether or not the party can go.
    void hold(int move, double seconds) {
        set_int("move", move);
        g.advance_seconds(seconds);
        set_int("move", 0);
        g.advance(10);
    }
    // OK on the pad.
    void ok() {
        set_int("move", 5);
        g.advance(10);
    }
    // A tap away from the pad and the menu button.
    void tap() { g.tap(320, 760); }
    // Finishes the line shown and goes to the next.
    void next() {
        tap();
        tap();
        g.advance();
    }
    // The place layer of the running scene (null when it is none).
    place::PlaceLayer* layer() const {
        if (!g.scene() || g.scene()->children().empty()) return nullptr;
        return dynamic_cast<place::PlaceLayer*>(g.scene()->children()[0]);
    }
    // Taps the open talk of `l` on to its row `id` (waiting `pause` seconds after each tap, for
    // lines that stage something); fails when the talk closes, the scene is left or an answer
    // leads past it first.
    ::testing::AssertionResult step_to(place::PlaceLayer* l, std::string_view id, int limit = 200, double pause = 0) {
        for (int i = 0; i < limit && layer() == l && l->kaiwa_cnt != 0 && row_id(l) != id; ++i) {
            const int at = line_of(l, id);
            if (at == 0 || l->kaiwa_cnt > at) break;
            next();
            g.advance_seconds(pause);
        }
        if (layer() == l && l->kaiwa_cnt != 0 && row_id(l) == id) return ::testing::AssertionSuccess();
        if (layer() != l) return ::testing::AssertionFailure() << "the scene was left before row " << id;
        return ::testing::AssertionFailure() << "row " << id << " not reached: at line " << l->kaiwa_cnt << " (row \""
                                             << row_id(l) << "\", line_of " << line_of(l, id) << ")";
    }
    // Taps the open talk of `l` on to the last line a player reads (see on_last_line); a last line
    // that leaves the scene counts as reached.
    ::testing::AssertionResult step_to_last(place::PlaceLayer* l, int limit = 200, double pause = 0) {
        bool next_is_last = false;
        for (int i = 0; i < limit && layer() == l && l->kaiwa_cnt != 0 && !on_last_line(l); ++i) {
            next_is_last = last_line_of(open_talk(l), l->kaiwa_cnt + 1);
            next();
            g.advance_seconds(pause);
        }
        if (layer() != l && next_is_last) return ::testing::AssertionSuccess();
        if (layer() == l && on_last_line(l)) return ::testing::AssertionSuccess();
        if (layer() != l) return ::testing::AssertionFailure() << "the scene was left before the last line";
        return ::testing::AssertionFailure() << "the last line not reached: at line " << l->kaiwa_cnt;
    }
    harness::Game g;
};

}  // namespace ril::test
