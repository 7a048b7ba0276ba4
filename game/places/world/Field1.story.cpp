// The road conversations of the first world map.
#include "game/core/Keys.hpp"
#include "game/places/world/Field1.hpp"
#include "game/scenes/place/talk/StoryLines.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

// After the first battle fought together.
Conversation field1_road_conversation1() {
    // The list runs from its first() entry to the act() at the end. Each spoken entry pairs a
    // Japanese text with an English one, and each text sets its own \n breaks, so a changed
    // sentence needs both texts and their breaks looked at again.
    Conversation c;
    c.lines = {
        first([](LineRun& r) {
                  // The setup belongs to the first spoken line: voice_event becomes 8 and is
                  // flushed before the music changes. The second conversation changes no music and
                  // uses voice_scene(10) in this spot.
                  set_int("voice_event", 8);
                  flush();
                  // Field1::data() skips its bgm_f1.mp3 choice while f1event is 1 and member is 2,
                  // so the map's usual track is not forced on the build that leads into this talk.
                  r.talk.common().bgm_select("bgm_e3.mp3");
              },
              say(lou(10), "ふう。", "phew.")),
        say(sid(1), "だいじょうぶか？", "Are you all right?"),
        say(lou(1), "はい。少しおどろいただけです。", "Yes. I was just\na little startled."),
        say(sid(1), "村の外では、いつモンスターが  \n出るかわからない。", "Outside the village, monsters\ncan appear at any time."),
        say(lou(1), "シドは、たたかいに  \nなれているのですね。", "You are used to fighting, Sid."),
        say(sid(1), "兵士だからな。", "I'm a soldier, after all."),
        say(lou(2), "私も、少しなら  \n回復の魔法が使えます。", "I can use a little\nhealing magic too."),
        say(sid(2), "それは心強い。", "That's reassuring."),
        say(lou(2), "けがをしたら、  \nえんりょなく言ってくださいね。", "If you get hurt,\ndon't hesitate to tell me."),
        say(sid(1), "ああ。たのむ。", "Sure. I'll count on you."),
        say(lou(3), "…。", "...."),
        say(sid(3), "どうした？", "What's wrong?"),
        say(lou(3), "いえ…。さっきのモンスター、  \nとてもおびえていたように見えて。",
            "Nothing.... That monster\njust now seemed very frightened."),
        say(sid(3), "おびえていた？", "Frightened?"),
        say(lou(3), "聖霊の力が弱まると、  \nモンスターも苦しむのです。",
            "When the power of the Holy spirit\nweakens, monsters suffer too."),
        say(sid(1), "モンスターが、苦しむ…か。", "Monsters suffer... huh."),
        say(sid(1), "考えたこともなかったな。", "I never thought about that."),
        say(lou(1), "だから、早く祭壇に  \n行かなければ。", "That's why we must hurry\nto the altar."),
        say(sid(1), "そうだな。先を急ごう。", "Right. Let's hurry on."),
        say(lou(1), "シドは、ずっとお城に？", "Sid, have you always been\nat the castle?"),
        say(sid(1), "子どものころから、  \n城で剣を習っていた。", "Since I was a child, I learned\nthe sword at the castle."),
        say(lou(2), "まあ、ずっと前からなのですね。", "Oh, for such a long time."),
        say(sid(1), "ああ。  \nほかに行くあてもなかったからな。", "Yes. I had nowhere else to go."),
        say(lou(3), "…そうでしたか。", "...I see."),
        say(sid(2), "気にするな。昔の話だ。", "Don't mind it.\nIt's an old story."),
        say(lou(1), "私も、生まれた町のことは  \nあまりおぼえていないんです。",
            "I don't remember much about\nthe town where I was born either."),
        say(sid(3), "そうなのか？", "Is that so?"),
        say(lou(1), "ずっと聖堂でくらしていましたから。", "I always lived in a shrine."),
        say(sid(1), "聖女というのも、  \nたいへんなんだな。", "Being a saint isn't easy either."),
        say(lou(2), "ふふ。でも、今はこうして  \n旅ができてうれしいです。", "Hehe. But now I'm happy\nto be traveling like this."),
        say(sid(3), "旅がうれしい？", "Happy to travel?"),
        say(lou(2), "はい。見るものすべてが、  \nめずらしくて。", "Yes. Everything I see\nis so new to me."),
        say(lou(2), "草のにおいも、風の音も。", "The smell of the grass,\nthe sound of the wind."),
        say(sid(1), "…そういうものか。", "...Is that how it is."),
        say(lou(1), "シドは、そう思いませんか？", "Don't you think so, Sid?"),
        say(sid(2), "考えたこともなかった。  \nだが…わるくはないな。", "I never thought about it.\nBut... it's not bad."),
        say(lou(2), "でしょう？", "Right?"),
        say(sid(1), "だが、気をぬくなよ。  \nまたいつモンスターが出るかわからない。",
            "But stay alert. Monsters could\nappear again at any moment."),
        say(lou(1), "はい、気をつけます。", "Yes, I'll be careful."),
        say(lou(1), "きこりの小屋は、  \nもうすぐでしょうか？", "Is the woodcutter's hut\nnear now?"),
        say(sid(1), "北西の橋をこえた先だ。  \nまだ少しかかる。", "It's past the Northwestern bridge.\nIt'll take a while yet."),
        say(lou(2), "では、がんばって歩きましょう！", "Then let's keep walking!"),
        say(sid(1), "つかれたら言えよ。", "Tell me if you get tired."),
        say(lou(2), "歩くのは得意だと  \n言ったでしょう？", "I told you I'm good\nat walking, didn't I?"),
        say(sid(2), "…そうだったな。行こう。", "...So you did. Let's go."),
        act([](LineRun& r) {
            // Goes back to bgm_f1.mp3, the same file Field1::data() picks on later builds, so the
            // map sounds the same whether or not it is rebuilt after the talk.
            r.talk.common().bgm_select("bgm_f1.mp3");
            // The talk is ended by hand, since this list has no close_at_stage() entry as the
            // Field2 and Field3 conversations do.
            r.talk.kaiwa_end();
            // With f1event at 2 the music test in Field1::data() no longer matches. Left at 1 with
            // member at 2, the next build would hold back bgm_f1.mp3 again.
            set_int("f1event", 2);
            flush();
        }),
    };
    return c;
}

// On the road by the pharmacy town; it ends inside the town.
Conversation field1_road_conversation2() {
    // Unlike the first conversation, this one leaves the map: its last entry opens Map4 without
    // calling kaiwa_end(), so what must be stored has to be written before the scene change.
    Conversation c;
    c.lines = {
        first(voice_scene(10), say(lou(10), "あら？", "Well?")),
        say(lou(1), "なんだか、いいにおいがします。", "Something smells nice."),
        say(sid(1), "薬草のにおいだな。", "That's the smell of herbs."),
        say(sid(1), "この先に、薬屋の町がある。", "There's a pharmacy town\nup ahead."),
        say(lou(2), "薬屋の町…！", "A pharmacy town...!"),
        say(sid(1), "寄っていくか？", "Shall we stop by?"),
        say(lou(2), "はい！ 旅の薬を  \nそろえておきたいです。", "Yes! I'd like to stock up\non medicine for the journey."),
        say(lou(1), "それに、町の人のお話も  \n聞いてみたいですし。", "And I'd like to hear what\nthe townspeople have to say."),
        say(sid(2), "わかった。行ってみよう。", "All right. Let's go and see."),
        act([](LineRun& r) {
            // The host's walk timer stops first, so no walk tick runs while the change to Map4 is
            // under way.
            r.talk.host().stop_walk_timer();
            // Holds the same 1 that open_scene() is given below; change the two together.
            set_int("start_pos", 1);
            set_int("map4flg2", 1);
            flush();
            r.talk.host().open_scene("Map4", 1, 3.0f);
        }),
    };
    return c;
}

}  // namespace ril
