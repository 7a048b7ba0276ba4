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
        d.overlay_at = Pos{787, 1125};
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

}  // namespace ril
