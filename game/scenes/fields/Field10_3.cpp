/*
 * Describes one world map place as data: a single tile map, its start points and views by entry
 * number, and the exits to its neighbours. The definition starts from world_map's common values
 * and then overrides what differs here.
 */
#include "game/scenes/fields/Field10_3.hpp"

#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;

Field10_3cls*& f10_3 = Field10_3::live_record();

const PlaceDef& Field10_3::data() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field10_3", 411, "bgm_f9.mp3", SpellGate::Warp2);
        d.talk_plates = false;
        d.choose_part = one_part("field10_3.tmx");
        d.build_leader_chara = 6;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
        d.spawns = {{1, {3217, 720}}, {2, {2182, 1800}}, {3, {1417, 2115}}};
        d.spawn_default = {-1, {3262, 2520}};
        // Each offset is (320, 568) minus the spawn of the same entry: for entry 1, 320 - 3217 =
        // -2897 and 568 - 720 = -152. Move a spawn and its offset has to follow.
        d.offsets = {{1, {-2897, -152}}, {2, {-1862, -1232}}, {3, {-1097, -1547}}};
        d.offset_default = {-2942, -1952};
        d.exits = {
            exit_to({Area::at(3262, 2475)}, "Map71_1", 1, {{"start_pos", 1}}),
            exit_to({Area::at(3217, 765)}, "Map73_1", 0),
            exit_to({Area::row(2137, 2182, 1845)}, "Map72_1", 0),
            exit_to({Area::at(1372, 2115)}, "Map74_1", 0, {{"iriguti", 0}}),
        };
        return d;
    }();
    return d;
}

}  // namespace ril
