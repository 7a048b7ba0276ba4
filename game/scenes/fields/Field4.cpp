/*
 * Defines a world map together with a story talk and a title card that leads into another scene.
 * story_triggers() picks between them by the saved stage. The title card is a chain: each fade
 * calls event_set() when it ends, which runs the next step in card_, and the last step saves its
 * flags and opens Map28_1. The caption that those steps fade is created in init(), so init() must
 * have succeeded before the card starts.
 */
#include "game/scenes/fields/Field4.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field4cls*& f4 = Field4::live_record();

namespace {
constexpr int kCrack = 1, kCrackMax = 34;
constexpr int kTitleCard = 2, kTitleCardMax = 2;
constexpr double kLeadIn = 2.0;
constexpr double kCardFade = 2.0;
constexpr float kTempleFade = 1.0f;
constexpr int kCardZ = 7;

// The two stages whose scenes bring their own music.
bool silent_stage() { return story_flg() == 43 || story_flg() == 47; }
}  // namespace

const PlaceDef& Field4::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field4", 403, "");
        d.battle_keeps_part = false;
        // title_card() positions and fades rec().overlay, so this map asks for that layer.
        d.fade_overlay = true;
        // The stage is read inside this function and not while the static is built, because the
        // builder runs once and would fix the music for good. Stages 43 and 47 get "0", any other
        // stage "bgm_f1.mp3".
        d.choose_part = [](int) {
            PartChoice c = snow_part(1, "field4");
            c.music = silent_stage() ? "0" : "bgm_f1.mp3";
            return c;
        };
        d.spawns = {{2, {1327, 3330}}, {3, {2182, 2565}}, {4, {3937, 2295}},
                    {5, {2452, 945}},  {10, {2587, 405}}, {11, {2497, 4005}}};
        d.spawn_default = {-1, {2722, 1350}};
        d.offsets = {{2, {-1007, -2762}}, {3, {-1862, -1997}}, {4, {-3617, -1727}},
                     {5, {-2132, -377}},  {10, {-2267, 0}},    {11, {-2177, -3364}}};
        d.offset_default = {-2402, -782};
        const int normal = 1;
        // Two exits share the tile (3937, 2340). The conditional one, which also sets map28flg2 to
        // 0 at stage 48, stands ahead of the plain one; in the reverse order a search from the top
        // would stop at the plain exit and leave the flag alone.
        d.exits = {
            exit_to({Area::at(2587, 450)}, "Map10_1", 10, {{"area", 0}, {"area_map", 10}}),
            exit_to({Area::at(2497, 4050)}, "Map10_1", 12, {{"area", 0}, {"area_map", 12}}),
            exit_to({Area::at(2722, 1395), Area::at(2767, 1395)}, "Map25_1", 0, {}, 0, normal),
            exit_to({Area::at(1327, 3375)}, "Map26_1", 0),
            exit_to({Area::at(2182, 2610)}, "Map27_1", 0, {}, 0, normal),
            when(exit_to({Area::at(3937, 2340)}, "Map28_1", 0, {{"map28flg2", 0}}, 0, normal),
                 [] { return story_flg() == 48; }),
            exit_to({Area::at(3937, 2340)}, "Map28_1", 0, {}, 0, normal),
            exit_to({Area::at(2407, 990), Area::at(2452, 990)}, "Map29_1", 0, {}, 0, normal),
        };
        return d;
    }();
    return d;
}

TalkRules Field4::talk_rules() {
    TalkRules r;
    r.quotes = QuoteRule::WithoutOpenQuote;
    return r;
}

// The steps capture this and look up rec().caption only when they run, since the caption does not
// exist yet during construction. Each of the first two steps ends in a fade that calls event_set()
// again, which is what moves the chain on.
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
              // Both values are flushed before the scene changes, so the new scene can find them
              // stored.
              set_int("map28flg", 1);
              set_int("start_pos", 1);
              flush();
              open_scene("Map28_1", 1, kTempleFade);
          },
      }) {
    conversations[kCrack] = field4_crack();
    conversations[kTitleCard] = field4_title_card();
}

// The base class sets up first, and a failure there ends init() before anything is added. The
// caption starts at opacity 0 and stays unseen until the first card step fades it in.
bool Field4::init() {
    if (!TalkScene::init()) return false;
    Field4cls& r = rec();
    const char* name = english() ? "Hinata Fudo Temple" : "サニープレイス";
    r.caption = engine::Label::create(name, "Verdana-Bold", static_cast<float>(get_int("msize")), {700, 200});
    r.caption->set_anchor({0, 0});
    r.caption->set_color({255, 255, 255, 255});
    r.caption->set_opacity(0);
    add_child(r.caption, kCardZ);
    return true;
}

// Stage 43 opens a talk after the lead-in and stage 47 runs the title card; any other stage
// returns false with nothing changed.
bool Field4::story_triggers() {
    int stage = story_flg();
    if (stage == 43) {
        set_int("eventstop", 1);
        flush();
        setViewPointCenter();
        open_after_lead_in(kCrack, kCrackMax, kLeadIn);
        return true;
    }
    if (stage == 47) {
        title_card();
        return true;
    }
    return false;
}

void Field4::title_card() {
    stop_walk_timer();
    set_int("eventstop", 1);
    set_int("animestop", 1);
    flush();
    show(Overlay::Pad, false);
    show(Overlay::Menu, false);
    Field4cls& r = rec();
    Point at = pc_pos[0];
    r.overlay->set_position(at.x, at.y);
    // The caption is placed relative to the first character, so it appears near the party wherever
    // that stands: from (3937, 2295) it goes to (3837, 2095).
    r.caption->set_position(at.x - 100, at.y - 200);
    setViewPointCenter();
    event_cnt = 0;
    // The chain goes back to its start before the overlay fade is launched, because the end of
    // that fade calls event_set() and must get the first step.
    card_.reset();
    after(r.overlay, engine::fade_in(kCardFade), [this] { event_set(); });
    talk.start(kTitleCard, kTitleCardMax);
}

// Runs one card step and copies the count into event_cnt. In the title card the first call brings
// the caption in, the second fades it out and the third opens Map28_1.
void Field4::event_set() {
    card_.next();
    event_cnt = card_.count();
}


// Crack shows in the look he has on this map.
std::string Field4::portrait_picture(int pc) const {
    return pc == 3 ? "pc3_event2.png" : TalkScene::portrait_picture(pc);
}
// Character 3's faces are looked up under number 10, so (3, 2) asks the base class for (10, 2);
// other characters keep their own number.
std::string Field4::face_picture(int pc, int face) const {
    return TalkScene::face_picture(pc == 3 ? 10 : pc, face);
}

}  // namespace ril
