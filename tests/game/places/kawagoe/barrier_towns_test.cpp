// The third chapter's towns on the way to the barrier: what each build writes and where it
// stands the party, the inns, the churches and shops, the finds, and the magic square's crest
// ceremony in its inner chamber.
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kawagoe_fixture.hpp"

namespace ril::test {
namespace {

class BarrierTowns : public NishiTest {
protected:
    void SetUp() override {
        NishiTest::SetUp();
        set_int("story_flg", 127);
        flush();
    }
    static int sid_knows(int spell) {
        int n = 0;
        for (int i = 1; i <= get_int("pc1_mahoucnt"); ++i) n += get_int(key("pc1_mahou%d", i)) == spell;
        return n;
    }
    // Taps on as play_to does until the open conversation closes.
    void play_through(place::PlaceLayer* p) { play_to(p, std::numeric_limits<int>::max()); }
    // The chamber built, the leader stepping onto the circle's centre from below.
    place::ContentPlace* onto_the_circle() {
        auto* p = static_cast<place::ContentPlace*>(build("Map94_1", 127, 6));
        stand(p, 922, 1800, 9);
        walk(p, 1, 1);
        EXPECT_EQ(p->pc_y, 1845);
        g.advance_seconds(0.2);
        return p;
    }
    // A scholar's first account opened from two squares to the scholar's left (at (x, y)),
    // its flag still 0: talk `spot`, `lines` long, voice scene `voice`, the map held.
    place::PlaceLayer* open_account(const char* cls, const char* flag, int x, int y, int spot, int lines, int voice) {
        set_int(flag, 0);
        place::PlaceLayer* p = build(cls, 127, 0);
        look(p, x, y, 13);
        EXPECT_EQ(p->kaiwa_no, spot);
        EXPECT_EQ(p->kaiwa_max, lines);
        ok();
        EXPECT_EQ(get_int("voice_event"), voice);
        EXPECT_EQ(get_int("eventstop"), 1);
        return p;
    }
};

TEST_F(BarrierTowns, EveryBuildRecordsThePlaceAndStandsThePartyByEntry) {
    struct Case {
        const char* cls;
        int entry, part, x, y, code, view_x, view_y;
        const char* tmx;
        int death_return, warp, map_id;
    } cases[] = {
        {"Map94_1", 0, 1, 922, 765, 9, -602, -197, "map94_1.tmx", 25, 28, 223},
        {"Map94_1", 7, 1, 922, 765, 9, -602, -197, "map94_1.tmx", 25, 28, 223},
        {"Map94_1", 5, 1, 1462, 1485, 1, -1142, -917, "map94_1.tmx", 25, 28, 223},
        {"Map94_1", 6, 2, 832, 945, 9, -512, -377, "map64_4.tmx", 25, 28, 223},
        {"Map94_1", 99, 1, 1282, 1845, 9, -962, -1277, "map94_1.tmx", 25, 28, 223},
        // The mall: every entry at the north gate; no revival town (the 1 put before stays).
        {"Map93_1", 0, 1, 922, 900, 9, -602, -332, "map93_1.tmx", 1, 27, 222},
        {"Map93_1", 99, 1, 922, 900, 9, -602, -332, "map93_1.tmx", 1, 27, 222},
        {"Map95_1", 0, 1, 742, 1260, 9, -422, -692, "map95_1.tmx", 26, 29, 224},
        {"Map95_1", 3, 1, 742, 1260, 9, -422, -692, "map95_1.tmx", 26, 29, 224},
        {"Map95_1", 99, 1, 1237, 1890, 9, -917, -1322, "map95_1.tmx", 26, 29, 224},
        // The village beyond the barrier: the world map's gate, beside both doors, inside the
        // house and the hut, revival; an entry no caller passes is the gate's.
        {"Map99_1", 0, 1, 2047, 765, 9, -1727, -197, "map99_1.tmx", 27, 30, 231},
        {"Map99_1", 7, 1, 2047, 765, 9, -1727, -197, "map99_1.tmx", 27, 30, 231},
        {"Map99_1", 1, 1, 652, 2070, 5, -332, -1502, "map99_1.tmx", 27, 30, 231},
        {"Map99_1", 2, 1, 517, 2070, 13, -197, -1502, "map99_1.tmx", 27, 30, 231},
        {"Map99_1", 3, 2, 1012, 900, 9, -692, -332, "map99_2.tmx", 27, 30, 231},
        {"Map99_1", 4, 3, 832, 1215, 1, -512, -647, "map99_3.tmx", 27, 30, 231},
        {"Map99_1", 99, 1, 922, 1890, 9, -602, -1322, "map99_1.tmx", 27, 30, 231},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.entry));
        set_int("death_return", 1);
        for (int w = 25; w <= 31; ++w) set_int(keys::ruura_check(w), 0);
        place::PlaceLayer* p = build(c.cls, 127, c.entry);
        EXPECT_EQ(p->part, c.part);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), leader_picture(c.code));
        EXPECT_EQ(p->position(), (engine::Vec2{float(c.view_x), float(c.view_y)}));
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(get_int("death_return"), c.death_return);
        for (int w = 25; w <= 31; ++w) EXPECT_EQ(get_int(keys::ruura_check(w)), w == c.warp) << w;
        EXPECT_EQ(get_int("lastmap"), c.map_id);
    }
}

TEST_F(BarrierTowns, TheInnsTakeTheirPriceFromTheGoldOrTurnThePartyAway) {
    struct Inn { const char* cls; int stage, spot, x, y; const char* music; } inns[] = {
        {"Map94_1", 127, 4, 1192, 1215, "bgm_f4.mp3"},
        {"Map93_1", 128, 5, 697, 1080, "bgm_f5.mp3"},
        {"Map95_1", 127, 7, 2452, 1800, "bgm_f3.mp3"},
        {"Map99_1", 127, 11, 607, 1845, "bgm_f3.mp3"},
    };
    for (const Inn& inn : inns) {
        // The price exactly, one short, and no.
        struct Night { int gold; bool yes; int line, gold_after; } nights[] = {
            {150, true, 8, 0}, {149, true, 6, 149}, {500, false, 4, 500},
        };
        for (const Night& n : nights) {
            SCOPED_TRACE(std::string(inn.cls) + " " + std::to_string(n.gold) + (n.yes ? " yes" : " no"));
            set_int("gold", n.gold);
            set_int("now_hp1", 3);
            set_int("now_hp2", 0);
            place::PlaceLayer* p = build(inn.cls, inn.stage, 0);
            look(p, inn.x, inn.y, 9);
            ASSERT_EQ(p->kaiwa_no, inn.spot);
            ok();
            next();
            next();
            answer(p, n.yes);
            EXPECT_EQ(p->kaiwa_cnt, n.line);
            tap_out(p);
            g.advance_seconds(8.5);
            const bool stays = n.line == 8;
            EXPECT_EQ(get_int("gold"), n.gold_after);
            EXPECT_EQ(get_int("now_hp1"), stays ? 300 : 3);
            EXPECT_EQ(get_int("now_hp2"), 0) << "the fallen stay down";
            if (stays) { EXPECT_EQ(g.music(), inn.music); }
            EXPECT_EQ(get_int("eventstop"), 0);
            EXPECT_EQ(get_int("animestop"), 0);
        }
    }
}

// Kind 0: the church.
TEST_F(BarrierTowns, TheChurchesAndShopsOpenOnTheirTownsStock) {
    check_services({{"Map94_1", 127, 7, 1282, 1935, 0, 0},
                    {"Map93_1", 128, 8, 1147, 1260, 0, 0},
                    {"Map93_1", 128, 9, 697, 1845, 1, 222},
                    {"Map93_1", 128, 10, 1147, 1845, 2, 222},
                    {"Map93_1", 128, 11, 1147, 2115, 3, 222},
                    {"Map93_1", 128, 12, 697, 2115, 4, 222},
                    {"Map95_1", 127, 2, 2092, 1890, 2, 224},
                    {"Map95_1", 127, 3, 1867, 1935, 1, 224},
                    {"Map95_1", 127, 4, 787, 1890, 4, 224},
                    {"Map95_1", 127, 5, 607, 1890, 3, 224},
                    {"Map95_1", 127, 6, 1237, 1980, 0, 0},
                    {"Map99_1", 127, 2, 1327, 1530, 3, 231},
                    {"Map99_1", 127, 3, 1507, 1530, 4, 231},
                    {"Map99_1", 127, 6, 877, 1170, 2, 231, 45},
                    {"Map99_1", 127, 7, 877, 1395, 1, 231, 45},
                    {"Map99_1", 127, 10, 922, 1980, 0, 0}},
                   [this](const ServiceCase& c) { return build(c.cls, c.stage, 0); });
}

TEST_F(BarrierTowns, HiddenFindsGiveOnceAndAnItemWaitsForRoom) {
    check_chests({{"Map94_1", 127, 0, 652, 1980, 21, "item94_1_1", 2300, 0},
                  {"Map94_1", 127, 0, 1147, 1080, 22, "item94_1_2", 0, 14},
                  {"Map95_1", 127, 0, 1957, 1845, 31, "item95_1_1", 0, 16},
                  {"Map95_1", 127, 0, 1147, 1350, 32, "item95_1_2", 0, 18},
                  // One in the open, one in the house, one in the hut: each key is part 1's.
                  {"Map99_1", 127, 0, 517, 1260, 31, "item99_1_1", 0, 12},
                  {"Map99_1", 127, 3, 922, 1260, 32, "item99_1_2", 0, 1},
                  {"Map99_1", 127, 4, 472, 1305, 33, "item99_1_3", 0, 15}});
    // The mall's money lies in the closed mall and the open one alike, and pays once in all.
    for (int stage : {127, 128}) {
        set_int("item93_1_1", 0);
        check_chests({{"Map93_1", stage, 0, 562, 1260, 20, "item93_1_1", 1550, 0}});
    }
    set_int("item93_1_1", 0);
    place::PlaceLayer* p = build("Map93_1", 127, 0);
    face_up_to(p, 562, 1260);
    ok();
    tap_out(p);
    p = build("Map93_1", 128, 0);
    face_up_to(p, 562, 1260);
    EXPECT_EQ(p->kaiwa_no, 0) << "taken in the closed mall, gone from the open one";
}

// Below stage 128 the mall is closed: one person, whose one line is all there is to hear; from
// 128 it is open with thirteen people and their talks.
TEST_F(BarrierTowns, TheMallOpensWithTheStoryStage) {
    auto shown = [](place::PlaceLayer* p) {
        int n = 0;
        for (const auto* h : static_cast<place::ContentPlace*>(p)->rec().hum) n += h && h->figure()->visible();
        return n;
    };
    struct Talk { int x, y, no, lines; } open[] = {
        {967, 1125, 1, 1}, {877, 1575, 2, 2}, {742, 1395, 3, 1}, {652, 1395, 4, 1},
        {517, 1170, 6, 1}, {517, 1080, 7, 1},
    };
    place::PlaceLayer* p = build("Map93_1", 127, 0);
    EXPECT_EQ(shown(p), 1);
    look(p, 922, 1395, 9);
    EXPECT_EQ(p->kaiwa_no, 1);
    EXPECT_EQ(p->kaiwa_max, 1);
    for (const Talk& t : open) {
        look(p, t.x, t.y - 45, 9);
        EXPECT_EQ(p->kaiwa_no, 0) << t.no << ": nobody there while the mall is closed";
    }
    p = build("Map93_1", 128, 0);
    EXPECT_EQ(p->tmx, "map93_2.tmx");
    EXPECT_EQ(shown(p), 13);
    for (const Talk& t : open) {
        SCOPED_TRACE(t.no);
        look(p, t.x, t.y - 45, 9);
        EXPECT_EQ(p->kaiwa_no, t.no);
        EXPECT_EQ(p->kaiwa_max, t.lines);
    }
    // The lottery clerk, reached from two squares to his right: three lines in Japanese, one in
    // English.
    for (int english : {0, 1}) {
        set_int("english", english);
        p = build("Map93_1", 128, 0);
        look(p, 832, 1215, 5);
        EXPECT_EQ(p->kaiwa_no, 13);
        EXPECT_EQ(p->kaiwa_max, english ? 1 : 3);
    }
}

// The first carried crest of "hmj2", "hmj3", "hmj4" becomes Sid's spell, once a build, taps
// waiting through the whole ceremony.
TEST_F(BarrierTowns, ACarriedCrestOnTheCircleTeachesSidOnceABuild) {
    struct Case {
        int hmj2, hmj3, hmj4;
        int spell;  // 0: nothing fires
        int after2, after3, after4;
    } cases[] = {
        {1, 1, 0, 6, 2, 1, 0},  {2, 1, 0, 46, 2, 2, 0}, {2, 2, 1, 45, 2, 2, 2},
        {0, 0, 0, 0, 0, 0, 0},  {2, 2, 2, 0, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hmj2) + std::to_string(c.hmj3) + std::to_string(c.hmj4));
        engine::set_store(engine::make_memory_store());
        SetUp();
        set_int("hmj2", c.hmj2);
        set_int("hmj3", c.hmj3);
        set_int("hmj4", c.hmj4);
        set_int("pc1_mahoucnt", 0);
        flush();
        place::ContentPlace* p = onto_the_circle();
        if (c.spell == 0) {
            EXPECT_EQ(p->kaiwa_cnt, 0);
            continue;
        }
        ASSERT_EQ(p->kaiwa_no, 14);
        EXPECT_EQ(p->record().pc_sprite(0)->z(), 102) << "the leader above the cover";
        // 3 s darkening, 3 s circle, 3 s its fade, 7 s the line, 3 s brightening.
        for (int i = 0; i < 6; ++i) {
            g.advance_seconds(3);
            next();
            EXPECT_EQ(p->kaiwa_cnt, 1) << "taps wait for the ceremony";
        }
        EXPECT_EQ(sid_knows(c.spell), 0);
        g.advance_seconds(1.5);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(sid_knows(c.spell), 1);
        EXPECT_EQ(get_int("hmj2"), c.after2);
        EXPECT_EQ(get_int("hmj3"), c.after3);
        EXPECT_EQ(get_int("hmj4"), c.after4);
        EXPECT_EQ(get_int("animestop"), 0);
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(g.music(), "bgm_f4.mp3");
        walk(p, 2, 1);
        walk(p, 1, 1);
        g.advance_seconds(0.5);
        EXPECT_EQ(p->kaiwa_cnt, 0) << "once a build";
        if (c.after3 != 1) continue;
        p = onto_the_circle();  // a rebuild turns the next one
        EXPECT_EQ(p->kaiwa_no, 14);
    }
}

// The spots and finds answer whatever part is shown, so a point faced in the chamber answers as
// in the town; the chamber's own squares face none of them. The circle's centre is a wall in the
// town.
TEST_F(BarrierTowns, TheTownsSpotsAnswerInEitherPartAndTheChamberFacesNone) {
    struct Spot { int no, x, y; } spots[] = {
        {1, 877, 900},   {2, 697, 1305},  {3, 742, 990},   {4, 1192, 1305}, {5, 1372, 900},
        {6, 1327, 945},  {7, 1282, 1935}, {8, 1237, 1755}, {9, 562, 1800},  {10, 607, 1890},
        {11, 1327, 1530}, {12, 517, 1440}, {13, 1012, 1485}, {21, 652, 1980}, {22, 1147, 1080},
    };
    for (int entry : {0, 6}) {
        place::PlaceLayer* p = build("Map94_1", 127, entry);
        for (const Spot& s : spots) {
            SCOPED_TRACE(std::to_string(s.no) + " at entry " + std::to_string(entry));
            look(p, s.x, s.y - 45, 9);
            EXPECT_EQ(p->kaiwa_no, s.no);
        }
    }
    place::PlaceLayer* p = build("Map94_1", 127, 6);
    std::vector<std::pair<int, int>> cells;
    for (int y = 945; y <= 1845; y += 45) cells.push_back({832, y});
    for (int x = 877; x <= 1012; x += 45)
        for (int y = 1800; y <= 1890; y += 45) cells.push_back({x, y});
    for (auto [x, y] : cells)
        for (int dir : {1, 5, 9, 13}) {
            SCOPED_TRACE(std::to_string(x) + " " + std::to_string(y) + " facing " + std::to_string(dir));
            look(p, x, y, dir);
            EXPECT_EQ(p->kaiwa_no, 0);
        }
    p = build("Map94_1", 127, 99);
    stand(p, 922, 1800, 9);
    walk(p, 1, 1);
    EXPECT_EQ(p->pc_y, 1800) << "no circle to stand on in the town";
}

// The scholar's account, heard to its end, opens the barrier; she then says three lines.
TEST_F(BarrierTowns, TheScholarsAccountOpensTheBarrier) {
    place::PlaceLayer* p = open_account("Map95_1", "map95flg", 1237, 1440, 10, 85, 186);
    struct Music { int line; const char* playing; } music[] = {
        {1, "bgm_e2.mp3"}, {62, "bgm_e2.mp3"}, {63, ""}, {64, "bgm_e14.mp3"}, {75, ""}, {80, "bgm_e9.mp3"}, {84, "bgm_e9.mp3"},
    };
    for (const Music& m : music) {
        tap_to(p, m.line);
        ASSERT_EQ(p->kaiwa_cnt, m.line);
        EXPECT_EQ(g.music(), m.playing) << m.line;
    }
    EXPECT_EQ(get_int("map95flg"), 0) << "not before the account's end";
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("map95flg"), 1);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(g.music(), "bgm_f3.mp3");
    look(p, 1282, 1440, 13);
    EXPECT_EQ(p->kaiwa_max, 3);
    auto* barrier = static_cast<place::ContentPlace*>(build("Map98_1", 127, 0));
    EXPECT_EQ(barrier->tmx, "map98_2.tmx") << "the gate open";
}

// The confectioner's yes searches characters 1 to 4 for Chamu; one found becomes Honey Cake and
// the sweets are recorded at once, so leaving before the talk's end never offers the first
// exchange again.
TEST_F(BarrierTowns, TheConfectionerTurnsChamuIntoHoneyCake) {
    // Line 6 of the first form closes the talk at once.
    struct Case { int made_before; bool yes, held; int line; } cases[] = {
        {0, true, true, 9}, {0, true, false, 7}, {0, false, true, 0},
        {1, true, true, 7}, {1, true, false, 5}, {1, false, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.made_before << (c.yes ? " yes" : " no") << (c.held ? " held" : " none"));
        set_int("map95flg2", c.made_before);
        bag(1, 3, 1);
        bag(2, 2, c.held ? 4 : 3);
        if (c.held) set_int("pc1_item2", 4);
        bag(3, 0, 1);
        bag(4, 0, 1);
        place::PlaceLayer* p = build("Map95_1", 127, 0);
        look(p, 3172, 1170, 9);
        ASSERT_EQ(p->kaiwa_no, 20);
        ASSERT_EQ(p->kaiwa_max, c.made_before ? 8 : 21);
        ok();
        EXPECT_EQ(get_int("eventstop"), 1);
        tap_to(p, c.made_before ? 2 : 5);
        answer(p, c.yes);
        EXPECT_EQ(p->kaiwa_cnt, c.line);
        const bool made = c.yes && c.held;
        EXPECT_EQ(carried(1, 5), made ? 1 : 0);
        EXPECT_EQ(carried(1, 4), c.held && !made ? 1 : 0);
        EXPECT_EQ(carried(2, 4), c.held ? 2 : 0) << "character 1's goes first";
        EXPECT_EQ(get_int("pc1_item_cnt"), 3);
        EXPECT_EQ(get_int("map95flg2"), made ? 1 : c.made_before) << "the flag with the cake";
        play_through(p);  // through the cover of the first sweets
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("eventstop"), 0);
    }
    // Left after the yes: the next visit offers the eight lines.
    set_int("map95flg2", 1);
    place::PlaceLayer* p = build("Map95_1", 127, 0);
    look(p, 3172, 1170, 9);
    EXPECT_EQ(p->kaiwa_max, 8);
}

// The sweets' line of the first exchange waits behind the cover, then types again from its start.
TEST_F(BarrierTowns, TheSweetsAreMadeBehindTheCover) {
    set_int("map95flg2", 0);
    bag(1, 1, 4);
    place::PlaceLayer* p = build("Map95_1", 127, 0);
    look(p, 3172, 1170, 9);
    ok();
    ASSERT_TRUE(tap_to(p, "hand_over"));
    answer(p, true);
    ASSERT_TRUE(tap_to(p, "sweets_made"));
    EXPECT_EQ(get_int("animestop"), 1);
    EXPECT_FALSE(p->record().mes_window->visible());
    next();
    EXPECT_EQ(row_id(p), "sweets_made") << "taps wait behind the cover";
    for (int f = 0; f < 300 && get_int("animestop") == 1; ++f) g.advance();
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_TRUE(p->record().mes_window->visible());
    EXPECT_LT(p->mes_cnt, p->mes_len) << "typed again";
    tap_out(p);
    EXPECT_EQ(carried(1, 5), 1);
    EXPECT_EQ(get_int("map95flg2"), 1);
}

// The second scholar's account of King Zuzize: forty lines the first time, the party's voiced
// from scene 187 and his own not, Crack's portrait once without a face; its end records
// "map99flg"; then his two lines.
TEST_F(BarrierTowns, TheSecondScholarsAccountIsHeardOnce) {
    for (int line = 1; line <= 40; ++line) g.put_data_file("event187_" + std::to_string(line) + ".mp3");
    place::PlaceLayer* p = open_account("Map99_1", "map99flg", 607, 1350, 13, 40, 187);
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    const std::set<int> party = {4, 9, 14, 18, 22, 23, 24, 25, 28, 33, 35, 36, 37, 38, 39};
    for (int line = 2; line <= 39; ++line) {
        SCOPED_TRACE(line);
        g.clear_audio();
        tap_to(p, line);
        ASSERT_EQ(p->kaiwa_cnt, line);
        const bool voiced = party.count(line) == 1;
        EXPECT_EQ(g.played("play_effect", g.data_folder() + "event187_" + std::to_string(line) + ".mp3"), voiced);
        EXPECT_EQ(static_cast<place::ContentPlace*>(p)->nodes.voice_menu->visible(), voiced);
        if (line == 37) {
            EXPECT_TRUE(g.shown(g.find_picture("pc3_event.png")));
            EXPECT_FALSE(g.shown(g.find_picture("face3_0.png")));
        }
    }
    EXPECT_EQ(get_int("map99flg"), 0) << "not before the account's end";
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("map99flg"), 1);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(g.music(), "bgm_f3.mp3");
    g.advance_seconds(0.3);
    look(p, 697, 1305, 9);
    EXPECT_EQ(p->kaiwa_no, 13);
    EXPECT_EQ(p->kaiwa_max, 2);
    ok();
    EXPECT_EQ(get_int("eventstop"), 0) << "the remark holds nothing";
    EXPECT_FALSE(static_cast<place::ContentPlace*>(p)->nodes.voice_menu->visible());
}

// The house's and the hut's people, by part, and their line counts.
TEST_F(BarrierTowns, TheVillageBeyondTalksByPart) {
    struct Talk { int entry, x, y, code, no, lines; } talks[] = {
        {0, 2002, 990, 9, 1, 1},  {0, 1732, 1215, 9, 4, 2}, {0, 1417, 1260, 9, 5, 1},
        {0, 1192, 1575, 9, 8, 1}, {0, 832, 1620, 9, 9, 1},  {0, 697, 1935, 9, 12, 2},
        {0, 967, 1170, 5, 6, 1},  {0, 517, 1890, 13, 11, 9},  // the inn's tenth row is never reached
        {3, 652, 1125, 9, 1, 1},  {3, 742, 1080, 9, 2, 2},  {3, 697, 900, 9, 3, 1},
        {3, 607, 900, 9, 4, 1},   {4, 697, 1170, 9, 1, 3},
    };
    for (const Talk& t : talks) {
        SCOPED_TRACE(std::to_string(t.entry) + " " + std::to_string(t.no));
        place::PlaceLayer* p = build("Map99_1", 127, t.entry);
        look(p, t.x, t.y, t.code);
        EXPECT_EQ(p->kaiwa_no, t.no);
        EXPECT_EQ(p->kaiwa_max, t.lines);
    }
}

}  // namespace
}  // namespace ril::test
