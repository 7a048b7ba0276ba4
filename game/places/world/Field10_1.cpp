#include "game/places/world/Field10_1.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field10_1cls*& f10_1 = Field10_1::live_record();

namespace {

constexpr int kOpeningStage = 83;
constexpr double kLeadIn = 2.0;
constexpr double kPanSeconds = 8.0;
constexpr float kCastleFade = 2.0f;

bool at_stage(int s) { return get_int("story_flg") == s; }

}  // namespace

const PlaceDef& Field10_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field10_1", 409, "", SpellGate::Warp2);
        // The prince leads at the build; from the first step every slot shows its stored character.
        d.build_leader_chara = 6;
        // Shown again by the first walk tick that starts no talk.
        d.pad_hidden_at_start = true;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
        apply_content(d, content_of("Field10_1"));
        return d;
    }();
    return d;
}

TalkRules Field10_1::talk_rules() {
    TalkRules r;
    r.portraits = TalkRules::Portraits::FaceOnly;
    return r;
}

Field10_1::Field10_1()
    : opening_({
          [this] {
              // The picture pans across the map.
              after(rec().overlay, engine::move_to(kPanSeconds, {340, 1395}), [this] { event_set(); });
          },
          [this] {
              set_int("start_pos", 6);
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
    Field10_1cls& r = rec();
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
        set_int("animestop", 1);
        set_int("eventstop", 1);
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

}  // namespace ril
