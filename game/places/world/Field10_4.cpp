/*
 * Sets up a world map once with the same leader, picture and party-size settings as Field10_2,
 * then applies its own content. talk_rules() supplies the conversation settings apart from that
 * definition.
 */
#include "game/places/world/Field10_4.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field10_4cls*& f10_4 = Field10_4::live_record();

const PlaceDef& Field10_4::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field10_4", 412, "bgm_f9.mp3", SpellGate::Warp2);
        d.build_leader_chara = 6;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
        apply_content(d, content_of("Field10_4"));
        return d;
    }();
    return d;
}

TalkRules Field10_4::talk_rules() {
    TalkRules r;
    r.portraits = TalkRules::Portraits::FaceOnly;
    // Added to the face-only portraits; Field10_2 leaves its quote rule at the default.
    r.quotes = QuoteRule::WithoutOpenQuote;
    return r;
}

}  // namespace ril
