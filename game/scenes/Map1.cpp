/*
 * Describes a town of two parts, a village and a church, as tables of entries, exits, people,
 * chests and talks, and answers the base scene from them. The entry number decides the part, and
 * the part decides which cast and conversations apply. story_flg is read at the time of use: at 2
 * the chief holds the party-join talk, whose end calls event_set() to store 3 and reopen the town.
 * Person numbers tie the tables together, so a change to one usually needs the same change in the
 * others.
 */
#include "game/scenes/Map1.hpp"

#include "game/core/Keys.hpp"
#include "game/scenes/place/talk/StoryLines.hpp"

namespace ril {

using namespace place;
using namespace place::talk;

Map1cls*& m1 = Map1::live_record();

namespace {

constexpr int kJoinLines = 78;

// Part 1 is the village, part 2 the church under it.
int part_of(int start_no) { return start_no == 2 ? 2 : 1; }

// Chest talks are numbered from 21 because they share village_ with the people, whose numbers stay
// below that. The money chest gives its sum three times, as a number and as text in each language;
// change all three together.
std::vector<Chest> make_chests() {
    return {item_chest(1, 1, 21, keys::chest(1, 1, 1), 472, 1845, 1),
            item_chest(2, 1, 22, keys::chest(1, 1, 2), 517, 1305, 3),
            item_chest(3, 1, 23, keys::chest(1, 1, 3), 472, 900, 6),
            money_chest(4, 1, 24, keys::chest(1, 1, 4), 1732, 1080, 60, "６０", "60")};
}

// Built once and kept for the whole run, so chest_table() can hand out its address.
const std::vector<Chest>& chests() {
    static const std::vector<Chest> c = make_chests();
    return c;
}

// The price of 10 is also written out in both texts of the question, so a new price has to be
// changed in three places.
InnDef inn_def() {
    InnDef d;
    d.price = 10;
    d.music = "bgm_f3.mp3";
    d.greeting = {"いらっしゃいませ。", "Welcome."};
    d.price_question = {"ひと晩１０リルになりますが、  \nお泊りになりますか？", "10 Rils for one night.\nWould you stay tonight?"};
    d.come_again = {"またお越しください。", "Please come again."};
    d.short_of_money = {"リルが足りません。", "You don't have enough money."};
    d.good_rest = {"ごゆっくりお休みください。", "Please have a good rest."};
    return d;
}

// Who resumes with which animation when the menu closes.
std::string resume_anime(int n) {
    // In the village these numbers repeat the facings in make_cast(): 4, 6, 9 and 12 look left, 2
    // and 8 right. Turn a villager there and this list must follow, or he turns back when the menu
    // closes.
    if (n == 4 || n == 6 || n == 9 || n == 12) return key("LEFT%i", n);
    if (n == 2 || n == 8) return key("RIGHT%i", n);
    return key("FRONT%i", n);
}

}  // namespace

const PlaceDef& Map1::data() {
    static const PlaceDef d = [] {
        PlaceDef d;
        d.class_name = "Map1";
        d.map_id = 1;
        d.form = Form::Town;
        d.step = StepForm::Town;
        d.gate = SpellGate::Warp;
        d.shop = d.church = true;
        d.yes_no = true;
        d.fade_overlay = true;
        // The table around it is built only once, but this function reads story_flg at each call,
        // so the village map can change with the story.
        d.choose_part = [](int start_no) {
            PartChoice c;
            c.part = c.map_no = part_of(start_no);
            if (c.part == 2) {
                c.tmx = "map1_3.tmx";
                c.music = "bgm_f6.mp3";
            } else {
                c.tmx = story_flg() == 2 ? "map1_2.tmx" : "map1_1.tmx";
                c.music = "bgm_f3.mp3";
            }
            return c;
        };
        // The entries at the two ends of the stair lie 45 away from the stair's own squares: entry
        // 1 is at y 1665 and the way down at 1710, entry 2 at 990 and the way up at 945. An
        // arriving party therefore does not stand on the way back.
        d.spawns = {{1, {1822, 1665}, 1}, {2, {967, 990}, 9}, {3, {1237, 1620}, 9}, {99, {967, 1755}, 9}};
        d.spawn_default = {-1, {1237, 720}, 9};
        // Each offset is (320, 568) minus the spawn of the same entry: for entry 1, 320 - 1822 =
        // -1502 and 568 - 1665 = -1097. The default pair follows the same sum, so a moved spawn
        // needs its offset worked out again.
        d.offsets = {{1, {-1502, -1097}}, {2, {-647, -422}}, {3, {-917, -1052}}, {99, {-647, -1187}}};
        d.offset_default = {-917, -152};
        // In these rows part is where the stair lies and entry is where it leads: the way down is
        // in part 1 and gives entry 2, which choose_part turns into the church.
        ExitRow down;
        down.where = {Area::at(1822, 1710)};
        down.entry = 2;
        down.part = 1;
        down.same_place = true;
        ExitRow up;
        up.where = {Area::at(967, 945)};
        up.entry = 1;
        up.part = 2;
        up.same_place = true;
        d.exits = {exit_to({Area::outside(338, 2181, 676, 2024)}, "Field1", 1, {}, 1), down, up};
        return d;
    }();
    return d;
}

// Prepares the talks of both parts up front, whatever the entry. The chief, person 14, is left out
// of village_ because he has two conversations, kept in chief_ and join_.
Map1::Map1() : inn_(talk, yado_cnt, inn_def()) {
    village_ = {
        {1, {{say("この年になって分かったことがある。", "I have somethings that I finally\nrealized in this age."),
              say("生きるというのは  \nただ呼吸をすることではない。", "Living is not just breathing."),
              say("行動することじゃ。", "It's acting.")}}},
        {2, {{say("『聖霊の祝福』を知っているかい？", "Do you know\n“blessing of Holy spirit?“"),
              say("階段の下の聖堂で、神父さまが  \n祝福をさずけてくださるんだ。",
                  "The priest in the shrine down\nthe stairs gives the blessing."),
              say("祝福を受けると、  \n新しい力が身につくそうだよ。", "They say the blessing brings\nyou new power."),
              say("一度、聖堂をたずねてみるといい。", "You should visit the shrine once.")}}},
        {3, {{say("この先の階段を下りると、聖堂です。", "There is the shrine\njust down the stairs ahead.")}}},
        {4, {{shop_greeting("いらっしゃい！  \nここは道具屋だよ！", "Welcome! We are item shop!", 2, 1)}}},
        {5, {{say("かつて、ルド殿が使っていた剣は  \n一度に複数の敵を攻撃できたとか…。",
                  "People say that the sword of\nMr. Ludo used to attack several\nenemies all at once."),
              say("それが本当なら、手に入れたいものだ。", "If it is true, I really wanna get it....")}}},
        {6, {{say("最近、モンスターが少しずつ  \n強くなっている気がする。",
                  "It seems that monsters are\nbecoming stronger little by little."),
              say("もっと強い武器を買っておくべきか…", "I wonder if I should buy more\npowerful weapon....")}}},
        {7, inn_.conversation()},
        {8, {{say("南西の旅人のほこらは、  \nラージシュライン公国へ行けますよ。",
                  "You can go to Omiya Kingdom\nthrough the Southwestern travelers\nshrine.")}}},
        {9, {{say("ツボやタル、タンスの中には  \nアイテムが入っていることがあるぜ。",
                  "Sometimes, you can find items\nin the vase, barrel or closet!")}}},
        {10, {{say("北西の橋の先には、  \n強いモンスターがいるらしいわよ。",
                   "I heard that there is a strong\nmonster ahead the Northwestern\nbridge."),
               say("もし行くなら、  \nしっかりと準備をすることね。", "When you go there, you'd better\nprepare well.")}}},
        {11, {{say("洞窟には強いモンスターが集まっている。  \n強さに自信がなければ近よらないことだ。",
                   "Strong monsters are in the cave.\nUnless you have confidence in your\nstrength, keep away to the cave.")}}},
        {12, {{say("東のテーブルフォレストの街に行きたいの。  \nでもモンスターがすごく強いのよね…。",
                   "I hope to go to Eastern Bonsai\nvillage. But monsters around there\nare too strong for me....")}}},
        {13, {{say("ここはビカム村です。", "This is Onari-town")}}},
    };
    // Has to follow the assignment of village_, which would otherwise throw the chests' entries
    // away.
    for (const Chest& c : chests()) village_[c.talk] = chest_conversation(c);
    chief_.lines = {say("ここはとてもいい村でしょう？  \n私はこの村が大好きなんですよ。",
                        "This is a good village right?\nI love this place so much.")};
    // The scene is still under construction here; the call only takes a reference to it, for the
    // last line to use much later.
    join_ = map1_join_conversation(*this);

    church_ = {
        {1, {{church_greeting("われらが聖霊の子よ、何か困りごとかな？",
                              "Our children of Holy spirit,\ndo you need any help?")}}},
        {2, {{say("聖霊の祝福は、  \nレベルが低いうちに受けた方が有利だよ。",
                  "You should get blessing of Holy \nspirit when your level is not so high.")}}},
        {3, {{say("聖霊の祝福を受けるには、  \n『祝福のオーブ』が。", "You need blessed Orb for blessing\nof Holy spirit,"),
              say("アビリティをお店で購入するには  \n『アビリティルビー』が必要です。",
                  "and you need Ability rubies\nwhen you buy the ability at the store.")}}},
    };
}

bool Map1::init() {
    if (!TalkScene::init()) return false;
    if (rec().overlay) rec().overlay->set_position(787, 1125);
    return true;
}

void Map1::make_cast() {
    struct Person {
        int no, x, y;
        const char* picture;
        const char* anime;
    };
    static const Person village[] = {
        {1, 652, 1800, "npc13.png", "FRONT1"},  {2, 832, 1710, "npc9.png", "RIGHT2"},
        {3, 1867, 1440, "npc8.png", "FRONT3"},  {4, 652, 990, "npc15.png", "LEFT4"},
        {5, 877, 1035, "npc4.png", "FRONT5"},   {6, 607, 855, "npc9.png", "LEFT6"},
        {7, 1687, 990, "npc14.png", "FRONT7"},  {8, 1867, 1035, "npc6.png", "RIGHT8"},
        {9, 652, 1305, "npc17.png", "LEFT9"},   {10, 1462, 990, "npc12.png", "FRONT10"},
        {11, 2047, 1350, "npc10.png", "FRONT11"}, {12, 967, 1080, "npc16.png", "LEFT12"},
        {13, 1282, 765, "npc11.png", "FRONT13"}, {14, 1237, 1665, "npc2.png", "FRONT14"},
    };
    static const Person church[] = {
        {1, 967, 1845, "npc7.png", "FRONT1"},
        {2, 922, 1440, "npc2.png", "FRONT2"},
        {3, 1012, 1665, "npc8.png", "FRONT3"},
        {4, 877, 1620, "npc14.png", "FRONT4"},
    };
    if (part == 2) {
        for (const Person& p : church) HumCreate(p.no, p.x, p.y, p.picture, p.anime);
        return;
    }
    for (const Person& p : village) HumCreate(p.no, p.x, p.y, p.picture, p.anime);
    // She stands 45 to the right of the chief, and only while the join is still to come; once
    // event_set() has stored 3, the rebuilt town leaves her out.
    if (story_flg() == 2) HumCreate(15, 1282, 1665, "pc2.png", "FRONT15");
}

void Map1::on_build() {
    set_int("ruura_check2", 1);
    set_int("death_return", 1);
}

void Map1::people_pause(bool paused) {
    // The saint keeps moving while the menu is open.
    int last = part == 2 ? 4 : 14;
    auto& hum = rec().hum;
    // hum is indexed by person number, so slot 0 is passed over; the size test and the null test
    // cover people who were not made.
    for (int n = 1; n <= last && n < static_cast<int>(hum.size()); ++n) {
        Human* h = hum[static_cast<std::size_t>(n)];
        if (!h) continue;
        if (paused)
            h->stopAnime();
        else
            h->ranAnime(resume_anime(n));
    }
}

// The positions repeat those of make_cast(), and the last number of a person or counter is how
// many lines the talk has: person 2 has four. Move a person or add a line and this table must
// change too.
const std::vector<TalkSpot>& Map1::talk_spots() const {
    static const std::vector<TalkSpot> spots = [] {
        // Both parts have people numbered 1 to 3, so each spot carries its part to keep them
        // apart.
        auto in = [](int p, TalkSpot s) {
            s.part = p;
            return s;
        };
        TalkSpot shop = counter(4, 652, 990, 1);
        shop.from_right = true;
        TalkSpot six = person(6, 607, 855, 2);
        six.from_right = true;
        TalkSpot chief = person(14, 1237, 1665);
        // A function, not a number, because the table is built once while story_flg changes during
        // play.
        chief.lines_now = [] { return story_flg() == 2 ? kJoinLines : 1; };
        std::vector<TalkSpot> s = {
            in(1, person(1, 652, 1800, 3)),  in(1, person(2, 832, 1710, 4)),   in(1, person(3, 1867, 1440, 1)),
            in(1, shop),                     in(1, person(5, 877, 1035, 2)),   in(1, six),
            in(1, counter(7, 1687, 990, Inn::kLines)), in(1, person(8, 1867, 1035, 1)),
            in(1, person(9, 652, 1305, 1)),  in(1, person(10, 1462, 990, 2)),  in(1, person(11, 2047, 1350, 1)),
            in(1, person(12, 967, 1080, 1)), in(1, person(13, 1282, 765, 1)),  in(1, chief),
        };
        for (const Chest& c : chests()) s.push_back(in(1, object(c.talk, c.x, c.y, c.key)));
        s.push_back(in(2, counter(1, 967, 1845, 1)));
        s.push_back(in(2, person(2, 922, 1440, 1)));
        s.push_back(in(2, person(3, 1012, 1665, 2)));
        return s;
    }();
    return spots;
}

const std::vector<Chest>* Map1::chest_table() const { return &chests(); }

// Gives null for a number without a talk, such as the church's person 4. The chief is settled
// before the village_ lookup, by the same story_flg test that picks his line count.
const Conversation* Map1::conversation(int no) {
    if (part == 2) {
        auto it = church_.find(no);
        return it == church_.end() ? nullptr : &it->second;
    }
    if (no == 14) return story_flg() == 2 ? &join_ : &chief_;
    auto it = village_.find(no);
    return it == village_.end() ? nullptr : &it->second;
}

int Map1::answer(int no, int tag) { return part == 1 && no == 7 ? inn_.answer(tag) : 0; }

// Storing 3 has the rebuilt town take map1_1.tmx, leave out person 15 and give the chief his
// everyday line, so the join does not repeat. Entry 3 sets the party at (1237, 1620), 45 from the
// chief. The values are flushed before the scene is opened, because the new build reads them.
void Map1::event_set() {
    stop_walk_timer();
    set_int("start_pos", 3);
    set_int("story_flg", 3);
    set_int("member", 2);
    flush();
    common.member_level_set(2);
    open_scene("Map1", 3, 3.0f);
}

}  // namespace ril
