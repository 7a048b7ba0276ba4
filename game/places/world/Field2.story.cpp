// The story conversations of the second world map.
#include "game/core/Keys.hpp"
#include "game/places/world/Field2.hpp"
#include "game/scenes/place/talk/StoryLines.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

// voice_scene(32) comes with the first line and close_at_stage(17) ends the list. The two
// languages name the country and the shrine differently, so neither text can be derived from the
// other.
Conversation field2_arrival() {
    Conversation c;
    c.lines = {
        first(voice_scene(32), say(sid(0), "ここがラージシュライン公国か…。", "So this is Omiya Kingdom...")),
        say(sid(0), "ルーシェはこの国の大神殿にいるはずだ。  \nとにかく急ごう。",
            "Loussier should be in Hikawa\nShrine. I should hurry."),
        close_at_stage(17),
    };
    return c;
}

// The list opens on silent_beat(), so voice_scene(37) is tied to an entry without words, and the
// first words use after_beat() where other lines use say(). The two belong together: without the
// beat, the next line has nothing to follow.
Conversation field2_after_tower() {
    Conversation c;
    c.lines = {
        // A silent beat before the first words.
        first(voice_scene(37), silent_beat()),
        after_beat(lou(2), "すごいすごい！シド！  \n光魔法を覚えたんだね！すごい！",
                   "That was amazing Sid!\nYou mastered Holy Spells!?\nThat's incredible!"),
        say(sid(0), "ああ…塔の試練を越えたら、  \n体の奥から力が湧いてきたんだ。",
            "Yeah... After the tower's trial,\nI felt power welling up inside me."),
        say(lou(22), "光の魔法は、選ばれた人にしか  \n使えないって聞いたことがあるよ。",
            "I heard only the chosen ones\ncan use the magic of light."),
        say(lou(22), "やっぱりシドって、  \nすごい人なんだね！", "You really are\nsomeone special, Sid!"),
        say(sid(0), "おおげさだな。  \nこの力で、みんなを守れればいいんだけど。",
            "Don't exaggerate.\nI just hope this power lets me\nprotect everyone."),
        say(lou(1), "うん！わたしも負けないように  \nがんばるからね！", "Okay! I'll do my best too,\nso I don't fall behind!"),
        close_at_stage(19),
    };
    return c;
}

}  // namespace ril
