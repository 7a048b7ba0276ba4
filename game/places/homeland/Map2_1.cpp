/*
 * Runs the castle's people tick under one schedule key, so that switching the timer off removes
 * exactly what switching it on added.
 */
#include "game/places/homeland/Map2_1.hpp"

#include "game/scenes/place/ContentPlace.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/GoldLayer.hpp"

namespace ril {

using namespace place;

namespace {
constexpr int kThrone = 2;
constexpr const char* kPeopleTick = "figures";
}  // namespace

std::vector<std::string> Map2_1::hook_names() {
    return {"gather_party"};
}

Map2_1::Map2_1() {
    register_hook("gather_party", [this] { gather_party(); });
}

void Map2_1::start_figure_timer(bool on) {
    if (on)
        schedule(kPeopleTick, [this](float dt) { npcmoveupdate(dt); }, ril::npcmove());
    else
        unschedule(kPeopleTick);
}

void Map2_1::npcmoveupdate(float) {
    step_figures();
    // Outside part 2 the tick ends after the figures' step; the hero's direction and texture stay
    // as they were.
    if (part != kThrone) return;
    pc_dir = common.moveReturn2(pc_dir);
    rec().pc_sprite1->set_texture(party_picture(1, pc_dir, false));
}

RIL_PLACE_SHELL(Map2_1)

}  // namespace ril
