/*
 * Builds one map's place definition on the first call to data() and hands out the same const
 * object from then on. The builder starts from what world_map() returns and overrides the parts
 * that differ here.
 */
#include "game/scenes/fields/Field12.hpp"

#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;

Field12cls*& f12 = Field12::live_record();

const PlaceDef& Field12::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field12", 415, "bgm_f9.mp3", SpellGate::Warp2);
        d.talk_plates = false;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.choose_part = one_part("field12.tmx");
        d.spawns = {{1, {1237, 2700}}, {2, {2047, 2700}}, {11, {1417, 3780}}};
        d.spawn_default = {-1, {1642, 2745}};
        // Each offset is (320, 568) minus the spawn of the same entry, so the two tables must
        // change together: entry 1 gives (320 - 1237, 568 - 2700) = (-917, -2132).
        d.offsets = {{1, {-917, -2132}}, {2, {-1727, -2132}}, {11, {-1097, -3212}}};
        d.offset_default = {-1322, -2177};
        d.exits = {
            exit_to({Area::at(1417, 3825)}, "Map10_1", 28, {{"area", 0}, {"area_map", 28}}),
            exit_to({Area::row(1597, 1642, 2790)}, "Map88_1", 0, {}),
            exit_to({Area::at(1237, 2745)}, "Map89_1", 0, {}),
            exit_to({Area::at(2092, 2700)}, "Map90_1", 0, {}),
        };
        return d;
    }();
    return d;
}

}  // namespace ril
