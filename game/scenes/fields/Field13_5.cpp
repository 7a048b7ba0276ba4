/*
 * Supplies the fixed data of a one-part map: where each entry number places the party, how the
 * view is shifted for it, and which tiles lead on. The definition is made on the first data() call
 * and then reused.
 */
#include "game/scenes/fields/Field13_5.hpp"

#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;

Field13_5cls*& f13_5 = Field13_5::live_record();

const PlaceDef& Field13_5::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field13_5", 420, "bgm_f1.mp3");
        d.talk_plates = false;
        // Character 1 leads at the build; from the first step every slot shows its stored character.
        d.build_leader_chara = 1;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
        d.choose_part = one_part("field13_5.tmx");
        d.spawns = {{1, {1642, 2700}}, {2, {2677, 2025}}, {3, {2137, 1620}}, {4, {2452, 1710}}};
        d.spawn_default = {-1, {1507, 1170}};
        // Entry 1 is held at y -2014, where 568 - 2700 would give -2132; the other entries are
        // (320, 568) minus their spawn.
        d.offsets = {{1, {-1322, -2014}}, {2, {-2357, -1457}}, {3, {-1817, -1052}}, {4, {-2132, -1142}}};
        d.offset_default = {-1187, -602};
        // Map107_1 gets iriguti 1 from here but 0 from Field13_4, which tells its two ways in
        // apart. The two exits to Map109_1 differ by entry number, 0 and 4.
        d.exits = {
            exit_to({Area::at(1507, 1215)}, "Map107_1", 11, {{"iriguti", 1}, {"start_pos", 11}}),
            exit_to({Area::at(1642, 2745)}, "Map108_1", 0, {}),
            exit_to({Area::at(2677, 1980)}, "Map109_1", 0, {}),
            exit_to({Area::at(2137, 1665)}, "Map109_1", 4, {{"start_pos", 4}}),
            exit_to({Area::at(2452, 1755)}, "Map110_1", 0, {}),
        };
        return d;
    }();
    return d;
}

}  // namespace ril
