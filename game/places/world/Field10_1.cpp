#include "game/places/world/Field10_1.hpp"

#include "game/scenes/place/ContentPlace.hpp"

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

namespace {

constexpr int kOpeningStage = 83;

bool at_stage(int s) { return get_int(stored::story_flg) == s; }

}  // namespace

bool Field10_1::init() {
    if (!TalkScene::init()) return false;
    place::PlaceRecord& r = rec();
    r.overlay = engine::Sprite::create("robika_opning.jpg");
    r.overlay->set_position(1700, 1330);
    if (!at_stage(kOpeningStage)) r.overlay->set_opacity(0);
    add_child(r.overlay, 6);
    nodes.overlay = r.overlay;
    return true;
}

bool Field10_1::story_triggers() {
    if (content_triggers(content::TriggerDef::Slot::BeforeShop)) return true;
    // The factory hid the menu with the pad; the tick brings both back.
    if (kaiwa_cnt == 0) show(Overlay::Menu, true);
    return false;
}

RIL_PLACE_SHELL(Field10_1)

}  // namespace ril
