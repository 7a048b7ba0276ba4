#include "game/places/world/Field10_1.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/WorldMap.hpp"
#include "game/scenes/place/talk/StoryLines.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Field10_1cls*& f10_1 = Field10_1::live_record();

namespace {

constexpr int kOpeningStage = 83;
constexpr int kRoadStage = 88;
constexpr int kVoiceScene = 122;
constexpr int kRoadLines = 77;  // 76 spoken lines and the closing step
constexpr double kLeadIn = 2.0;
constexpr double kPanSeconds = 8.0;
constexpr float kCastleFade = 2.0f;

bool at_stage(int s) { return get_int("story_flg") == s; }

}  // namespace

const PlaceDef& Field10_1::data() {
    static const PlaceDef d = [] {
        PlaceDef d = world_map("Field10_1", 409, "", SpellGate::Warp2);
        d.choose_part = [](int) {
            PartChoice c{1, 1, "field10_1.tmx"};
            c.music = at_stage(kOpeningStage) ? "0" : at_stage(kRoadStage) ? "bgm_e10.mp3" : "bgm_f9.mp3";
            return c;
        };
        // The prince leads at the build; from the first step every slot shows its stored character.
        d.build_leader_chara = 6;
        // Shown again by the first walk tick that starts no talk.
        d.pad_hidden_at_start = true;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
        apply_content(d, content_of("Field10_1"));
        return d;
    }();
    return d;
}

TalkRules Field10_1::talk_rules() {
    TalkRules r;
    r.portraits = TalkRules::Portraits::FaceOnly;
    return r;
}

Field10_1::Field10_1()
    : opening_({
          [this] {
              // The picture pans across the map.
              after(rec().overlay, engine::move_to(kPanSeconds, {340, 1395}), [this] { event_set(); });
          },
          [this] {
              set_int("start_pos", 6);
              flush();
              leave_to("Map62_1", 6, kCastleFade);
          },
      }) {
    conversations[1] = field10_1_road_conversation();
}

void Field10_1::on_build() {
    if (!at_stage(kOpeningStage)) return;
    party_visible(0, false);
    party_visible(1, false);
}

bool Field10_1::init() {
    if (!TalkScene::init()) return false;
    Field10_1cls& r = rec();
    r.overlay = engine::Sprite::create("robika_opning.jpg");
    r.overlay->set_position(1700, 1330);
    if (!at_stage(kOpeningStage)) r.overlay->set_opacity(0);
    add_child(r.overlay, 6);
    nodes.overlay = r.overlay;
    return true;
}

bool Field10_1::story_triggers() {
    if (at_stage(kOpeningStage)) {
        show(Overlay::Pad, false);
        show(Overlay::Menu, false);
        set_int("animestop", 1);
        set_int("eventstop", 1);
        flush();
        stop_walk_timer();
        event_cnt = 0;
        opening_.reset();
        after(rec().mes_label, engine::fade_out(kLeadIn), [this] { event_set(); });
        return true;
    }
    if (at_stage(kRoadStage)) {
        set_int("eventstop", 1);
        flush();
        kaiwa_cnt = 1;
        open_after_lead_in(1, kRoadLines, kLeadIn);
        return true;
    }
    // The factory hid the menu with the pad; the tick brings both back.
    if (kaiwa_cnt == 0) show(Overlay::Menu, true);
    return false;
}

void Field10_1::event_set() {
    ++event_cnt;
    opening_.next();
}

Conversation field10_1_road_conversation() {
    Conversation c;
    c.lines = {
        first(voice_scene(kVoiceScene), say(kaya(23), "チッ…チッ…チッ…チッ…チッ…チッ…", "tick-- tick-- tick-- tick-- tick--")),
        say(zuzize(17), "……何をそんなに  \nいらだっている？", "...Why are you\nso irritated?"),
        say(kaya(23), "いらだってなんか  \nいないわよ。", "I am not irritated."),
        say(zuzize(0), "……。", "......"),
        say(zuzize(0), "（どう見ても  \nいらだっているが…）", "(She looks irritated,\nwhichever way you see it...)"),
        say(kaya(10), "だいたいね、どうして私が  \n王子のお守りを  \nしなきゃいけないのよ。",
            "I mean, why do I have to\nbabysit a prince?", music("bgm_e12.mp3")),
        say(kaya(10), "黒い土の調査なら  \n私ひとりで十分なのに。", "I could look into the dark\nsoil perfectly well alone."),
        say(zuzize(17), "聖域の扉は王家の宝玉でしか  \n開かない。  \n父上もそう言っていただろう。",
            "Only the royal jewel opens\nthe door of the sanctuary.\nFather told you so."),
        say(kaya(23), "だから、その宝玉だけ  \n貸してくれればいいの！", "So just lend me the jewel!"),
        say(zuzize(17), "それはできない。  \n宝玉は王家の者が持つ決まりだ。",
            "I can't. The jewel must stay\nwith the royal family."),
        say(kaya(10), "かたいわねえ…。", "So stiff..."),
        say(zuzize(17), "それに、これはこの国のことだ。  \n俺が見届けなければならない。",
            "Besides, this is my country's\ntrouble. I must see it through."),
        say(kaya(10), "……ふうん。", "...Hmm."),
        say(zuzize(1), "なんだ？", "What?"),
        say(kaya(9), "べつに。  \n少しは王子らしいことも  \n言うのね。", "Nothing. You can sound\nlike a prince after all."),
        say(kaya(13), "でも、足手まといになったら  \n置いていくからね。", "But if you slow me down,\nI'm leaving you behind.",
            music("0")),
        say(zuzize(1), "……肝に銘じておく。", "...I'll keep that in mind."),
        say(kaya(13), "よろしい。  \nじゃあ、まずは情報集めね。", "Good.\nThen first, we gather news.",
            music("bgm_e2.mp3")),
        say(zuzize(17), "情報？", "News?"),
        say(kaya(23), "黒い土がどこから  \n広がってきたのか、よ。", "Of where the dark soil\nstarted spreading from."),
        say(zuzize(1), "被害が出ているのは  \n西の村々だと聞いている。", "I hear the western villages\nhave suffered most."),
        say(zuzize(1), "東のバザーになら  \n旅人も集まるはずだ。", "And travellers gather\nat the eastern bazaar."),
        say(kaya(10), "バザー！  \nいいじゃない、行きましょ！", "A bazaar!\nSounds great, let's go!"),
        say(zuzize(1), "……遊びに行くわけでは  \nないぞ。", "...We are not going there\nto have fun."),
        say(kaya(10), "わかってるわよ。  \n情報集め、情報集め。", "I know, I know.\nGathering news."),
        say(zuzize(1), "（本当にわかって  \nいるのか…）", "(Does she really...?)"),
        say(zuzize(1), "ところで、  \nひとつ聞いてもいいか。", "By the way,\nmay I ask you something?"),
        say(kaya(12), "なに？", "What is it?"),
        say(zuzize(1), "剣術大会で六度も優勝したと  \n聞いた。本当なのか？",
            "I heard you won the sword\ntournament six times.\nIs that true?"),
        say(zuzize(1), "聖女というのは  \n祈るものだと思っていた。", "I thought saints were\nthe praying kind."),
        say(kaya(14), "祈るだけで魔物がいなくなるなら  \n苦労しないわ。",
            "If praying made monsters\nvanish, life would be easy."),
        say(kaya(14), "守りたいものがあるなら、  \n自分の手で守るの。", "If you want to protect\nsomething, do it yourself."),
        say(zuzize(17), "……なるほど。", "...I see."),
        say(kaya(13), "王子こそ、  \n剣は使えるの？", "And you, Prince?\nCan you use a sword?"),
        say(kaya(13), "お城の中で本ばかり  \n読んでたんじゃない？", "Didn't you spend all day\nreading in the castle?"),
        say(zuzize(1), "心配はいらない。  \n剣の稽古は欠かしていない。", "No need to worry.\nI never skip sword practice."),
        say(kaya(14), "じゃあ、  \n期待してるわ。", "Then I'll\ncount on you."),
        say(zuzize(1), "ああ。", "Right."),
        say(zuzize(17), "……それと、  \nもうひとつ。", "...And one\nmore thing."),
        say(kaya(4), "まだあるの？", "There's more?"),
        say(zuzize(1), "さっきから何を  \n舌打ちしていたんだ？", "What were you clicking\nyour tongue about?"),
        say(kaya(4), "……。", "......"),
        say(kaya(4), "言わなきゃだめ？", "Do I have to say?"),
        say(zuzize(1), "気になる。", "I'd like to know."),
        say(zuzize(15), "まさか、俺のことが  \n気に入らないのか？", "Don't tell me...\nyou dislike me?"),
        say(kaya(1), "ちがうわよ。", "That's not it."),
        say(zuzize(0), "……では、なんだ？", "...Then what is it?"),
        say(zuzize(0), "……。", "......"),
        say(kaya(12), "……お城の料理が  \nおいしすぎたの。", "...The castle food was\ntoo delicious."),
        say(kaya(12), "旅に出たら、  \nもう食べられないでしょ。", "Once we're on the road,\nI can't eat it anymore."),
        say(zuzize(1), "……それだけか？", "...That's all?"),
        say(kaya(4), "それだけって何よ！  \n大事なことでしょ！", "What do you mean, that's all?\nIt matters!"),
        say(zuzize(1), "……ふっ。", "...Heh."),
        say(kaya(4), "笑ったわね！？", "Did you just laugh!?"),
        say(zuzize(1), "いや、すまない。  \n少し安心した。", "No, forgive me.\nI'm a little relieved."),
        say(zuzize(1), "聖女も人なのだな。", "So a saint is human, too."),
        say(kaya(7), "当たり前でしょ。  \n…まったく。", "Of course I am.\n...Honestly.", music("bgm_e10.mp3")),
        say(zuzize(1), "黒い土を止めたら、  \n城の料理人に腕をふるわせよう。",
            "Once we stop the dark soil,\nthe castle cooks shall\nmake you a feast."),
        say(kaya(8), "ほんとに！？  \n約束よ！", "Really!?\nIt's a promise!"),
        say(zuzize(1), "ああ、約束だ。", "Yes, a promise."),
        say(kaya(17), "よーし、  \nやる気が出てきたわ！", "All right,\nnow I'm fired up!"),
        say(kaya(4), "……ねえ、王子。", "...Hey, Prince."),
        say(kaya(4), "ひとつだけ  \n言っておくわ。", "Let me tell you\none thing."),
        say(kaya(4), "……。", "......"),
        say(kaya(4), "……。", "......"),
        say(kaya(1), "黒い土は、ただの土じゃない。  \n触れたものを蝕む毒よ。",
            "The dark soil is no mere soil.\nIt's a poison that eats\nwhatever it touches."),
        say(kaya(1), "絶対に素手で  \n触らないで。", "Never touch it with\nyour bare hands."),
        say(zuzize(17), "……わかった。", "...Understood."),
        say(zuzize(1), "詳しいのだな。", "You know a lot about it."),
        say(kaya(1), "……昔、少しね。", "...A little, from long ago."),
        say(zuzize(1), "昔？", "Long ago?"),
        say(kaya(1), "なんでもない。  \nさ、行きましょう。", "Never mind.\nCome on, let's go."),
        say(kaya(1), "日が暮れる前に  \nバザーに着きたいわ。", "I want to reach the bazaar\nbefore the sun sets."),
        say(zuzize(15), "（昔…？）", "(Long ago...?)"),
        say(kaya(1), "王子ー！  \n置いていくわよー！", "Prince!\nI'm leaving you behind!"),
        say(zuzize(0), "ああ、今行く。", "Yes, I'm coming."),
        act([](LineRun& r) {
            r.talk.common().bgm_select("bgm_f9.mp3");
            set_int("story_flg", 89);
            flush();
            r.talk.kaiwa_end();
        }),
    };
    return c;
}

}  // namespace ril
