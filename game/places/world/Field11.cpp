/*
 * Sets up a world map once, without talk plates and with SlotKeys pictures at the build and on
 * steps; leader and party size are left to world_map() and the content.
 */
#include "game/places/world/Field11.hpp"

#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;

Field11cls*& f11 = Field11::live_record();

const PlaceDef& Field11::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field11", 414, "bgm_f9.mp3", SpellGate::Warp2);
        d.talk_plates = false;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        apply_content(d, content_of("Field11"));
        return d;
    }();
    return d;
}

}  // namespace ril
