#include "game/places/world/Field10_4.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "game/scenes/place/talk/StoryLines.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field10_4cls*& f10_4 = Field10_4::live_record();

namespace {

constexpr int kMudStage = 102;
constexpr int kMudFrom = 1530;  // the talk starts once the leader stands this far north
constexpr int kVoiceScene = 146;
constexpr int kMudLines = 5;  // 4 spoken lines and the closing step

}  // namespace

const PlaceDef& Field10_4::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field10_4", 412, "bgm_f9.mp3", SpellGate::Warp2);
        d.build_leader_chara = 6;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
        // The same doors on both tile maps.
        apply_content(d, content_of("Field10_4"));
        return d;
    }();
    return d;
}

TalkRules Field10_4::talk_rules() {
    TalkRules r;
    r.portraits = TalkRules::Portraits::FaceOnly;
    r.quotes = QuoteRule::WithoutOpenQuote;
    return r;
}

Field10_4::Field10_4() { conversations[1] = field10_4_mud_conversation(); }

bool Field10_4::story_triggers() {
    if (get_int("story_flg") != kMudStage || pc_y < kMudFrom) return false;
    set_int("eventstop", 1);
    flush();
    talk.start(1, kMudLines);
    return true;
}

Conversation field10_4_mud_conversation() {
    Conversation c;
    c.lines = {
        first(voice_scene(kVoiceScene), say(zuzize(9), "黒い土があれほど近くまで…。", "The dark mud is so close to\nthe town...!")),
        say(kaya(4), "急がないと、  \n町が呑みこまれてしまうわ！", "We must hurry, or the town\nwill be swallowed up!"),
        say(zuzize(10), "ああ。  \nまずは町の様子を確かめよう。", "Yes.\nFirst let's see how the town is."),
        say(kaya(12), "ええ、  \n行きましょう！", "Right,\nlet's go!"),
        close_at_stage(103),
    };
    return c;
}

}  // namespace ril
