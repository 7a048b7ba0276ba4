#include "game/places/world/Field10_1.hpp"

#include "game/scenes/place/ContentPlace.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

bool Field10_1::story_triggers() {
    if (content_triggers(content::TriggerDef::Slot::BeforeShop)) return true;
    // The factory hid the menu with the pad; the tick brings both back.
    if (kaiwa_cnt == 0) show(Overlay::Menu, true);
    return false;
}

RIL_PLACE_SHELL(Field10_1)

}  // namespace ril
