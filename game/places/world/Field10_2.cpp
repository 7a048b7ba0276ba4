/*
 * Sets up a world map once, applying its content after the settings made here. talk_rules()
 * separately asks for face-only portraits and keeps the other TalkRules defaults.
 */
#include "game/places/world/Field10_2.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field10_2cls*& f10_2 = Field10_2::live_record();

const PlaceDef& Field10_2::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field10_2", 410, "bgm_f9.mp3", SpellGate::Warp2);
        d.build_leader_chara = 6;
        // One rule serves both the build and the steps, so the two stay in agreement.
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
        apply_content(d, content_of("Field10_2"));
        return d;
    }();
    return d;
}

TalkRules Field10_2::talk_rules() {
    TalkRules r;
    r.portraits = TalkRules::Portraits::FaceOnly;
    return r;
}

}  // namespace ril
