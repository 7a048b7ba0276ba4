// The story conversations of the third world map.
#include "game/core/Keys.hpp"
#include "game/places/world/Field3.hpp"
#include "game/scenes/place/talk/StoryLines.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

// voice_scene(46) is tied to the first spoken line, so a new opening line has to take over the
// first() wrapper. close_at_stage(26) ends the talk and has to stay the last entry.
Conversation field3_arrival() {
    Conversation c;
    c.lines = {
        first(voice_scene(46), say(lou(1), "ねえシド。", "Umm, Sid.")),
        say(sid(0), "どうした？ルーシェ。", "What is it, Loussier?"),
        say(lou(1), "この国のお城の町では、  \nもうすぐ大きなお祭りがあるんだって。",
            "They say there's going to be\na big festival in the castle town."),
        say(sid(0), "祭りか。  \n話を聞いて回るにはちょうどいいな。", "A festival, huh.\nA good chance to ask around."),
        say(lou(2), "やった！  \nおいしいもの、いっぱいあるかな？", "Yay!\nI wonder if there'll be\nlots of good food?"),
        say(lou(3), "あっ…もちろん、  \n旅のことも忘れてないからね！", "Oh... Of course,\nI haven't forgotten our journey!"),
        close_at_stage(26),
    };
    return c;
}

// Built like field3_arrival() but with its own pair of numbers: voice scene 49 and closing stage
// 29, against 46 and 26 there. A copied conversation needs both changed.
Conversation field3_stolen_box() {
    Conversation c;
    c.lines = {
        first(voice_scene(49), say(lou(10), "ねえ、シドはどう思う？", "Um, Sid what do you think?")),
        say(sid(21), "盗まれた箱のことか？", "About the stolen box?"),
        say(sid(21), "城の宝物庫から持ち出すなんて、  \nただの泥棒じゃないだろうな。",
            "Taking it right out of the\ncastle's treasury...\nThat's no ordinary thief."),
        say(lou(24), "あの箱には、とても大切なものが  \n入っているって言ってたよね。",
            "They said something very important\nwas inside that box, right?"),
        say(sid(3), "ああ。  \n放っておくわけにはいかない。", "Yeah.\nWe can't just leave it be."),
        say(sid(12), "犯人はまだ、  \nこのあたりに潜んでいるはずだ。", "The culprit must still be\nhiding somewhere around here."),
        say(lou(8), "暗い洞窟とかだったら、  \nちょっと苦手なんだけどな…。",
            "If it's somewhere like a dark cave,\nI'm not very good with those..."),
        say(sid(21), "無理しなくていい。  \n俺が先に行く。", "You don't have to push yourself.\nI'll go first."),
        say(sid(0), "ルーシェは後ろで  \n回復を頼む。", "Loussier, stay behind me\nand keep us healed."),
        say(lou(5), "…うん、わかった。  \nわたしだって役に立つんだから！", "...Okay, got it.\nI can be useful too, you know!"),
        say(sid(0), "頼りにしてるよ。", "I'm counting on you."),
        say(sid(0), "よし、箱を取り戻しに行こう。", "All right, let's go get\nthat box back."),
        say(lou(2), "うん！", "Yeah!"),
        say(lou(2), "待っててね、泥棒さん！  \nすぐにつかまえちゃうんだから！", "Just you wait, thief!\nWe'll catch you in no time!"),
        close_at_stage(29),
    };
    return c;
}

}  // namespace ril
