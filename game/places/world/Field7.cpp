#include "game/places/world/Field7.hpp"

#include "game/scenes/place/ContentPlace.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

using namespace place;

namespace {

// The castle has asked for the pan over the lake.
bool pan_pending() { return get_int(stored::map43flg) == 2; }

// The pan: 19 steps north, 40 south, 20 north, then back into the castle.
constexpr int kNorth1 = 19, kSouth = 40, kNorth2 = 20;
constexpr int kPanSteps = kNorth1 + kSouth + kNorth2;
constexpr float kPanTick = 0.1f;
constexpr float kPanFade = 3.0f;

}  // namespace

void Field7::on_build() {
    // The pan shows the lake only.
    if (pan_pending())
        for (int s = 0; s < 4; ++s) party_visible(s, false);
    event_cnt = 0;
    auto_walk = 0;
}

bool Field7::story_triggers() {
    if (!pan_pending()) return false;
    set_int(stored::animestop, 1);
    set_int(stored::eventstop, 1);
    set_int(stored::map43flg, 0);
    flush();
    show(Overlay::Pad, false);
    show(Overlay::Menu, false);
    event_cnt = 0;
    auto_walk = 1;
    schedule(&Field7::eventupdate, kPanTick);
    return true;
}

void Field7::eventupdate(float) {
    if (auto_walk != 1) return;
    int c = event_cnt++;
    if (c < kPanSteps) {
        pc_pos[0].y += (c < kNorth1 || c >= kNorth1 + kSouth) ? kStep : -kStep;
        setPlayerPosition();
        return;
    }
    if (c == kPanSteps) {
        set_int(stored::map43flg, 3);
        set_int(stored::start_pos, 9);
        flush();
        leave_to("Map43_1", 9, kPanFade);
    }
}

RIL_PLACE_SHELL(Field7)

}  // namespace ril
