/*
 * Sets up a world map once, without talk plates, with character 6 leading at the build and the
 * NoDlc party size, then applies the Field10_3 content over those settings.
 */
#include "game/places/world/Field10_3.hpp"

#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;

Field10_3cls*& f10_3 = Field10_3::live_record();

const PlaceDef& Field10_3::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field10_3", 411, "bgm_f9.mp3", SpellGate::Warp2);
        d.talk_plates = false;
        d.build_leader_chara = 6;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
        apply_content(d, content_of("Field10_3"));
        return d;
    }();
    return d;
}

}  // namespace ril
