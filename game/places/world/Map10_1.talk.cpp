// The shrine's conversations: the warp question, the ambush in room 8, the reunion and the
// gathering in room 20, the prince's crossing, the lumberjack and the opening's lead-in.
#include "game/core/Keys.hpp"
#include "game/places/world/Map10_1.hpp"
#include "game/scenes/place/talk/StoryLines.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

namespace {

// Speakers of the shrine, with the faces their lines use.
const Speaker kMonster = named("モンスター", "Monster");
const Speaker kUnknown = named("？？？", "???");
const Speaker kLumberjack = named("木こり", "Lumberjack");
const Speaker kNobody{};
// The sorcerer before he gives his name: his portrait in the Japanese copy only.
Speaker hidden_crowley(int face = 1) { return Speaker{"？？？", "???", 5, face}; }

void store(const char* k, int v) {
    set_int(k, v);
    flush();
}

}  // namespace

void Map10_1::make_conversations() {
    Map10_1cls& r = rec();
    // A line typed while an action runs: the window waits hidden, the chain brings it back.
    auto held = [this](std::function<void()> action) {
        return [this, action](LineRun&) {
            hide_window();
            action();
        };
    };
    auto join_pause = [this, &r](std::function<void()> then) {
        return [this, &r, then](LineRun&) {
            store("animestop", 1);
            common.bgm_select("0");
            common.se_select("se_rare.mp3");
            after(r.overlay, engine::fade_out(7.0), then);
        };
    };
    auto blank_step = [this, &r](int voice_scene, bool silence) {
        return act([this, &r, voice_scene, silence](LineRun&) {
            store("voice_event", voice_scene);
            if (silence) common.bgm_select("0");
            r.mes_window->set_visible(false);
            r.mes_label->set_visible(false);
        });
    };
    auto show_window = [&r](LineRun&) {
        r.mes_window->set_visible(true);
        r.mes_label->set_visible(true);
    };
    auto story_battle = [this](int flag) {
        return [this, flag](LineRun&) {
            stop_walk_timer();
            if (flag == 2) common.member_level_set(5);
            set_int("map10flg", flag);
            set_int("event_battle", 1);
            if (flag == 2) {
                set_int("member2", 2);
                set_int("member3", 5);
            }
            flush();
            open_battle(3.0f);
        };
    };

    // 1: the warp question of the room.
    conversations[1] = lines_of({
        say(kNobody, "", "",
          [this](LineRun& run) {
              store("eventstop", 1);
              warp_asked = 1;
              const ShrineRoom* row = shrine_room(shrine_no());
              if (!row) return;
              bool gift_field = story_stage == 123 && shrine_no() >= 30;
              if (gift_field)
                  run.text = run.english ? "Move to Yono?" : "ギフトフィールドへ移動しますか？";
              else
                  run.text = run.english ? row->question_en : row->question_ja;
          }),
        act([](LineRun& run) { run.talk.ask(); }),
        act([](LineRun& run) {
            set_int("eventstop", 0);
            set_int("animestop", 0);
            flush();
            run.talk.kaiwa_end();
        }),
    });

    // 2: the monster on the circle stops the party.
    conversations[2] = lines_of({
        say(kMonster, "待て。", "Stop there.",
          [this](LineRun&) {
              common.se_select("se_syutugen.mp3");
              store("voice_event", 63);
          }),
        say(sid(14), "なんだ、お前は！？", "Who are you!?", music("bgm_e7.mp3")),
        say(lou(2), "シド、気をつけて。  \nただのモンスターじゃないわ。", "Sid, be careful.\nThis is no ordinary monster."),
        say(kMonster, "ここから先へは行かせぬ。", "You shall go no further."),
        say(kMonster, "魔法陣を使う人間は、  \nすべて始末せよとの命令だ。", "My orders are to finish every human\nwho uses the magic circle."),
        say(sid(14), "命令？  \n誰の命令だ！", "Orders?\nWhose orders!?"),
        say(kMonster, "お前たちが知る必要はない。", "You have no need to know."),
        say(sid(14), "だったら、力ずくで  \n聞き出すまでだ！", "Then I'll beat it\nout of you!"),
        say(kMonster, "ふははは。", "Ha ha ha."),
        say(kMonster, "威勢のいい小僧だ。", "What a spirited brat."),
        say(kMonster, "だが、その威勢も  \nここまでだ。", "But your spirit\nends here."),
        say(kMonster, "この魔法陣の間が、  \nお前たちの墓場となる。", "This circle room\nwill be your grave."),
        say(kMonster, "覚悟しろ！", "Prepare yourselves!"),
        say(lou(2), "来るわ！", "Here it comes!"),
        say(kMonster, "まずは小娘、  \nお前からだ！", "You first,\nlittle girl!"),
        say(kMonster, "消えろ！", "Vanish!"),
        act(story_battle(1)),
    });

    // 3: back from the first battle, a stranger steps in.
    conversations[3] = lines_of({
        blank_step(64, true),
        say(kNobody, "待ちなさい。", "Stop right there.",
          [this, &r, show_window](LineRun& run) {
              show_window(run);
              r.voice_menu->set_position(static_cast<float>(mes_x - common.voice_ofs_x),
                                         static_cast<float>(mes_y + common.namewin_ofs_y));
              r.voice_menu->set_visible(common.voice_select(kaiwa_cnt) == 1);
          }),
        say(kNobody, "誰だ…？", "Who...?", held([this, &r] {
              r.figure1->set_visible(true);
              move_figure(r.figure1, 1.0f, 697, 855, [this] { event_set(); });
          })),
        say(kMonster, "何者だ！", "Who goes there!"),
        say2(hidden_crowley(), kUnknown, "弱い者いじめは  \n感心しませんね。", "Picking on the weak\nis hardly admirable.",
           music("bgm_e6.mp3")),
        say2(lou(8), lou(1), "あなたは…？", "And you are...?"),
        say(kNobody, "シドとルーシェのＨＰが回復した！", "HP and MP has healed All", held([this, &r] {
              common.se_select("efse99.mp3");
              for (int c = 1; c <= 2; ++c) {
                  set_int(key("now_hp%d", c), get_int(key("max_hp%d", c)));
                  set_int(key("now_mp%d", c), get_int(key("max_mp%d", c)));
              }
              flush();
              r.overlay->set_texture("area21.png");
              cover(true, 1.0f, [this] { event_set(); });
          })),
        say(kMonster, "貴様、余計な真似を！", "You meddler!"),
        say2(hidden_crowley(), kUnknown, "傷は癒しました。  \nまだ戦えますね？", "Your wounds are healed.\nYou can still fight, can't you?"),
        say2(hidden_crowley(), kUnknown, "この者の相手は、  \n私も手伝いましょう。", "I will help you\nwith this one."),
        say2(hidden_crowley(2), kUnknown, "三人なら、  \n負けはしませんよ。", "With three of us,\nwe shall not lose."),
        say(kMonster, "人間が一人増えたところで  \n何が変わる！", "What difference does\none more human make!"),
        say(kMonster, "まとめて片付けてくれる！", "I'll finish you all at once!"),
        say2(hidden_crowley(), kUnknown, "やれやれ、  \n話の通じない相手ですね。", "My, my. There is no\ntalking to this one."),
        say2(hidden_crowley(), kUnknown, "さあ、構えてください。", "Now, ready yourselves."),
        say2(hidden_crowley(), kUnknown, "私の魔法で援護します。", "I will cover you\nwith my magic."),
        say(sid(14), "よし、いくぞ！", "Right, let's go!"),
        say(lou(1), "ええ！", "Yes!"),
        say2(hidden_crowley(), kUnknown, "参ります。", "Here I come."),
        say(kMonster, "来い！", "Come!"),
        act(story_battle(2)),
    });

    // 4: the monster has fled; the stranger gives his name and joins.
    conversations[4] = lines_of({
        blank_step(65, false),
        say2(hidden_crowley(), kUnknown, "…逃げられましたか。", "So he has ran...", show_window),
        say2(hidden_crowley(), kUnknown, "逃げ足だけは  \n速いようですね。", "He is quick on his feet,\nat least."),
        say(lou(1), "助けてくれて、  \nありがとうございます。", "Thank you for helping us."),
        say2(hidden_crowley(2), kUnknown, "いえいえ、  \nたまたま通りかかっただけです。", "Not at all.\nI just happened to pass by."),
        say2(hidden_crowley(), kUnknown, "お怪我はありませんか？", "Are you hurt?"),
        say(sid(13), "ああ、おかげで助かったよ。", "No, thanks to you."),
        say(sid(13), "ところで、あんたは？", "By the way,\nwho are you?"),
        say2(hidden_crowley(2), kUnknown, "これは失礼しました。", "Oh, forgive me."),
        say(crowley(2), "私はクロウリー。  \n旅の魔術師です。", "I am Crowley,\na travelling sorcerer."),
        say(crowley(1), "あのモンスターのことを  \n調べて旅をしています。", "I have been travelling to find out\nabout monsters like that one."),
        say(crowley(1), "魔法陣を使う者を狙う  \nモンスターがいると聞きまして。", "I heard there were monsters\nhunting those who use the circles."),
        say(crowley(1), "どうやら、噂は  \n本当だったようですね。", "It seems the rumour\nwas true."),
        say(lou(1), "私たちも、魔法陣を使って  \n旅をしているんです。", "We travel by\nthe magic circles too."),
        say(lou(2), "また狙われるかもしれないわ…。", "They may come after us again..."),
        say(crowley(1), "それでしたら、どうでしょう。", "In that case,\nhow about this?"),
        say(crowley(2), "しばらく、  \nご一緒させていただけませんか？", "Would you let me go\nwith you for a while?"),
        say(crowley(1), "私の魔法も、  \n少しはお役に立てると思いますよ。", "I believe my magic\nmight be of some use."),
        say(sid(13), "本当か！？  \nそれは心強いよ！", "Really!?\nThat would be a great help!"),
        say(crowley(2), "では、よろしくお願いします。", "Then I am in your care."),
        say(kNobody, "クロウリーが仲間に加わった！", "Crowley joined a party!", join_pause([this] { event_set(); })),
        say(crowley(1), "さあ、参りましょうか。", "Well then,\nshall we go?", music("bgm_f6.mp3")),
        say(crowley(1), "ベルワートは、  \nこの魔法陣の先ですよ。", "Sakura Kingdom lies\nbeyond this magic circle."),
        act([this](LineRun&) {
            stop_walk_timer();
            stop_people_timer(1);
            set_int("story_flg", 39);
            set_int("member", 3);
            set_int("area", 1);
            flush();
            open_scene("Map10_1", 8, 3.0f);
        }),
    });

    // 5: Dyze has been waiting in room 20.
    conversations[5] = lines_of({
        first(
            [this](LineRun&) {
                store("voice_event", 81);
                common.bgm_select("bgm_e3.mp3");
            },
            say(lou(4), "ディゼ！", "Dyze!")),
        say(dyze(19), "よう、お前ら。", "Hey, you lot."),
        say(dyze(18), "久しぶりだな。", "Long time no see."),
        say(dyze(18), "元気にしてたか？", "Have you been well?"),
        say(sid(15), "ディゼ！  \nどうしてここに？", "Dyze!\nWhat are you doing here?"),
        say(sid(13), "城に戻ったんじゃ  \nなかったのか？", "Didn't you go back\nto the castle?"),
        say(lou(2), "心配したのよ。", "We were worried about you."),
        say(dyze(18), "悪かったな。", "Sorry about that."),
        say(dyze(18), "ちょっと調べたいことが  \nあってな。", "There was something\nI wanted to look into."),
        say(dyze(18), "あちこちの魔法陣を  \n見て回ってたんだ。", "I've been going round\nthe magic circles."),
        say(dyze(20), "そしたら、妙なことが  \nわかってきた。", "And I found out\nsomething strange."),
        say(dyze(20), "魔法陣の力が、  \n少しずつ弱まってる。", "The power of the circles\nis growing weaker, bit by bit."),
        say(lou(2), "魔法陣の力が…？", "The power of the circles...?"),
        say(lou(2), "それって、  \nどういうことなの？", "What does that mean?"),
        say(dyze(20), "まだはっきりとは  \nわからねえ。", "I can't say\nfor sure yet."),
        say(dyze(20), "だが、誰かが何かを  \n企んでるのは確かだ。", "But someone is up to something,\nthat much is certain."),
        say(crack(1), "魔法陣を狙ってたあのモンスターと  \n関係あるのか？", "Has it got to do with the monster\nthat went after the circles?"),
        say(sid(14), "きっとそうだ。", "I bet it has."),
        say(crack(2), "だとしたら、  \nほっとけねえな。", "Then we can't\njust leave it."),
        say(dyze(18), "ああ。", "Right."),
        say(dyze(18), "俺もそう思って、  \nお前らを待ってたんだ。", "That's what I thought,\nso I waited for you here."),
        say(sid(15), "待ってた？", "Waited for us?"),
        say(sid(15), "俺たちがここに来るって、  \nわかってたのか？", "You knew we'd come here?"),
        say(dyze(19), "サウスワードの方で  \nお前らの噂を聞いてな。", "I heard talk of you\nover in Minami."),
        say(dyze(18), "南から来るなら、  \nこの魔法陣を通るはずだ。", "Coming from the south,\nyou'd have to pass this circle."),
        say(dyze(18), "それで、三日ほど  \nここで寝泊まりしてたってわけだ。", "So I've been sleeping here\nfor about three days."),
        say(dyze(19), "まあ、読みは当たったな。", "Well, I guessed right."),
        say(crack(1), "三日も！？", "Three days!?"),
        say(crack(2), "物好きなやつだな。", "What a strange fellow."),
        say(dyze(18), "うるせえ。", "Shut it."),
        say(dyze(18), "それより、  \nこれからどうするつもりだ？", "More to the point,\nwhat are you going to do now?"),
        say(dyze(20), "この先のルックスワンプは、  \n今ちょっと厄介なことになってる。", "Minuma up ahead is in\na bit of trouble right now."),
        say(dyze(18), "話しておきたいことが  \n山ほどあるんだ。", "I've got a whole lot\nto tell you."),
        say(lou(1), "聞かせて、ディゼ。", "Tell us, Dyze."),
        say(sid(13), "ああ。  \n全部話してくれ。", "Yes.\nTell us everything."),
        say(sid(13), "俺たちも、  \nこれまでのことを話すよ。", "We'll tell you what's\nhappened to us, too."),
        say(dyze(18), "よし。", "Good."),
        say(kNobody, "…というわけだ。", "...And that's how it is.", held([this] { cover(true, 3.0f, [this] { event_set(); }); })),
        say(crack(1), "なるほどな。", "I see."),
        say(crack(1), "話はわかったぜ。", "I get the picture."),
        say(dyze(18), "だから、  \n俺も一緒に行かせてもらう。", "So I'm coming with you."),
        say(lou(4), "本当に？", "Really?"),
        say(lou(1), "ディゼがいてくれたら、  \n心強いわ。", "With you along,\nI feel much safer."),
        say(dyze(19), "決まりだな。", "Then it's settled."),
        say(dyze(19), "足を引っ張るなよ、シド。", "Don't hold me back, Sid."),
        say(dyze(18), "よろしく頼むぜ。", "I'm counting on you."),
        say(kNobody, "ディゼが仲間に加わった！", "Dyze joined a party!", join_pause([this] { event_set(); })),
    });

    // 6: the four gather in room 20 and leave through the circle two by two.
    conversations[6] = lines_of({
        first(
            [this](LineRun&) {
                store("voice_event", 96);
                common.bgm_select("bgm_e2.mp3");
            },
            say(kNobody, "こらこら。  \n遅かったじゃないか。", "Hey you guys. You are late.", held([this, &r] {
                  move_figure(r.figure4, 1.2f, 697, 990, [this] { event_set2(); });
              }))),
        say(dyze(19), "待ちくたびれたぜ。", "I got tired of waiting."),
        say(lou(1), "ごめんなさい、ディゼ。", "Sorry, Dyze."),
        say(dyze(18), "まあいい。", "Well, never mind."),
        say(dyze(18), "城の方は片付いたのか？", "Is everything settled\nat the castle?"),
        say(sid(13), "ああ、なんとかな。", "Yes, somehow."),
        say(crack(2), "おかげでくたくただぜ。", "And I'm worn out for it."),
        say(lou(1), "ディゼの方は  \nどうだったの？", "How did it go for you, Dyze?"),
        say(dyze(18), "ああ、  \n例の魔法陣のことだがな。", "Well, about\nthose magic circles."),
        say(lou(1), "何かわかったの？", "Did you find something out?"),
        say(dyze(20), "魔法陣の力を奪っていたのは、  \nルックスワンプにある塔だ。", "What's been draining the circles\nis a tower in Minuma.", music("bgm_e4.mp3")),
        say(crack(1), "塔だって？", "A tower?"),
        say(dyze(20), "各地の魔法陣から  \n力を吸い上げてやがる。", "It sucks the power out\nof the circles everywhere."),
        say(dyze(20), "このままじゃ、  \nいずれ魔法陣は全部止まる。", "At this rate,\nevery circle will stop."),
        say(dyze(20), "そうなりゃ、国から国へ  \n行き来することもできなくなる。", "Then no one will travel\nfrom one kingdom to another."),
        say(dyze(20), "塔を止めるしかねえ。", "We've got to stop that tower."),
        say(crack(1), "誰がそんなものを…。", "Who would build\nsuch a thing..."),
        say(dyze(18), "それはまだわからねえ。", "That I don't know yet."),
        say(dyze(18), "だが、塔の入口は  \nもう見つけてある。", "But I've already found\nthe way into the tower."),
        say(dyze(18), "ルックスワンプの城の  \n北の森の中だ。", "It's in the forest\nnorth of Minuma Castle."),
        say(lou(1), "じゃあ、  \nすぐに向かいましょう。", "Then let's go there at once."),
        say(dyze(18), "待て待て。", "Hold on, hold on."),
        say(dyze(18), "慌てるな。", "Don't rush."),
        say(dyze(20), "塔の周りには、  \n妙な結界が張ってある。", "There's a strange barrier\naround the tower."),
        say(dyze(20), "普通のやり方じゃ  \n中に入れねえんだ。", "You can't get in\nthe ordinary way."),
        say(dyze(18), "城の魔術師たちに、  \n結界を解く方法を探させてる。", "I've got the castle's sorcerers\nlooking for a way to break it."),
        say(dyze(18), "もう少しで  \nわかるはずなんだがな。", "They should know soon."),
        say(crack(1), "じゃあ、  \nそれまで待つってのか？", "So we just wait\ntill then?"),
        say(dyze(18), "いや。", "No."),
        say(dyze(20), "結界を解くには、  \n城の宝物庫にある鍵がいる。", "To break the barrier we need\nthe key in the castle's treasury."),
        say(dyze(18), "その鍵を、  \nお前らに取ってきてほしい。", "I want you to go\nand get it."),
        say(dyze(19), "王様には  \nもう話を通してある。", "I've already spoken\nto the king."),
        say(sid(13), "わかった。  \n任せてくれ。", "All right.\nLeave it to us."),
        say(dyze(19), "頼んだぜ。", "I'm counting on you."),
        say(dyze(18), "俺は先に塔の近くへ行って、  \n様子を見ておく。", "I'll go on ahead to the tower\nand keep an eye on things."),
        say(dyze(18), "鍵を手に入れたら、  \n森の入口で落ち合おう。", "Once you have the key,\nmeet me at the edge of the forest."),
        say(sid(15), "一人で大丈夫か？", "Will you be all right alone?"),
        say(dyze(19), "誰に言ってんだ。", "Who do you think\nyou're talking to?"),
        say(dyze(18), "…と言いたいところだが、  \n一人じゃ心細いのも確かだ。", "...is what I'd like to say,\nbut going alone does worry me."),
        say(lou(1), "それなら、  \nクラックが一緒に行ったら？", "Then why not\ntake Crack with you?"),
        say(lou(1), "鍵は、シドと私で  \n取りに行くから。", "Sid and I will go\nfor the key."),
        say(sid(13), "そうだな。  \nそれがいい。", "Right.\nThat's best."),
        say(crack(2), "しかたねえな。  \n付き合ってやるよ。", "Can't be helped.\nI'll keep you company."),
        say(dyze(19), "決まりだな。", "Then it's settled."),
        say(kNobody, "ディゼが仲間に加わった！", "Dyze joined a party!", join_pause([this] { event_set2(); })),
        say(kNobody, "行っちまったな。", "There they go.", held([this, &r] {
              move_figure(r.figure2, 1.2f, 697, 1080, [this] { event_set2(); });
          })),
        say(crack(1), "ああ。", "Yeah."),
        say(crack(2), "あいつらなら心配ねえよ。", "No need to worry\nabout those two."),
        say(dyze(18), "わかってる。", "I know."),
        say(crack(1), "それより、  \nお前の方が心配だぜ。", "I'm more worried\nabout you."),
        say(dyze(18), "俺が？", "Me?", music("bgm_e2.mp3")),
        say(crack(1), "三日も寝ずに  \n調べ回ってたんだろ？", "You've been running around for\nthree days without sleep, right?"),
        say(crack(2), "顔に書いてあるぜ。", "It's written all over your face."),
        say(dyze(18), "…ちっ。", "...Tch."),
        say(dyze(19), "お前には敵わねえな。", "I can't hide anything\nfrom you."),
        say(crack(1), "森に着いたら、  \nまず休めよ。", "When we reach the forest,\nget some rest first."),
        say(crack(1), "見張りは俺がやる。", "I'll keep watch."),
        say(dyze(18), "ああ。", "All right."),
        say(dyze(18), "すまねえな、クラック。", "Thanks, Crack."),
        say(dyze(18), "昔から、お前には  \n助けられてばかりだ。", "You've always been the one\nhelping me out."),
        say(dyze(19), "今度、何かおごるぜ。", "I'll buy you something\nsome day."),
        say(crack(2), "言ったな。  \n忘れるなよ。", "You said it.\nDon't forget."),
        say(dyze(19), "へっ。", "Heh."),
        say(dyze(18), "さあ、行くか。", "Well, let's go."),
        say(crack(1), "おう。", "Right."),
        say(dyze(19), "ルックスワンプへ！", "To Minuma!"),
        say(crack(2), "遅れるなよ、ディゼ。", "Don't fall behind, Dyze."),
        act([this, &r](LineRun&) {
            hide_window();
            figure_dir3 = 9;
            r.figure3->set_texture("pc3_9.png");
            move_figure(r.figure3, 0.6f, 742, 1080, [this] { event_set2(); });
        }),
    });

    // 7: the prince finds the circle dead; a girl comes and takes him across.
    auto turn_lumberjack = [&r](LineRun&) {
        if (!r.hum) return;
        r.hum->stopAnime();
        r.hum->ranAnime("RIGHT1");
    };
    conversations[7] = lines_of({
        first([](LineRun&) { store("voice_event", 180); },
               say(zuzize(10), "なんだ？  \nここから移動できるのではないのか！？", "Why nothing happend!?\nIs it out of order!?")),
        say(kLumberjack, "おや、旅の方かね。", "Oh, a traveller, are you?", turn_lumberjack),
        say(kLumberjack, "その魔法陣は、  \n今は動かねえだよ。", "That magic circle\ndon't work these days."),
        say(kNobody, "動かない？  \nどういうことだ。", "It doesn't work?\nWhat do you mean?", held([this, &r] {
              figure_dir1 = 1;
              r.figure1->set_texture("pc6_1.png");
              move_figure(r.figure1, 0.3f, 697, 1035, [this] { event_set3(); });
          })),
        say(kLumberjack, "何年か前から、  \nぱったり止まっちまってな。", "It stopped all of a sudden,\nsome years back."),
        say(kLumberjack, "今じゃ、誰も  \n使っとらんだよ。", "Nobody uses it now."),
        say(zuzize(11), "そんな…。", "No..."),
        say(zuzize(9), "私は、どうしても  \n向こうの国へ行かねばならんのだ。", "I must get to the kingdom\non the other side."),
        say(kLumberjack, "向こうの国って、  \nギフトフィールドかね？", "The other side?\nYou mean Yono?"),
        say(zuzize(9), "そうだ。  \n他に道はないのか？", "Yes.\nIs there no other way?"),
        say(kLumberjack, "山を越えりゃ  \n行けねえこともねえが…。", "You could cross\nthe mountains, I suppose..."),
        say(kLumberjack, "今の季節は、  \n雪で道がふさがっとるだ。", "but this time of year\nthe snow blocks the road."),
        say(kLumberjack, "春まで待つしか  \nねえだろうなあ。", "You'd have to wait\ntill spring, I reckon."),
        say(zuzize(10), "春まで待てるものか！", "I cannot wait till spring!"),
        say(kLumberjack, "そう言われてもなあ…。", "Even if you say so..."),
        say(zuzize(11), "くっ…。  \nどうすれば…。", "Damn...\nWhat am I to do..."),
        say(kUnknown, "困っているみたいね。", "You look like\nyou're in trouble.", music("0")),
        say(kNobody, "その魔法陣、  \n私なら動かせるわよ。", "I can make that circle\nwork, you know.", held([this, &r] {
              r.figure3->set_visible(true);
              figure_dir3 = 5;
              move_figure(r.figure3, 1.5f, 697, 945, [this] { event_set3(); });
          })),
        say(kUnknown, "ふふ、驚いた？", "Heh, surprised?"),
        say(zuzize(11), "君は…？", "And you are...?"),
        say(kUnknown, "名乗るほどの者じゃないわ。", "No one worth naming."),
        say(kUnknown, "ただの通りすがりよ。", "Just passing through."),
        say(zuzize(9), "魔法陣を動かせると言ったな。  \n本当か？", "You said you could work\nthe circle. Is it true?"),
        say(kUnknown, "ええ。  \nちょっとしたコツがあるの。", "Yes.\nThere's a small trick to it."),
        say(zuzize(9), "頼む！", "Please!"),
        say(zuzize(9), "私をギフトフィールドへ  \n連れて行ってくれ！", "Take me to Yono!"),
        say(kUnknown, "いいわよ。  \nでも、ひとつ条件があるわ。", "All right.\nBut on one condition."),
        say(zuzize(11), "条件？", "A condition?"),
        say(kUnknown, "向こうに着いたら、  \nあなたの用事を教えてちょうだい。", "Once we get there,\ntell me what your business is."),
        say(kUnknown, "面白そうなら、  \n手伝ってあげてもいいわ。", "If it sounds interesting,\nI may even help you."),
        say(zuzize(9), "…わかった。", "...Very well."),
        say(zuzize(9), "約束しよう。", "I promise."),
        say(zuzize(9), "だが、なぜ  \n見ず知らずの私を助ける？", "But why help\na stranger like me?"),
        say(zuzize(10), "何か狙いでもあるのか？", "Are you after something?"),
        say(kUnknown, "あら、疑り深いのね。", "My, how suspicious you are."),
        say(kUnknown, "困っている人を見ると、  \n放っておけないだけよ。", "I just can't leave people\nin trouble alone."),
        say(zuzize(9), "……。", "......"),
        say(kUnknown, "それに…。", "Besides...", music("0")),
        say(zuzize(9), "それに？", "Besides?"),
        say(kUnknown, "…なんでもないわ。", "...Never mind.", music("bgm_e2.mp3")),
        say(zuzize(9), "おかしな娘だ。", "What a strange girl."),
        say(kUnknown, "聞こえてるわよ。", "I can hear you, you know."),
        say(kUnknown, "さあ、準備はいい？", "Now, are you ready?"),
        say(zuzize(9), "ああ。  \nいつでもいい。", "Yes.\nAny time."),
        say(kUnknown, "魔法陣の真ん中に立って。", "Stand in the middle\nof the circle."),
        say(kUnknown, "私の手を離さないでね。", "Don't let go of my hand."),
        say(kUnknown, "行くわよ！", "Here we go!"),
        say(zuzize(9), "うむ！", "Right!"),
        say(kUnknown, "光よ、道を開け…！", "Light, open the way...!"),
        say(kUnknown, "えいっ！", "Hah!"),
        say(zuzize(11), "うわっ！", "Whoa!"),
        say(kNobody, "着いたわ。  \nここがギフトフィールド王国よ。", "Here we are. This is Yono.", held([this, &r] {
              move_figure(r.figure3, 0.9f, 697, 1080, [this] { event_set3(); });
          })),
        say(kUnknown, "どう？  \nちゃんと動いたでしょ？", "See?\nIt worked just fine, didn't it?"),
        say(zuzize(11), "本当に…。", "It really did..."),
        say(kUnknown, "さあ、約束よ。", "Now, a promise is a promise."),
        say(kUnknown, "あなたの用事を聞かせて。", "Tell me your business."),
        say(kNobody, "（王子は少女に  \n事情を話した。）", "(The prince told the girl\nwhy he had come.)"),
        say(zuzize(9), "…というわけだ。", "...And that is all."),
        say(kUnknown, "ふうん。", "Hmm."),
        say(kUnknown, "やっぱり面白そうじゃない。", "It does sound interesting."),
        say(zuzize(9), "礼を言う。", "You have my thanks."),
        say(zuzize(9), "私は急がねばならん。", "I must hurry."),
        say(zuzize(9), "またどこかで会おう。", "Let us meet again\nsomewhere."),
        say(kUnknown, "ええ、きっとね。", "Yes, I'm sure we will."),
        say(zuzize(10), "さらばだ！", "Farewell!"),
        act([this, &r](LineRun&) {
            hide_window();
            move_figure(r.figure1, 2.7f, 697, 675, [this] { event_set3(); });
        }),
    });

    // 8: the lumberjack by the circle.
    conversations[8] = lines_of({
        say(kNobody, "その魔法陣から、  \nギフトフィールド王国へ行けるだよ。", "From that magic square, you can\nget to Yono Kingdom."),
    });

    // 9: the opening's lead-in: the window stays shut for two seconds, then the chain runs.
    auto opening = act([this, &r](LineRun&) {
        chain9_.reset();
        event_cnt = 0;
        store("animestop", 1);
        r.mes_label->set_visible(false);
        r.mes_window->set_visible(false);
        after(r.mes_label, engine::fade_in(2.0), [this] { event_set4(); });
    });
    conversations[9] = lines_of({opening, opening});
}

}  // namespace ril
