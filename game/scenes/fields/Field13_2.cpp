/*
 * Holds the fixed description of a one-part map, built on first use and shared by later callers.
 * The entry number that another map passes in selects a spawn and the view offset that goes with
 * it.
 */
#include "game/scenes/fields/Field13_2.hpp"

#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;

Field13_2cls*& f13_2 = Field13_2::live_record();

const PlaceDef& Field13_2::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field13_2", 417, "bgm_f1.mp3");
        d.talk_plates = false;
        // Character 1 leads at the build; from the first step every slot shows its stored character.
        d.build_leader_chara = 1;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
        d.choose_part = one_part("field13_2.tmx");
        d.spawns = {{1, {2812, 3060}}, {2, {1687, 1125}}, {3, {1282, 1845}}, {4, {3442, 2610}}};
        d.spawn_default = {-1, {2992, 1845}};
        // Entries 1 and 4 both stop at y -2014. Entry 4 would otherwise be 568 - 2610 = -2042; the
        // others follow (320, 568) minus the spawn.
        d.offsets = {{1, {-2492, -2014}}, {2, {-1367, -557}}, {3, {-962, -1277}}, {4, {-3122, -2014}}};
        d.offset_default = {-2672, -1277};
        // Entry 1 starts 90 away from its exit (3060 against 3150), while the other spawns are 45
        // from theirs. Where start_pos is written, it repeats the entry number passed to the
        // target map.
        d.exits = {
            exit_to({Area::row(2947, 2992, 1890)}, "Map99_1", 0, {}),
            exit_to({Area::at(2812, 3150)}, "Map98_1", 1, {{"start_pos", 1}}),
            exit_to({Area::at(1687, 1170)}, "Map100_1", 0, {}),
            exit_to({Area::row(1237, 1282, 1890)}, "Map101_1", 0, {}),
            exit_to({Area::row(3397, 3442, 2655)}, "Map35_1", 0, {}),
        };
        return d;
    }();
    return d;
}

}  // namespace ril
