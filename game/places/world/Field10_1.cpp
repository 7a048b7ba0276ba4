#include "game/places/world/Field10_1.hpp"

#include "game/scenes/place/ContentPlace.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

namespace {

constexpr int kOpeningStage = 83;
constexpr double kLeadIn = 2.0;
constexpr double kPanSeconds = 8.0;
constexpr float kCastleFade = 2.0f;

bool at_stage(int s) { return get_int(stored::story_flg) == s; }

}  // namespace

Field10_1::Field10_1()
    : opening_({
          [this] {
              // The picture pans across the map.
              after(rec().overlay, engine::move_to(kPanSeconds, {340, 1395}), [this] { event_set(); });
          },
          [this] {
              set_int(stored::start_pos, 6);
              flush();
              leave_to("Map62_1", 6, kCastleFade);
          },
      }) {}

void Field10_1::on_build() {
    if (!at_stage(kOpeningStage)) return;
    party_visible(0, false);
    party_visible(1, false);
}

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
    if (at_stage(kOpeningStage)) {
        show(Overlay::Pad, false);
        show(Overlay::Menu, false);
        set_int(stored::animestop, 1);
        set_int(stored::eventstop, 1);
        flush();
        stop_walk_timer();
        event_cnt = 0;
        opening_.reset();
        after(rec().mes_label, engine::fade_out(kLeadIn), [this] { event_set(); });
        return true;
    }
    if (content_triggers(content::TriggerDef::Slot::BeforeShop)) return true;
    // The factory hid the menu with the pad; the tick brings both back.
    if (kaiwa_cnt == 0) show(Overlay::Menu, true);
    return false;
}

void Field10_1::event_set() {
    ++event_cnt;
    opening_.next();
}

RIL_PLACE_SHELL(Field10_1)

}  // namespace ril
