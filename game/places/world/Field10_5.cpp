#include "game/places/world/Field10_5.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;

Field10_5cls*& f10_5 = Field10_5::live_record();

namespace {
// At the chapter's opening the map is only a backdrop under a black cover.
bool opening_backdrop() { return get_int("story_flg") == 83; }
}  // namespace

const PlaceDef& Field10_5::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field10_5", 413, "", SpellGate::Warp2);
        d.talk_plates = false;
        d.fade_overlay = true;
        d.build_leader_chara = 6;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
        apply_content(d, content_of("Field10_5"));
        return d;
    }();
    return d;
}

void Field10_5::on_build() {
    if (!opening_backdrop()) return;
    party_visible(0, false);
    party_visible(1, false);
}

bool Field10_5::init() {
    if (!PlaceScene::init()) return false;
    if (engine::Sprite* cover = rec().overlay) {
        if (opening_backdrop()) {
            cover->set_position(2452, 1710);
            cover->set_opacity(255);
        } else {
            cover->set_position(787, 1125);
        }
    }
    return true;
}

}  // namespace ril
