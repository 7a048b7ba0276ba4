#include "game/places/homeland/Map9_1.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map9_1cls*& m9_1 = Map9_1::live_record();

namespace {
constexpr int kAltarRoom = 3;
constexpr int kEscortStage = 3;
}  // namespace

const PlaceDef& Map9_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = dungeon("Map9_1", 16, "Field1", 9);
        d.fade_overlay = true;
        apply_content(d, content_of("Map9_1"));
        return d;
    }();
    return d;
}

bool Map9_1::encounter_allowed() const { return !(part == kAltarRoom && get_int("story_flg") == kEscortStage); }

}  // namespace ril
