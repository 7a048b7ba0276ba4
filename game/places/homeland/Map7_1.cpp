/*
 * Defines a dungeon whose escape leads to entry 7 of Field1; music and fade overlay are set before
 * the content, which is applied last.
 */
#include "game/places/homeland/Map7_1.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map7_1cls*& m7_1 = Map7_1::live_record();

const PlaceDef& Map7_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = dungeon("Map7_1", 13, "Field1", 7);
        d.music = "bgm_d1.mp3";
        d.fade_overlay = true;  // the crest's fanfare waits on it
        apply_content(d, content_of("Map7_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
