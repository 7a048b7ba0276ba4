/*
 * Takes the church-town preset, turns the talk plates off and applies the content after that;
 * later data() calls reuse the result.
 */
#include "game/places/homeland/Map3_1.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map3_1cls*& m3_1 = Map3_1::live_record();

const PlaceDef& Map3_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = church_town("Map3_1", 6, Pos{787, 1120});
        d.talk_plates = false;
        apply_content(d, content_of("Map3_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
