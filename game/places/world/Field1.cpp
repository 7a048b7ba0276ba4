/*
 * Runs the first world map and, while the stored "opning" is 0, turns it into a scripted walk.
 * on_build() places the heroine and sets opening_flg; init() then swaps the usual updates for
 * opening_update(), which moves her up, right and diagonally before a fade leads to event_set()
 * and the castle scene. opening_flg also lifts the walls and pauses the exits, so the script alone
 * decides her path.
 */
#include "game/places/world/Field1.hpp"

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentPlace.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/talk/Chain.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

place::PlaceRecord*& f1 = Field1::live_record();

namespace {

bool opening_pending() { return get_int(stored::opning) == 0; }

}  // namespace

const PlaceDef& Field1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = place_def("Field1");
        // The file's rows pick the map; the music and the opening's view rule are the shell's.
        d.choose_part = [](int start_no) {
            PartChoice c = choose_part(content_of("Field1"), start_no);
            // The first road conversation brings its own music.
            if (!(get_int(stored::f1event) == 1 && get_int(stored::member) == 2)) c.music = "bgm_f1.mp3";
            // The opening is a scripted walk, not a visit: "lastmap" still names the shrine.
            c.view_init = !opening_pending();
            return c;
        };
        return d;
    }();
    return d;
}

void Field1::on_build() {
    if (!opening_pending()) return;
    // Only the heroine shows, at the shrine's door, facing up.
    constexpr Point kShrineDoor{1057, 540};
    party_picture(0, "pc2_5.png");
    party_place(0, kShrineDoor);
    party_z(0, 0);
    for (int s = 1; s < 4; ++s) party_visible(s, false);
    for (Point& p : pc_pos) p = kShrineDoor;
    pc_x = 1057;
    pc_y = 540;
    pc_dir = 9;
    event_cnt = 0;
    opening_flg = 1;
}

bool Field1::init() {
    if (!TalkScene::init()) return false;
    if (opening_flg == 1) {
        if (engine::Sprite* cover = rec().overlay) {
            cover->set_position(2362, 1800);
            cover->set_z(0);
        }
        stop_walk_timer();
        // The usual walk and talk updates are taken off first, so they do not run beside the
        // scripted tick.
        unschedule(static_cast<PlaceLayer*>(this), &PlaceLayer::kaiwaupdate);
        schedule(&Field1::opening_update, ril::pcmove());
    }
    return true;
}

bool Field1::touch_began(const engine::Touch& t) {
    if (opening_pending()) return true;
    return TalkScene::touch_began(t);
}

void Field1::opening_update(float) {
    if (get_int(stored::eventstop) == 1) return;
    if (get_int(stored::ruura) != 0) {
        unschedule(&Field1::opening_update);
        // Scheduling again reads pcmove() afresh; when rapido() returns true the walk stays
        // unscheduled.
        if (!common.rapido()) schedule(&Field1::opening_update, ril::pcmove());
        return;
    }
    if (get_int(stored::gold_hidden) == 1) {
        show(Overlay::Gold, false);
        return;
    }
    Point p = party_position(0);
    Point target = p;
    if (p.y < 1400) {
        show(Overlay::Pad, false);
        show(Overlay::Menu, false);
        target.y += kStep;
    } else if (p.x < 1900) {
        target.x += kStep;
        opening_step = 0;
        // A direction still at 9 to 12 from the upward leg becomes 13; other values are left to
        // moveReturn2().
        if (pc_dir >= 9 && pc_dir <= 12) pc_dir = 13;
    } else if (p.x < 2362 && p.y < 1900) {
        // The first diagonal tick hides her and raises the count from 0 to 1. Five ticks stand
        // still, and the sixth, reaching 6, already moves.
        if (opening_step < 6) {
            ++opening_step;
            party_visible(0, false);
        }
        if (opening_step >= 6) target = {p.x + kStep, p.y + kStep};
    } else if (event_cnt == 0) {
        // event_cnt lets the fade start only once, and eventstop stays 1 until event_set() clears
        // it.
        event_cnt = 1;
        unschedule(&Field1::opening_update);
        set_int(stored::eventstop, 1);
        flush();
        after(rec().overlay, engine::fade_in(3.0), [this] { event_set(); });
    }
    pc_dir = common.moveReturn2(pc_dir);
    party_picture(0, key("pc2_%d.png", pc_dir));
    pc_pos[0] = target;
    setPlayerPosition();
}

void Field1::event_set() {
    set_int(stored::eventstop, 0);
    flush();
    open_scene("Map2_1", 0, 2.0f);
}

RIL_PLACE_SHELL(Field1)

}  // namespace ril
