#include "game/places/world/Field9.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "game/scenes/place/talk/StoryLines.hpp"
#include "game/scenes/place/talk/Chain.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field9cls*& f9 = Field9::live_record();

namespace {

constexpr int kVoiceScene = 202;
constexpr int kFrozenLines = 21;  // 20 spoken lines and the closing step
constexpr Pos kTownDoor{2047, 900};
constexpr Pos kTownView{-1727, -332};
constexpr double kLeadIn = 2.0;

bool frozen_talk_pending() { return get_int("story_flg") == 128 && get_int("map61flg2") == 3; }

}  // namespace

const PlaceDef& Field9::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field9", 408, "");
        d.choose_part = [](int start_no) {
            bool second = start_no >= 2 && start_no <= 5;
            PartChoice c = second ? snow_part(2, "field9_2") : snow_part(1, "field9_1");
            c.music = frozen_talk_pending() ? "bgm_e13.mp3" : "bgm_f1.mp3";
            return c;
        };
        apply_content(d, content_of("Field9"));
        return d;
    }();
    return d;
}

TalkRules Field9::talk_rules() {
    TalkRules r;
    r.portraits = TalkRules::Portraits::FaceOnly;
    return r;
}

Field9::Field9() { conversations[1] = field9_frozen_conversation(); }

bool Field9::story_triggers() {
    if (!frozen_talk_pending()) return false;
    set_int("eventstop", 1);
    flush();
    // The talk happens at the town's door, wherever the map was entered.
    set_position(static_cast<float>(kTownView.x), static_cast<float>(kTownView.y));
    pc_x = kTownDoor.x;
    pc_y = kTownDoor.y;
    Point door{static_cast<float>(kTownDoor.x), static_cast<float>(kTownDoor.y)};
    pc_pos[0] = door;
    for (int s = 0; s < 4; ++s) party_place(s, door);
    setPlayerPosition();
    kaiwa_cnt = 1;
    open_after_lead_in(1, kFrozenLines, kLeadIn);
    return true;
}

Conversation field9_frozen_conversation() {
    Conversation c;
    c.lines = {
        first(voice_scene(kVoiceScene), say(lou(6), "これは…。", "What...is this.")),
        say(crack(7), "おい、嘘だろ…  \n一面、氷の世界じゃねえか。", "No way...\nThe whole world is ice."),
        say(sid(6), "町に入る前は  \nこんなじゃなかった…！", "It wasn't like this before\nwe went into the town...!"),
        say(dyze(15), "凍っている…  \n空も、大地も。", "Frozen...\nThe sky, the land, everything."),
        say(dyze(15), "ソルヴィーテの力か…。", "Is this Solvite's power...?"),
        say(lou(14), "ひどい…  \n人々はどうなってしまったの？", "How cruel...\nWhat has become of the people?"),
        say(lou(14), "あの凍った王国と  \n同じ…。", "Just like that\nfrozen kingdom..."),
        say(sid(11), "くそっ！  \n間に合わなかったのか！", "Damn it!\nWere we too late?"),
        say(dyze(14), "まだだ。  \n氷を溶かす方法はあるはずだ。", "Not yet.\nThere must be a way to melt the ice."),
        say(crack(10), "そうだな。  \nへこんでても始まらねえ。", "Right.\nMoping won't get us anywhere."),
        say(crack(10), "ソルヴィーテを倒せば  \n元に戻るんだろ？", "If we beat Solvite,\nit all goes back to normal, right?"),
        say(lou(22), "きっと…  \nそう信じましょう。", "Surely...\nLet's believe that."),
        say(dyze(14), "だが、  \nどこへ向かえばいい？", "But where\nshould we go?", music("0")),
        say(sid(15), "東へ戻ろう。  \nきっと手がかりがある。", "Let's head back east.\nThere must be a clue there.",
            music("bgm_f1.mp3")),
        say(lou(14), "ええ。  \n行きましょう。", "Yes.\nLet's go."),
        say(sid(16), "みんな、  \n寒さに気をつけろよ。", "Everyone,\nwatch out for the cold."),
        say(crack(14), "へっ、寒いのは  \n苦手なんだよな。", "Heh, I'm no good\nwith the cold."),
        say(crack(14), "ま、歩いてりゃ  \n温まるか。", "Well, walking will\nwarm me up."),
        say(dyze(9), "油断するな。  \n魔物も強くなっているはずだ。", "Stay alert.\nThe monsters will be stronger too."),
        say(lou(8), "はい。  \n気を引き締めていきましょう。", "Yes.\nLet's keep our guard up."),
        close_setting("map61flg2", 4),
    };
    return c;
}

}  // namespace ril
