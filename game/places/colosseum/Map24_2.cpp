#include "game/places/colosseum/Map24_2.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Map24_2cls*& m24_2 = Map24_2::live_record();

const PlaceDef& Map24_2::data() {
    static const PlaceDef d = [] {
        PlaceDef d = town("Map24_2", 42);
        d.step_pictures = Pictures::SlotKeys;
        apply_content(d, content_of("Map24_2"));
        return d;
    }();
    return d;
}

TalkRules Map24_2::talk_rules() {
    TalkRules r;
    r.quotes = QuoteRule::WithoutOpenQuote;
    return r;
}
Map24_2::Map24_2() {
    // The first build after registration: the competitors' area, match 1 next.
    register_hook("enter", [] {
        if (get_int("story_flg") == 37 && get_int("map24flg") == 1) set_int("map24flg", 2);
    });
}

bool Map24_2::init() {
    if (!TalkScene::init()) return false;
    if (rec().overlay) rec().overlay->set_position(787, 1125);
    return true;
}

}  // namespace ril
