#include "game/places/world/Field10_5.hpp"

#include "game/scenes/place/ContentPlace.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

using namespace place;

namespace {
// At the chapter's opening the map is only a backdrop under a black cover.
bool opening_backdrop() { return get_int(stored::story_flg) == 83; }
}  // namespace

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

RIL_PLACE_SHELL(Field10_5)

}  // namespace ril
