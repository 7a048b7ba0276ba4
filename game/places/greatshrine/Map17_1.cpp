#include "game/places/greatshrine/Map17_1.hpp"

#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Map17_1cls*& m17_1 = Map17_1::live_record();

const PlaceDef& Map17_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = dungeon("Map17_1", 27, "Field2", 7);
        apply_content(d, content_of("Map17_1"));
        return d;
    }();
    return d;
}

// Portraits stand on the plain window in this cave.
TalkRules Map17_1::talk_rules() {
    TalkRules r;
    r.portraits = TalkRules::Portraits::PlainWindow;
    return r;
}

}  // namespace ril
