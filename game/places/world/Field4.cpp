#include "game/places/world/Field4.hpp"

#include "game/scenes/place/ContentPlace.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field4cls*& f4 = Field4::live_record();

namespace {
constexpr int kTitleCard = 2;
constexpr double kCardFade = 2.0;
constexpr float kTempleFade = 1.0f;
constexpr int kCardZ = 7;
}  // namespace

Field4::Field4()
    : card_({
          [this] {
              show(Overlay::Pad, false);
              show(Overlay::Menu, false);
              engine::Label* caption = rec().caption;
              caption->set_visible(true);
              after(caption, engine::fade_in(kCardFade), [this] { event_set(); });
          },
          [this] { after(rec().caption, engine::fade_out(kCardFade), [this] { event_set(); }); },
          [this] {
              set_int(stored::map28flg, 1);
              set_int(stored::start_pos, 1);
              flush();
              open_scene("Map28_1", 1, kTempleFade);
          },
      }) {
    register_hook("title_card", [this] { title_card(); });
}

bool Field4::init() {
    if (!TalkScene::init()) return false;
    Field4cls& r = rec();
    r.caption = engine::Label::create(content()->text("temple", english()), "Verdana-Bold", static_cast<float>(get_int(stored::msize)), {700, 200});
    r.caption->set_anchor({0, 0});
    r.caption->set_color({255, 255, 255, 255});
    r.caption->set_opacity(0);
    add_child(r.caption, kCardZ);
    return true;
}

void Field4::title_card() {
    stop_walk_timer();
    set_int(stored::eventstop, 1);
    set_int(stored::animestop, 1);
    flush();
    show(Overlay::Pad, false);
    show(Overlay::Menu, false);
    Field4cls& r = rec();
    Point at = pc_pos[0];
    r.overlay->set_position(at.x, at.y);
    r.caption->set_position(at.x - 100, at.y - 200);
    setViewPointCenter();
    event_cnt = 0;
    card_.reset();
    after(r.overlay, engine::fade_in(kCardFade), [this] { event_set(); });
    open_talk("title_card", kTitleCard, -1);
}

void Field4::event_set() {
    card_.next();
    event_cnt = card_.count();
}

// Crack shows in the look he has on this map.

RIL_PLACE_SHELL(Field4)

}  // namespace ril
