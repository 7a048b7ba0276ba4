#include "game/places/greatshrine/Map15_1.hpp"

#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/Town.hpp"

namespace ril {

using namespace place;

Map15_1cls*& m15_1 = Map15_1::live_record();

const PlaceDef& Map15_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = dungeon("Map15_1", 25, "Field2", 5);
        // The woods record "lastmap" on every build, after a battle too; a battle here leaves
        // "start_pos" as it is.
        d.view_init_always = true;
        d.battle_keeps_part = false;
        apply_content(d, content_of("Map15_1"));
        return d;
    }();
    return d;
}

}  // namespace ril
