#include "game/places/world/Field10_2.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "game/scenes/place/talk/StoryLines.hpp"
#include "game/scenes/place/talk/Chain.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field10_2cls*& f10_2 = Field10_2::live_record();

namespace {

constexpr int kForestStage = 97;
constexpr int kVoiceScene = 135;
constexpr int kForestLines = 9;  // 8 spoken lines and the closing step
constexpr Pos kMazeArrival{3037, 2655};
constexpr Pos kMazeView{-2717, -2014};
constexpr double kLeadIn = 2.0;

}  // namespace

const PlaceDef& Field10_2::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field10_2", 410, "bgm_f9.mp3", SpellGate::Warp2);
        d.build_leader_chara = 6;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
        apply_content(d, content_of("Field10_2"));
        return d;
    }();
    return d;
}

TalkRules Field10_2::talk_rules() {
    TalkRules r;
    r.portraits = TalkRules::Portraits::FaceOnly;
    return r;
}

Field10_2::Field10_2() { conversations[1] = field10_2_forest_conversation(); }

bool Field10_2::story_triggers() {
    if (get_int("story_flg") != kForestStage) return false;
    set_int("eventstop", 1);
    flush();
    // The talk happens where the maze lets out, whichever door the map was entered by.
    stage_party({static_cast<float>(kMazeArrival.x), static_cast<float>(kMazeArrival.y)}, 2, kMazeView);
    kaiwa_cnt = 1;
    open_after_lead_in(1, kForestLines, kLeadIn);
    return true;
}

Conversation field10_2_forest_conversation() {
    Conversation c;
    c.lines = {
        first(voice_scene(kVoiceScene), say(zuzize(0), "ようやく森を抜けたか。", "We are out of the forest, finally.")),
        say(kaya(14), "もう、  \n迷いすぎよ！", "Honestly, we got lost\nway too often!"),
        say(kaya(1), "方向音痴なのね、  \n王子様は。", "You have no sense of\ndirection, Your Highness."),
        say(zuzize(0), "……地図が  \n古かったんだ。", "...The map\nwas old."),
        say(kaya(1), "はいはい。  \nそういうことにしておくわ。", "Sure, sure.\nLet's say it was the map."),
        say(zuzize(1), "森の番人が言っていた。  \n「南に町がある」と。",
            "The forest keeper told us:\n“There is a town to the south.”"),
        say(zuzize(1), "まずはそこで  \n休むとしよう。", "Let us rest\nthere first."),
        say(kaya(1), "賛成！  \n足がくたくただもの。", "Agreed!\nMy feet are killing me."),
        close_at_stage(98),
    };
    return c;
}

}  // namespace ril
