#include "game/places/world/Field13_5.hpp"

#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;

Field13_5cls*& f13_5 = Field13_5::live_record();

const PlaceDef& Field13_5::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field13_5", 420, "bgm_f1.mp3");
        d.talk_plates = false;
        // Character 1 leads at the build; from the first step every slot shows its stored character.
        d.build_leader_chara = 1;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
        apply_content(d, content_of("Field13_5"));
        return d;
    }();
    return d;
}

}  // namespace ril
