/*
 * Describes a map made of two tile files, with the entry number deciding which one loads. data()
 * builds the description once, but the part is worked out by a stored function that takes the
 * entry number as its argument.
 */
#include "game/scenes/fields/Field13_4.hpp"

#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;

Field13_4cls*& f13_4 = Field13_4::live_record();

const PlaceDef& Field13_4::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field13_4", 419, "bgm_f1.mp3");
        d.talk_plates = false;
        // Character 1 leads at the build; from the first step every slot shows its stored character.
        d.build_leader_chara = 1;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
        // Entries 0 and 1 give part 1 and any other number gives part 2, so entry 4 yields {2, 1,
        // "field13_4_2.tmx"}. A new entry in the first part must be added to this test.
        d.choose_part = [](int start_no) {
            bool first = start_no == 0 || start_no == 1;
            return PartChoice{first ? 1 : 2, 1, first ? "field13_4_1.tmx" : "field13_4_2.tmx"};
        };
        d.spawns = {{1, {2722, 1665}}, {2, {2497, 1665}}, {3, {1327, 1620}}, {4, {1642, 1980}}};
        d.spawn_default = {-1, {2002, 315}};
        d.offsets = {{1, {-2402, -1097}}, {2, {-2177, -1097}}, {3, {-1007, -1052}}, {4, {-1322, -1412}}};
        // y is held at 0 here, because 568 - 315 = 253 would be positive.
        d.offset_default = {-1682, 0};
        // Two exits to Map105_1 share y 1665 and are told apart by x: 2632 to 2677 passes entry 0,
        // 2542 to 2587 passes entry 1.
        d.exits = {
            exit_to({Area::at(2047, 315)}, "Map104_1", 1, {{"start_pos", 1}}),
            exit_to({Area::row(2632, 2677, 1665)}, "Map105_1", 0, {}),
            exit_to({Area::row(2542, 2587, 1665)}, "Map105_1", 1, {{"start_pos", 1}}),
            exit_to({Area::at(1327, 1665)}, "Map106_1", 0, {}),
            exit_to({Area::at(1642, 2025)}, "Map107_1", 0, {{"iriguti", 0}}),
        };
        return d;
    }();
    return d;
}

}  // namespace ril
