#include "game/places/world/Field10_1.hpp"

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field10_1cls*& f10_1 = Field10_1::live_record();

namespace {

constexpr int kOpeningStage = 83;

bool at_stage(int s) { return get_int(stored::story_flg) == s; }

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
    if (content_triggers(content::TriggerDef::Slot::BeforeShop)) return true;
    // The factory hid the menu with the pad; the tick brings both back.
    if (kaiwa_cnt == 0) show(Overlay::Menu, true);
    return false;
}

}  // namespace ril
