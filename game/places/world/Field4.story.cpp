// The story conversations of the fourth world map.
#include "game/core/Keys.hpp"
#include "game/places/world/Field4.hpp"
#include "game/scenes/place/talk/StoryLines.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

// Builds the talk afresh on each call and returns it by value. Each spoken line carries its
// Japanese text first and its English text second, so a change of meaning has to be made in both.
// The order of the list is the order of the talk, and nothing in it branches.
Conversation field4_crack() {
    Conversation c;
    // The opening line brings its own music, bgm_e2.mp3. No later line names a track, so the next
    // change of music is the one in the closing step.
    c.lines = {
        first(voice_scene(70),
              say(crack(4), "ふたりとも悪かったね。  \nお城の雰囲気、少しつらかったろう？",
                  "Sorry for everything.\nDon't hate the people in the castle.",
                  music("bgm_e2.mp3"))),
        say(sid(21), "いや…気にしてないさ。", "No... I don't mind."),
        say(lou(12), "でも、みんなちょっと  \nこわい顔をしてたよね…。", "But everyone did look\na little scary..."),
        say(crack(0), "あの城ではね、ぼくは  \nいつも兄さんと比べられるんだ。",
            "In that castle, I'm always\ncompared with my brother."),
        say(crack(1), "大魔道士クロウリーの弟なのに、  \n魔法ひとつ使えないってね。",
            "The Grand Sorcerer Crowley's brother,\nand he can't cast a single spell."),
        say(sid(23), "クラックは、  \n魔法が使えないのか？", "Crack, you can't\nuse magic?"),
        say(crack(0), "うん。小さいころから  \n兄さんと同じ修行をしてきたのに。",
            "Right. I've trained just like\nmy brother since I was little."),
        say(crack(0), "どれだけ呪文を覚えても、  \nぼくの手からは何も出なかった。",
            "No matter how many spells I learned,\nnothing ever came from my hands."),
        say(crack(0), "そのうち、城のみんなは  \nぼくに期待しなくなった。", "After a while, the people in\nthe castle stopped expecting\nanything of me."),
        say(crack(0), "ゲームばかりしてたのは、  \nそれを忘れたかったからかもね。",
            "Maybe I played games all day\njust to forget about it."),
        say(crack(4), "兄さんは何も言わないけど、  \nきっとがっかりしてると思う。",
            "My brother never says anything,\nbut I'm sure he's disappointed."),
        say(crack(4), "城の人たちが君たちに冷たかったのも、  \nぼくが一緒だったからなんだ。",
            "The castle folk were cold to you\nbecause you were with me."),
        say(crack(0), "だから、ごめんね。", "So, I'm sorry."),
        say(lou(6), "そんな…  \nクラックのせいじゃないよ。", "No...\nIt's not your fault, Crack."),
        say(crack(1), "はは、ありがとう。", "Haha, thanks."),
        say(crack(1), "でもね、ぼくはあきらめて  \nないんだよ。", "But you know,\nI haven't given up."),
        say(crack(4), "この国の南には、  \n古い神殿があるんだ。", "There's an old temple\nin the south of this country."),
        say(sid(8), "神殿？", "A temple?"),
        say(crack(0), "眠っている力を目覚めさせる  \n場所だと言われてる。", "They say it's a place that\nawakens sleeping power."),
        say(crack(0), "兄さんも若いころ、  \nそこで力を授かったらしい。",
            "My brother received his power\nthere when he was young."),
        say(crack(1), "君たちの旅についていけば、  \nいつかそこにたどり着ける気がするんだ。",
            "I feel like if I travel with you,\nI'll reach it someday."),
        say(lou(2), "いっしょに行こうよ！  \nわたしたち、もう仲間だもん！", "Let's go together!\nWe're already friends!"),
        say(sid(2), "ああ。よろしく頼む、クラック。", "Yeah. Glad to have you, Crack."),
        say(crack(0), "ありがとう。  \n足手まといにはならないようにするよ。",
            "Thank you.\nI'll try not to slow you down."),
        say(lou(1), "ねえねえ、魔法が使えなくても  \nクラックは物知りなんでしょ？",
            "Hey, even without magic,\nyou know a lot of things, right?"),
        say(crack(3), "まあね。  \n本だけはたくさん読んだから。", "Well, yes.\nI've read plenty of books, at least."),
        say(crack(0), "魔物の弱点なら、  \n少しは教えてあげられるよ。",
            "I can tell you a thing or two\nabout monsters' weaknesses."),
        say(sid(10), "それは心強いな。", "That's reassuring."),
        say(crack(0), "それに、ぼくの読みが正しければ…", "And if I've read things right..."),
        say(crack(0), "君たちが探しているものも、  \nその神殿とつながっているはずだ。",
            "what you're looking for is tied\nto that temple too."),
        say(crack(1), "だから、この旅は  \nぼくのためだけじゃないよ。", "So this journey isn't\njust for my sake."),
        say(sid(3), "…わかった。  \n必ずたどり着こう、三人で。", "...All right.\nWe'll get there for sure,\nthe three of us."),
        say(crack(0), "うん。  \nさあ、行こうか。", "Yeah.\nWell then, shall we go?"),
        close_talk([](LineRun& r) {
            // Replaces the talk's music with bgm_f1.mp3, the track that Field5, Field6 and Field8
            // name for their maps too.
            r.talk.common().bgm_select("bgm_f1.mp3");
            // The story moves on in the closing step, so a talk that has not reached its end
            // leaves the flag as it was. At 44 the shrine's party_picture, which tests for 41 to
            // 48, draws slot 3 with the pc10 pictures.
            set_int("story_flg", 44);
            flush();
        }),
    };
    return c;
}

// A conversation of one silent beat: it has neither text nor speaker, and its work is done in the
// callback.
Conversation field4_title_card() {
    Conversation c;
    c.lines = {silent_beat([](LineRun& r) {
        // Both overlays are reached through the talk's host, since this free function has no scene
        // of its own to call show on. They are hidden so that neither the pad nor the menu lies
        // over the card.
        r.talk.host().show(Overlay::Pad, false);
        r.talk.host().show(Overlay::Menu, false);
    })};
    return c;
}

}  // namespace ril
