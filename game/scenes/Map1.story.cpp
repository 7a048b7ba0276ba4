// The meeting at the chief's: the saint and the soldier sent to guide her set out together.
#include "game/core/Keys.hpp"
#include "game/scenes/Map1.hpp"
#include "game/scenes/place/talk/Chain.hpp"
#include "game/scenes/place/talk/StoryLines.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

// Only builds the conversation as data; the functions attached to its lines run later, when the
// talk reaches them. It is called from the constructor of Map1, so it must do no more with the
// scene than take its reference. The last line captures that reference and calls event_set()
// through it, so the scene has to be alive for as long as that line can still run or its fade is
// still waiting.
Conversation map1_join_conversation(Map1& scene) {
    // The chief keeps one name and no face number throughout, so a single constant serves all his
    // lines. The saint's speaker is made anew for each line, because her face number changes from
    // line to line.
    const Speaker chief = named("村長", "mayor");
    // The saint is "聖女" / "???" until she gives her name.
    auto saint = [](int face) { return Speaker{"聖女", "???", 2, face}; };

    Conversation c;
    // The order of the entries is the order of the talk. Her first three lines use saint(),
    // including the one in which she gives her name; from then on they use lou(), so a line moved
    // across that point needs the other speaker. Each text comes in Japanese and then English,
    // Japanese on at most two rows and English on at most three. Functions hang on their own lines
    // and not on line numbers, so lines put in between do not shift them.
    c.lines = {
        say(chief, "おや？", "Um, excuse me?",
            [](LineRun&) {
                // Set with the very first line, so it holds through the dialogue that follows; the
                // last line's function does not clear it either.
                set_int("eventstop", 1);
                set_int("voice_event", 7);
                // One flush after both values writes them together.
                flush();
            }),
        say(chief, "あなたはお城の兵士さんですね？", "You are a soldier from\nthe castle, aren't you?"),
        say(sid(1), "ああ。王の命で、この村に来た。", "Yes. The king sent me\nto this village."),
        say(chief, "お待ちしておりました。  \n私はこの村の村長です。", "We have been waiting for you.\nI am the mayor of this village."),
        say(sid(1), "聖女さまの案内役を  \n務めるよう言われている。", "I was told to serve as\nthe guide of the saint."),
        say(chief, "ええ、聞いております。  \n聖女さまは、こちらに。", "Yes, I have heard.\nThe saint is right here."),
        say(sid(3), "…この方が？", "...This is her?"),
        say(chief, "聖女さま、  \nお迎えの方がいらっしゃいましたよ。", "My lady, your escort\nhas arrived."),
        say(sid(1), "…。", "...."),
        say(saint(1), "はじめまして。  \n遠いところをありがとうございます。", "Nice to meet you.\nThank you for coming so far.",
            music("bgm_e2.mp3")),
        say(sid(1), "俺はシド。城の兵士だ。", "I'm Sid, a soldier of the castle."),
        say(saint(2), "シドさん…ですね。", "Sid... I see."),
        say(saint(2), "私はルーシェといいます。  \nどうぞよろしくお願いします。", "My name is Loussier.\nI'm glad to meet you."),
        say(sid(2), "ルーシェか。よろしく頼む。", "Loussier, huh.\nGlad to meet you too."),
        say(chief, "さて、おふたりに  \nお話ししておくことがあります。", "Now, there is something\nI must tell you both."),
        say(chief, "聖女さまが探しておられるのは、  \n古い祭壇なのです。", "What the saint is looking for\nis an old altar."),
        say(sid(3), "祭壇？", "An altar?"),
        say(lou(1), "はい。聖霊をまつる、古い祭壇です。", "Yes. An old altar where\nthe Holy spirit is worshipped."),
        say(lou(1), "そこで祈りをささげるのが、  \n私のつとめなのです。", "To pray there is my duty."),
        say(chief, "言い伝えでは、祭壇は  \n北の森の奥にあるとか。", "Legend says the altar lies\ndeep in the northern woods."),
        say(sid(1), "北か…。", "North, huh...."),
        say(chief, "北西の橋をわたった先に、  \nきこりの小屋があります。", "Past the Northwestern bridge\nthere is a woodcutter's hut."),
        say(chief, "きこりなら、森のことに  \nくわしいはずです。", "The woodcutter must know\nthe woods well."),
        say(sid(1), "まずは、その小屋を  \nめざせばいいんだな。", "So we head for that hut first."),
        say(chief, "ええ。ですが、橋の先には  \n強いモンスターが出るそうです。", "Yes. But they say strong monsters\nappear beyond the bridge."),
        say(lou(3), "モンスター…。", "Monsters...."),
        say(sid(2), "心配するな。そのために俺がいる。", "Don't worry.\nThat's why I'm here."),
        say(lou(2), "…はい。たよりにしています。", "...Yes. I'm counting on you."),
        say(chief, "頼もしいですな。", "How reassuring."),
        say(chief, "聖女さまは、ずっと旅をして  \nこの村まで来られたのです。", "The saint has traveled a long way\nto reach this village."),
        say(sid(3), "ひとりで？", "Alone?"),
        say(lou(1), "ええ。旅人のほこらを通って来ました。", "Yes. I came through\nthe travelers shrine."),
        say(sid(1), "ほこらを…。  \nそれは大変だったろう。", "The shrine....\nThat must have been hard."),
        say(lou(2), "いいえ。みなさん、  \nとても親切でしたから。", "Not at all.\nEveryone was so kind."),
        say(chief, "村の者も、聖女さまが  \nいらしてから明るくなりました。", "Our people too have grown\ncheerful since she came."),
        say(lou(2), "そんな…。私の方こそ、  \nお世話になりました。", "Oh, no....\nIt is I who should thank you."),
        say(sid(1), "…なるほど。", "...I see."),
        say(lou(3), "どうかしましたか？", "Is something wrong?"),
        say(sid(1), "いや。聖女というから、  \nもっと近よりがたい人かと思っていた。",
            "No. When I heard \"saint\",\nI thought you'd be someone\nhard to approach."),
        say(lou(2), "ふふっ。よく言われます。", "Hehe. People often tell me that."),
        say(chief, "ははは。", "Ha ha ha."),
        say(chief, "さて、旅のしたくは  \nととのっていますかな？", "Now, are you ready\nfor the journey?"),
        say(sid(1), "薬草はいくつか持ってきた。", "I brought some herbs."),
        say(chief, "村には道具屋と宿屋があります。  \n出発の前に寄っていかれるといい。",
            "The village has an item shop\nand an inn. Stop by before you go."),
        say(chief, "それから、階段の下の聖堂では  \n聖霊の祝福を受けられますよ。",
            "And in the shrine down the stairs\nyou can receive the blessing."),
        say(lou(1), "聖堂の神父さまには、  \n私もごあいさつしました。", "I have greeted the priest\nof the shrine too."),
        say(sid(1), "わかった。  \n準備をしてから行こう。", "All right.\nWe'll get ready, then go."),
        say(chief, "それがいいでしょう。", "That would be wise."),
        say(lou(1), "シドさん。", "Sid."),
        say(sid(1), "なんだ？", "What is it?"),
        say(lou(1), "祭壇のこと、  \nくわしくお話ししておきますね。", "Let me tell you more\nabout the altar."),
        say(lou(1), "祭壇は、聖霊の力が  \n地上にとどく場所だといわれています。",
            "The altar is said to be where\nthe power of the Holy spirit\nreaches the earth."),
        say(lou(3), "近ごろ、その力が  \n弱まっているのです。", "Lately that power\nhas been growing weak."),
        say(sid(3), "モンスターが強くなっているのも、  \nそのせいか？", "Is that why the monsters\nare getting stronger?"),
        say(lou(3), "たぶん…。", "Perhaps...."),
        say(lou(1), "だから、祭壇で祈りを  \nささげなければなりません。", "So I must offer a prayer\nat the altar."),
        say(sid(1), "話はわかった。  \n祭壇までは、俺が必ず送りとどける。", "I understand. I'll see you\nsafely to the altar."),
        say(lou(2), "ありがとうございます、シドさん。", "Thank you, Sid."),
        say(sid(1), "シドでいい。", "Just Sid is fine."),
        say(lou(2), "では…シド。", "Then... Sid."),
        say(sid(2), "ああ。", "Right."),
        say(chief, "おふたりとも、  \nどうかお気をつけて。", "Please take care, both of you."),
        say(chief, "北西の橋は、村を出て  \n北へ向かった先です。", "The Northwestern bridge lies\nnorth of the village."),
        say(chief, "橋をわたったら、  \n西の森ぞいに進んでください。", "Once across, follow\nthe western woods."),
        say(sid(1), "北西の橋、きこりの小屋、  \nそして祭壇か。", "The Northwestern bridge,\nthe woodcutter's hut,\nthen the altar."),
        say(lou(1), "長い旅になりそうですね。", "It looks like a long journey."),
        say(sid(1), "つかれたら言ってくれ。", "Tell me if you get tired."),
        say(lou(2), "私、こう見えても  \n歩くのは得意なんですよ。", "I may not look it, but\nI'm good at walking."),
        say(sid(2), "そうか。それは助かる。", "Is that so? That helps."),
        say(chief, "聖女さまのこと、  \nよろしくお願いします。", "Please look after the saint."),
        say(sid(1), "任せてくれ。", "Leave it to me."),
        say(lou(1), "村長さん、  \n本当にお世話になりました。", "Mayor, thank you\nfor everything."),
        say(chief, "いつでも帰ってきてください。  \nここはあなたの村でもあるのですから。",
            "Come back anytime.\nThis is your village too."),
        say(lou(2), "…はい！", "...Yes!"),
        say(sid(1), "行こう、ルーシェ。", "Let's go, Loussier."),
        say(lou(2), "はい、行きましょう。", "Yes, let's go."),
        say("ルーシェが仲間に加わった！", "Loussier joined a party!",
            [&scene](LineRun& r) {
                // From here the order is music, stored stop, jingle, then the wait. The music is
                // dealt with ahead of the jingle, so the call cannot come in over a sound already
                // started.
                r.talk.common().bgm_select("0");
                // Unlike eventstop, which was set at the start, this one is set only now, so the
                // lines before it are spoken without this stop.
                set_int("animestop", 1);
                // Flushed before the seven-second wait, not left to event_set(), which flushes its
                // own values only afterwards.
                flush();
                // The jingle starts at once, while event_set() waits for the end of the fade.
                // story_flg is not touched before that: if the game is closed during the seven
                // seconds, 2 is still stored, and the chief offers the whole conversation again
                // instead of leaving the party half joined.
                r.talk.common().se_select("se_rare.mp3");
                // The cover is clear: its fade only waits for the jingle.
                after(r.talk.nodes().overlay, engine::fade_out(7.0), [&scene] { scene.event_set(); });
            }),
    };
    // Returned by value and kept in join_. The captured reference still means the scene that was
    // passed in, so the result belongs to that one scene and must not be shared with another build
    // of the town.
    return c;
}

}  // namespace ril
