/*
 * Uses the same settings as Field11 with its own name, number and content: a world_map() base, no
 * talk plates, SlotKeys pictures, and the content applied last.
 */
#include "game/places/world/Field12.hpp"

#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;

Field12cls*& f12 = Field12::live_record();

const PlaceDef& Field12::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field12", 415, "bgm_f9.mp3", SpellGate::Warp2);
        d.talk_plates = false;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        apply_content(d, content_of("Field12"));
        return d;
    }();
    return d;
}

}  // namespace ril
