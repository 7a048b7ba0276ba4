#include "game/places/urawa/Map31_1.hpp"

#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map31_1cls*& m31_1 = Map31_1::live_record();

const PlaceDef& Map31_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = church_town("Map31_1", 78, Pos{787, 1125});
        // Leaving the town keeps the 0 the build left in "start_pos".
        d.exit_writes_start_pos = false;
        apply_content(d, content_of("Map31_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
