/*
 * Supplies the data of a two-part world map, built on the first data() call and shared afterwards.
 * The entry number decides which part loads, and each exit names the part it belongs to, so
 * spawns, the part test and exits have to agree.
 */
#include "game/scenes/fields/Field5.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;

Field5cls*& f5 = Field5::live_record();

const PlaceDef& Field5::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field5", 404, "bgm_f1.mp3");
        d.talk_plates = false;
        // Only entries 8 and 11 lie in the second part; the rest, unlisted numbers included, load
        // the first.
        d.choose_part = [](int start_no) {
            return (start_no == 8 || start_no == 11) ? snow_part(2, "field5_2") : snow_part(1, "field5_1");
        };
        d.spawns = {{2, {1912, 1755}}, {3, {2227, 1845}}, {4, {2452, 1800}}, {5, {2677, 1845}},
                    {6, {3487, 2520}}, {7, {562, 855}},   {8, {2362, 2610}}, {10, {1867, 2520}},
                    {11, {3757, 2790}}};
        d.spawn_default = {-1, {1822, 2025}};
        d.offsets = {{2, {-1592, -1187}}, {3, {-1907, -1277}}, {4, {-2132, -1232}}, {5, {-2357, -1277}},
                     {6, {-3167, -1952}}, {7, {-242, -287}},   {8, {-2042, -2042}}, {10, {-1547, -1952}},
                     {11, {-3437, -2222}}};
        d.offset_default = {-1502, -1457};
        // Map33_1 links the two parts. The first part enters it at 0 with iriguti 0, the second at
        // 9 with iriguti 1, through a row open to the left that covers any x up to 2362 at y 2655.
        // The extra 1 on the exits to Map31_1 and Map32_1 is the value other fields call normal.
        d.exits = {
            exit_to({Area::at(1867, 2565)}, "Map10_1", 14, {{"area", 0}, {"area_map", 14}}, 1),
            exit_to({Area::at(2227, 1890)}, "Map30_1", 0, {}, 1),
            exit_to({Area::at(2452, 1845)}, "Map30_2", 0, {}, 1),
            exit_to({Area::at(2677, 1890)}, "Map30_3", 0, {}, 1),
            exit_to({Area::at(1777, 2070), Area::at(1822, 2070)}, "Map31_1", 0, {}, 1, 1),
            exit_to({Area::at(1912, 1800)}, "Map32_1", 0, {}, 1, 1),
            exit_to({Area::at(3487, 2565)}, "Map33_1", 0, {{"iriguti", 0}}, 1),
            exit_to({Area::at(562, 900)}, "Map34_1", 0, {}, 1),
            exit_to({Area::at(3757, 2835)}, "Map10_1", 16, {{"area", 0}, {"area_map", 16}}, 2),
            exit_to({Area::row(-kNoLimit, 2362, 2655)}, "Map33_1", 9, {{"start_pos", 9}, {"iriguti", 1}}, 2),
        };
        return d;
    }();
    return d;
}

}  // namespace ril
