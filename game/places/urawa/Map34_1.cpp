#include "game/places/urawa/Map34_1.hpp"

#include "game/places/urawa/Depths.hpp"

namespace ril {

using namespace place;

Map34_1cls*& m34_1 = Map34_1::live_record();

const PlaceDef& Map34_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = depths("Map34_1", 86, 7);
        d.fade_overlay = true;  // the herb's jingle waits on the cover
        apply_content(d, content_of("Map34_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
