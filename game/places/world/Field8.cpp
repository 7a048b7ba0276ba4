#include "game/places/world/Field8.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "game/scenes/place/talk/StoryLines.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field8cls*& f8 = Field8::live_record();

namespace {

constexpr int kVoiceScene = 203;
constexpr int kShrineLines = 16;  // 15 spoken lines and the closing step

}  // namespace

const PlaceDef& Field8::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field8", 407, "bgm_f1.mp3");
        apply_content(d, content_of("Field8"));
        return d;
    }();
    return d;
}

TalkRules Field8::talk_rules() {
    TalkRules r;
    r.portraits = TalkRules::Portraits::FaceOnly;
    return r;
}

Field8::Field8() { conversations[1] = field8_shrine_conversation(); }

bool Field8::story_triggers() {
    static const Pos spots[] = {{1597, 2745}, {1642, 2745}, {1552, 2790}, {1687, 2790}};
    bool on_spot = false;
    for (const Pos& p : spots) on_spot |= pc_x == p.x && pc_y == p.y;
    if (!on_spot || get_int("map111flg") != 0 || get_int("story_flg") != 128) return false;
    set_int("eventstop", 1);
    flush();
    talk.start(1, kShrineLines);
    return true;
}

Conversation field8_shrine_conversation() {
    Conversation c;
    c.lines = {
        first(voice_scene(kVoiceScene), say(dyze(18), "入れない…か。", "It's closed...how do we get in?")),
        say(lou(8), "扉が固く閉ざされています。  \n聖なる力で封じられているようです。",
            "The door is shut tight.\nA holy power seals it."),
        say(sid(13), "ここまで来て…！", "After coming all this way...!"),
        say(crack(10), "ぶっ壊すってのはどうだ？", "How about we just smash it?"),
        say(crack(10), "…冗談だよ。  \nそんな顔すんなって。", "...I'm kidding.\nDon't look at me like that."),
        say(sid(3), "待て、扉に何か  \n刻まれているぞ。", "Wait, something is carved\ninto the door."),
        say(sid(3), "「聖なる祈りをもって  \nこの扉は開かれん」…。", "“With a holy prayer\nthis door shall open”..."),
        say(sid(3), "聖なる祈り…？", "A holy prayer...?"),
        say(sid(12), "ルーシェ、頼めるか？", "Loussier, can you do it?"),
        say(lou(12), "やってみます。  \n…光よ、どうか道を。", "I will try.\n...Light, please show us the way."),
        say(sid(12), "扉の封印が…  \n消えていく。", "The seal on the door...\nis fading."),
        say(sid(12), "これで中に入れるな。", "Now we can get in."),
        say(dyze(18), "この先に  \nソルヴィーテが…。", "Solvite is somewhere\nbeyond this door..."),
        say(sid(12), "ああ。  \n準備ができたら行こう。", "Yes.\nLet's go once we're ready."),
        say(sid(12), "これが最後の戦いだ。", "This will be the final battle."),
        close_setting("map111flg", 1),
    };
    return c;
}

}  // namespace ril
