/*
 * Sets up a world map once, without a spell gate argument or picture settings; it turns talk
 * plates off, takes the DlcLineup party size and then applies its content.
 */
#include "game/places/world/Field13_1.hpp"

#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;

Field13_1cls*& f13_1 = Field13_1::live_record();

const PlaceDef& Field13_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field13_1", 416, "bgm_f1.mp3");
        d.talk_plates = false;
        d.party_size = PartySize::DlcLineup;
        apply_content(d, content_of("Field13_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
