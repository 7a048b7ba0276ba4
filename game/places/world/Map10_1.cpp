// The shrine's rooms: which map and music a build shows, the room the circle warps to, and the
// few hooks its content calls.
#include "game/places/world/Map10_1.hpp"

#include "game/scenes/place/ContentPlace.hpp"
#include "engine/log.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Map10_1cls*& m10_1 = Map10_1::live_record();

namespace {
constexpr int kRooms = 32;

// The rooms: row of a room pair (number / 2), or null outside 0-31.
const content::TableRow* shrine_room(int number) {
    const std::vector<content::TableRow>& rows = content_of("Map10_1").table("rooms");
    if (number < 0 || number >= kRooms || static_cast<std::size_t>(number / 2) >= rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(number / 2)];
}
}  // namespace

std::vector<std::string> Map10_1::hook_names() { return {"warp_asked"}; }

PartChoice Map10_1::part_choice(int) {
    room_index = get_int(stored::area_map);
    story_stage = get_int(stored::story_flg);
    shrine_variant = story_stage > 127 ? 2 : (story_stage >= 85 && story_stage <= 124 ? 1 : 0);

    PartChoice c;
    c.part = shrine_room(shrine_no()) ? shrine_no() / 2 + 1 : 0;  // 0: a number without a door or circle
    c.map = shrine_variant + 1;
    if (shrine_variant == 1) {
        c.tmx = "map10_2.tmx";
    } else {
        const content::TableRow* shown = shrine_room(room_index);
        if (!shown) shown = shrine_room(0);
        if (shown) c.tmx = shown->text(shrine_variant == 2 ? "snow" : "tmx");
    }
    engine::log("area_map %d", room_index);
    // The return from the first ambush battle is silent until the talk picks its music.
    bool ambush_return = story_stage == 38 && get_int(stored::event_battle) == 0 && get_int(stored::map10flg) == 1 &&
                         shrine_no() == 8;
    c.music = ambush_return ? "0" : "bgm_f6.mp3";
    c.spawn = get_int(stored::area) != 0 ? 1 : 0;
    c.map_id = 300 + room_index;
    return c;
}

std::string Map10_1::party_picture(int slot, int code, bool) {
    if (slot == 3 && story_stage >= 41 && story_stage <= 48) return key("pc10_%d.png", code);
    return key("pc%d_%d.png", get_int(keys::member(slot)), code);
}

bool Map10_1::warp(SpellGate) { return common.story_flg_check() ? common.rapido2() : common.rapido(); }

bool Map10_1::init() {
    // The room is the factory's entry ("area" and "area_map" written by the caller); the
    // content sees it as $floor.
    rec().shrine_no = factory_entry;
    floor = factory_entry;
    if (!Base::init()) return false;
    register_line_hook("warp_asked", [this](LineRun*) { warp_asked = 1; });
    event_cnt = warp_asked = 0;
    return true;
}

void Map10_1::make_cast() {
    Base::make_cast();
    Map10_1cls& r = rec();
    r.figure1 = figure("figure1");
    r.figure2 = figure("figure2");
    r.figure3 = figure("figure3");
    r.figure4 = figure("figure4");
    r.hum = person_of("person 1");
}

// ---- the warp ----

void Map10_1::PushSelect(int tag) {
    Map10_1cls& r = rec();
    if (tag == 1) {
        common.se_select("se_hokora.mp3");
        for (int s = 0; s < 4; ++s) r.pc_sprite(s)->set_visible(false);
        r.mes_label->set_visible(false);
        r.mes_window->set_visible(false);
        r.yes_no_menu->set_visible(false);
        warp_step = 19;
        after(r.overlay, engine::fade_out(0.1), [this] { wapu_set(); });
        return;
    }
    common.se_select("battle_return.mp3");
    kaiwa_cnt = 3;
    r.yes_no_menu->set_visible(false);
    set_int(stored::animestop, 0);
    flush();
    talk.kaiwa_set();
}

void Map10_1::wapu_set() {
    ++warp_step;
    if (warp_step < 20) {
        engine::TextureCache::instance().remove_unused();
        after(rec().overlay, engine::fade_out(0.1), [this] { wapu_set(); });
        return;
    }
    const content::TableRow* row = shrine_room(shrine_no());
    if (!row) return;
    int partner = row->number("partner");
    stop_walk_timer();
    set_int(stored::area, 1);
    flush();
    set_int(stored::area_map, partner);
    flush();
    open_scene("Map10_1", partner, 3.0f);
}

RIL_PLACE_SHELL(Map10_1)

}  // namespace ril
