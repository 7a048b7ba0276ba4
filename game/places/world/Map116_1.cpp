/*
 * Runs a DLC town whose keeper opens the check-in overlay. The constructor ties the "keeper" hook
 * to keeper(), init() copies two stored settings into the scene, and keeper() either leaves the
 * overlay shut or prepares it and hands on to gps_set().
 */
#include "game/places/world/Map116_1.hpp"

#include "game/core/KeyNames.hpp"
#include "game/games/rules/Checkin.hpp"
#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map116_1cls*& m116_1 = Map116_1::live_record();

const PlaceDef& Map116_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = town("Map116_1", 700);
        d.party_size = PartySize::DlcLineup;
        d.talk_plates = false;
        d.gps = true;
        d.ruby_step = true;
        // Applied before factory_entries is set, so the 3 below stands whatever the content holds.
        apply_content(d, content_of("Map116_1"));
        d.factory_entries = 3;  // the entrance (0 Field2, 1 Field8, 2 Field13_1); "area_map" picks the build
        return d;
    }();
    return d;
}

Map116_1::Map116_1() { register_hook("keeper", [this] { keeper(); }); }

bool Map116_1::init() {
    dlc_flag = get_int(stored::dlc);
    area_map_no = get_int(stored::area_map);
    return TalkScene::init();
}

// With english 0, dlc 1 ends the talk and other nonzero values just return; dlc 0 or a nonzero
// english opens the overlay.
void Map116_1::keeper() {
    if (get_int(stored::english) == 0 && dlc_flag != 0) {
        if (dlc_flag == 1) talk.kaiwa_end();
        return;
    }
    if (rec().bikuri) rec().bikuri->set_visible(false);
    rec().gps_obj.GPS_select(checkin_rules::Top_Text(), 1);
    gps_set();
}

void Map116_1::gps_set() {
    show(Overlay::Gps, true);
    show(Overlay::Pad, false);
    show(Overlay::Menu, false);
    if (rec().mes_window) rec().mes_window->set_visible(false);
    set_int(stored::eventstop, 1);
    set_int(stored::animestop, 1);
    flush();
}

}  // namespace ril
