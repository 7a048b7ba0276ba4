/*
 * Sets up the third world map once, adding nothing of its own between the world_map() base and the
 * content. talk_rules() gives the conversation settings apart from that definition, with the same
 * values as Field2.
 */
#include "game/places/world/Field3.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field3cls*& f3 = Field3::live_record();


const PlaceDef& Field3::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field3", 402, "bgm_f1.mp3");
        apply_content(d, content_of("Field3"));
        return d;
    }();
    return d;
}

TalkRules Field3::talk_rules() {
    TalkRules r;
    r.quotes = QuoteRule::WithoutOpenQuote;
    r.taps_read_animestop = false;
    return r;
}

}  // namespace ril
