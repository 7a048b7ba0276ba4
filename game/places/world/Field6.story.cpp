// The story conversation of the sixth world map.
#include "game/core/Keys.hpp"
#include "game/places/world/Field6.hpp"
#include "game/scenes/place/talk/StoryLines.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

// Seven spoken lines and a close, built anew for each caller. close_talk gets no callback here,
// unlike in field4_crack, so this function sets no story flag and picks no music.
Conversation field6_secret_entrance() {
    Conversation c;
    // Scene number 87 is tied to the opening line alone, so a new opening line must take over the
    // first wrapper.
    c.lines = {
        first(voice_scene(87),
              say(crack(1), "いやいや。  \nすごい数のモンスターだね。", "Aww.\nIt's a huge number of monsters.")),
        say(lou(12), "お城のまわりが  \nモンスターでいっぱい…。", "The castle is surrounded\nby monsters..."),
        say(dyze(1), "正面から行けば、  \nたちまち囲まれてしまうだろう。",
            "If we go in from the front,\nwe'll be surrounded in no time."),
        say(sid(3), "ほかに城へ入る道はないのか？", "Isn't there another way\ninto the castle?"),
        say(dyze(1), "この先に、城へ通じる  \n抜け道の入口がある。", "Ahead lies the entrance to\na secret passage to the castle."),
        say(dyze(1), "騎士団の者しか知らぬ道だ。  \nそこから城へ入ろう。",
            "Only the knights know of it.\nWe'll enter the castle from there."),
        say(sid(0), "わかった。  \n案内を頼む、ディゼ。", "Got it.\nLead the way, Dyze."),
        close_talk(),
    };
    return c;
}

}  // namespace ril
