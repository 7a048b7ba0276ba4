/*
 * Sets up the second world map once from world_map() and its content, while talk_rules() gives the
 * conversation settings separately.
 */
#include "game/places/world/Field2.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field2cls*& f2 = Field2::live_record();


const PlaceDef& Field2::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field2", 401, "bgm_f1.mp3");
        // The battle's return finds "start_pos" as the build left it.
        d.battle_keeps_part = false;
        apply_content(d, content_of("Field2"));
        return d;
    }();
    return d;
}

TalkRules Field2::talk_rules() {
    TalkRules r;
    r.quotes = QuoteRule::WithoutOpenQuote;
    // Together with the quote rule this matches Field3::talk_rules(); the remaining TalkRules
    // members keep their defaults.
    r.taps_read_animestop = false;
    return r;
}

}  // namespace ril
