/*
 * Describes a world map place whose two parts share one table of start points, views and exits.
 * The entry number decides which part is built, and the spawn and offset rows of that entry must
 * fit that part's tile map. Exits carry the part they belong to, because the two tile maps have
 * different doors.
 */
#include "game/scenes/fields/Field11.hpp"

#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;

Field11cls*& f11 = Field11::live_record();

const PlaceDef& Field11::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field11", 414, "bgm_f9.mp3", SpellGate::Warp2);
        d.talk_plates = false;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.choose_part = [](int start_no) {
            // Entries 2 to 5 build part 2; everything else, the default start included, builds
            // part 1.
            bool second = start_no >= 2 && start_no <= 5;
            return PartChoice{second ? 2 : 1, 1, second ? "field11_2.tmx" : "field11_1.tmx"};
        };
        d.spawns = {{1, {3262, 855}},  {2, {2857, 3150}}, {3, {3037, 1845}}, {4, {2002, 1980}},
                    {5, {1012, 4095}}, {6, {1417, 1935}}, {7, {877, 2070}},  {8, {2047, 2430}},
                    {9, {2812, 1395}}, {10, {3262, 2700}}};
        d.spawn_default = {-1, {2047, 900}};
        // Offsets are (320, 568) minus the spawn, except for entry 5: its y is -3364 where the
        // rule would give 568 - 4095 = -3527.
        d.offsets = {{1, {-2942, -287}},  {2, {-2537, -2582}}, {3, {-2717, -1277}}, {4, {-1682, -1412}},
                     {5, {-692, -3364}},  {6, {-1097, -1367}}, {7, {-557, -1502}},  {8, {-1727, -1862}},
                     {9, {-2492, -827}},  {10, {-2942, -2132}}};
        d.offset_default = {-1727, -332};
        // The last number is the part. Each exit lies 45 points from the spawn that leads back
        // beside it, so an arriving party does not stand on the exit: entry 2 starts at y 3150 and
        // its door is at y 3195.
        d.exits = {
            exit_to({Area::at(2857, 3195)}, "Map84_1", 5, {{"start_pos", 5}, {"iriguti", 1}}, 2),
            exit_to({Area::at(3037, 1890)}, "Map87_1", 0, {}, 2),
            exit_to({Area::row(1957, 2002, 2025)}, "Map82_1", 0, {}, 2),
            exit_to({Area::at(1012, 4140)}, "Map85_1", 0, {{"iriguti", 0}}, 2),
            exit_to({Area::at(3262, 2745)}, "Map10_1", 30, {{"area", 0}, {"area_map", 30}}, 1),
            exit_to({Area::at(2812, 1440)}, "Map83_1", 0, {}, 1),
            exit_to({Area::at(3307, 855)}, "Map84_1", 0, {{"iriguti", 0}}, 1),
            exit_to({Area::at(1417, 1890)}, "Map85_1", 5, {{"start_pos", 5}, {"iriguti", 1}}, 1),
            exit_to({Area::at(832, 2070)}, "Map86_1", 0, {{"iriguti", 0}}, 1),
            exit_to({Area::at(2047, 2475)}, "Map86_1", 5, {{"start_pos", 5}, {"iriguti", 1}}, 1),
            exit_to({Area::at(2047, 945)}, "Map81_1", 0, {}, 1),
        };
        return d;
    }();
    return d;
}

}  // namespace ril
