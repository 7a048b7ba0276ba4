/*
 * Describes one map as data: its single part, a spawn and view offset for each entry number, and
 * the tiles that lead to other maps. data() fills this in once, inside a function-local static,
 * and later calls return the same object.
 */
#include "game/scenes/fields/Field13_1.hpp"

#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;

Field13_1cls*& f13_1 = Field13_1::live_record();

const PlaceDef& Field13_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field13_1", 416, "bgm_f1.mp3");
        d.talk_plates = false;
        d.party_size = PartySize::DlcLineup;
        d.choose_part = one_part("field13_1.tmx");
        d.spawns = {{1, {1012, 1125}}, {2, {967, 765}},   {3, {742, 2970}}, {4, {2047, 1440}},
                    {5, {2452, 2430}}, {6, {2812, 1350}}, {7, {607, 1575}}};
        d.spawn_default = {-1, {1102, 1395}};
        // Offsets are (320, 568) minus the spawn, but y goes no lower than -2014: entry 3 would
        // give 568 - 2970 = -2402 and is held at -2014.
        d.offsets = {{1, {-692, -557}},   {2, {-647, -197}},  {3, {-422, -2014}}, {4, {-1727, -872}},
                     {5, {-2132, -1862}}, {6, {-2492, -782}}, {7, {-287, -1007}}};
        d.offset_default = {-782, -827};
        // Exit tiles lie beside the spawns, never on them, so an arriving party does not stand on
        // an exit. Entry 2 starts at (967, 765) and its exit is 45 further, at (967, 810).
        d.exits = {
            exit_to({Area::row(1057, 1147, 1440)}, "Map92_1", 0, {}),
            exit_to({Area::row(967, 1012, 1170)}, "Map93_1", 0, {}),
            exit_to({Area::at(967, 810)}, "Map97_1", 0, {}),
            exit_to({Area::at(742, 3015)}, "Map96_1", 0, {}),
            exit_to({Area::at(2047, 1485)}, "Map94_1", 0, {}),
            exit_to({Area::row(2407, 2452, 2475)}, "Map95_1", 0, {}),
            exit_to({Area::at(2812, 1305)}, "Map98_1", 0, {}),
            exit_to({Area::at(607, 1620)}, "Map116_1", 2, {{"area_map", 2}}),
        };
        return d;
    }();
    return d;
}

}  // namespace ril
