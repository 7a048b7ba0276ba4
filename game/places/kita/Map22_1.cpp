#include "game/places/kita/Map22_1.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map22_1cls*& m22_1 = Map22_1::live_record();

const PlaceDef& Map22_1::data() {
    static const PlaceDef d = [] {
        // Escapes by "iriguti": 0 the west mouth (entry 6), 1 the east one (7).
        PlaceDef d = dungeon("Map22_1", 39, "Field3", 6);
        // The cave writes "lastmap" on every build, after a battle too.
        d.view_init_always = true;
        // One floor: the battle's return needs no entry.
        d.battle_keeps_part = false;
        d.escape_entry2 = 7;
        d.talk_plates = false;
        d.music = "bgm_d4.mp3";
        apply_content(d, content_of("Map22_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
