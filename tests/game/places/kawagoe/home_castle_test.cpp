// The second party's home castle: which part, map, start and music each entry and stage build,
// who stands there at which stage, the chests, the townspeople's talks by stage, the talk-to-all
// gate of the first day, the end of the queue (85), the inn, the church, the girl at the shrine
// (86, 87), the hall's people with the king's sword, and the story from the first morning (83)
// through the council, the collision and the saint's arrival to the party of two (88).
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "../nishi/nishi_fixture.hpp"

namespace ril::test {
namespace {

class HomeCastle : public NishiTest {
protected:
    void SetUp() override {
        NishiTest::SetUp();
        // The second party: the prince leads, the saint not yet with him.
        set_int("member", 1);
        set_int("member1", 6);
        set_int("member2", 7);
        set_float("npcmove", 0.5f);
        flush();
    }
    place::ContentPlace* castle(int stage, int entry) {
        return static_cast<place::ContentPlace*>(build("Map62_1", stage, entry));
    }
    // The story talk a trigger of the first tick opens: its number, lines and voice scene, the
    // map held.
    void expect_story_talk(place::ContentPlace* p, int no, int lines, int voice) {
        g.advance_seconds(0.3);
        ASSERT_EQ(p->kaiwa_no, no);
        EXPECT_EQ(p->kaiwa_max, lines);
        EXPECT_EQ(get_int("voice_event"), voice);
        EXPECT_EQ(get_int("eventstop"), 1);
    }
    // The voice files of `lines` lines of a voice scene, so a played one is heard.
    void put_voices(int scene, int lines) {
        for (int line = 1; line <= lines; ++line)
            g.put_data_file("event" + std::to_string(scene) + "_" + std::to_string(line) + ".mp3");
    }
    bool voiced(int scene, int line) const {
        return g.played("play_effect", g.data_folder() + "event" + std::to_string(scene) + "_" + std::to_string(line) + ".mp3");
    }
    // Faces the spot (x, y) from below and opens its talk: number, lines and voice scene, the
    // map held.
    void open_spot_talk(place::ContentPlace* p, int x, int y, int no, int lines, int voice) {
        face_up_to(p, x, y);
        ASSERT_EQ(p->kaiwa_no, no);
        EXPECT_EQ(p->kaiwa_max, lines);
        ok();
        EXPECT_EQ(get_int("voice_event"), voice);
        EXPECT_EQ(get_int("eventstop"), 1);
    }
    // Taps through the open talk, letting its walks, fades and fanfares run, until it asks for
    // a scene (or closes).
    void play_out(place::ContentPlace* p) {
        for (int i = 0; i < 800 && scene_requests().empty() && p->kaiwa_cnt != 0; ++i) {
            if (get_int("animestop") == 1) g.advance_seconds(0.25);
            else next();
        }
        until_request(6);
    }
    // The store without `keys`, as a save that never wrote them.
    static void forget(std::initializer_list<std::string_view> keys) {
        auto fresh = engine::make_memory_store();
        for (const engine::StoreEntry& e : engine::store().entries()) {
            if (std::find(keys.begin(), keys.end(), e.key) != keys.end()) continue;
            switch (e.type) {
                case engine::ValueType::Int: fresh->set_int(e.key, std::stoi(e.value)); break;
                case engine::ValueType::Float: fresh->set_float(e.key, std::stof(e.value)); break;
                case engine::ValueType::Bool: fresh->set_bool(e.key, e.value == "true"); break;
                case engine::ValueType::String: fresh->set_string(e.key, e.value); break;
                case engine::ValueType::Double: fresh->set_double(e.key, std::stod(e.value)); break;
            }
        }
        engine::set_store(std::move(fresh));
    }
    static bool stands(place::ContentPlace* p, int n) {
        const auto& hum = p->rec().hum;
        return static_cast<int>(hum.size()) > n && hum[n] && hum[n]->figure()->visible();
    }
};

TEST_F(HomeCastle, EachEntryAndStageBuildsItsPartMapStartAndMusic) {
    struct Case {
        int entry, stage, flag;
        int part;
        const char* tmx;
        int x, y;
        const char* picture;
        const char* music;
    } cases[] = {
        {0, 84, 0, 1, "map62_1.tmx", 3037, 1395, "pc6_9.png", "bgm_f2.mp3"},
        {0, 86, 0, 1, "map62_2.tmx", 3037, 1395, "pc6_9.png", "bgm_f2.mp3"},
        {0, 88, 0, 1, "map62_1.tmx", 3037, 1395, "pc6_9.png", "bgm_f2.mp3"},
        // Back from the castle dungeon: the rooms, as entry 13.
        {0, 115, 1, 3, "map62_5.tmx", 652, 990, "pc6_9.png", "bgm_f2.mp3"},
        {0, 115, 0, 1, "map62_1.tmx", 3037, 1395, "pc6_9.png", "bgm_f2.mp3"},
        // At 120 every entry but the hall's opens the rooms.
        {0, 120, 0, 3, "map62_5.tmx", 652, 990, "pc6_9.png", "bgm_f2.mp3"},
        {99, 120, 0, 3, "map62_5.tmx", 652, 990, "pc6_9.png", "bgm_f2.mp3"},
        {15, 120, 0, 3, "map62_4.tmx", 652, 990, "pc6_9.png", "bgm_f2.mp3"},
        {2, 120, 0, 2, "map62_3.tmx", 697, 945, "pc6_9.png", "bgm_f2.mp3"},
        // The first day: any town entry stands the prince at the south gate.
        {1, 83, 0, 1, "map62_1.tmx", 3037, 2970, "pc6_9.png", "bgm_e1.mp3"},
        {6, 83, 0, 1, "map62_1.tmx", 3037, 2970, "pc6_9.png", "bgm_e1.mp3"},
        {7, 83, 0, 2, "map62_3.tmx", 697, 1215, "pc6_9.png", "bgm_e9.mp3"},
        {99, 88, 0, 1, "map62_1.tmx", 922, 3465, "pc6_9.png", "bgm_f2.mp3"},
        {1, 88, 0, 1, "map62_1.tmx", 2227, 3420, "pc6_1.png", "bgm_f2.mp3"},
        {3, 88, 0, 2, "map62_3.tmx", 697, 1620, "pc6_1.png", "bgm_f2.mp3"},
        {4, 88, 0, 3, "map62_4.tmx", 472, 1035, "pc6_1.png", "bgm_f2.mp3"},
        {12, 110, 0, 1, "map62_1.tmx", 922, 1530, "pc6_1.png", "bgm_f2.mp3"},
        {10, 105, 0, 3, "map62_5.tmx", 652, 990, "pc6_9.png", "bgm_e2.mp3"},
        {11, 105, 0, 3, "map62_4.tmx", 652, 990, "pc6_9.png", "bgm_e2.mp3"},
        {9, 105, 0, 1, "map62_1.tmx", 2227, 2610, "pc6_9.png", "bgm_f2.mp3"},
        {5, 110, 0, 4, "map62_6.tmx", 787, 1035, "pc6_9.png", "bgm_f6.mp3"},
        {5, 121, 0, 4, "map62_6.tmx", 787, 1035, "pc6_9.png", "bgm_e5.mp3"},
        {2, 121, 0, 2, "map62_3.tmx", 697, 945, "pc6_9.png", "bgm_e5.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " stage " + std::to_string(c.stage));
        set_int("map80flg2", c.flag);
        set_int("lastmap", 0);
        set_int("death_return", 0);
        set_int("ruura_check101", 0);
        auto* p = castle(c.stage, c.entry);
        EXPECT_EQ(p->part, c.part);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), c.picture);
        EXPECT_EQ(g.music(), c.music);
        EXPECT_EQ(get_int("lastmap"), 154);
        EXPECT_EQ(get_int("ruura_check101"), 1);
        EXPECT_EQ(get_int("death_return"), 17);
    }
}

TEST_F(HomeCastle, PeopleAndFiguresFollowTheStage) {
    struct Case { int stage, entry; bool princess_at_gate, princess_in_queue, first_day, stairs; } cases[] = {
        {83, 6, false, false, true, false}, {84, 0, true, false, false, false},
        {85, 0, false, false, false, false}, {86, 0, false, true, false, false},
        {87, 0, false, true, false, false}, {88, 0, false, false, false, false},
        {109, 0, false, false, false, false}, {110, 0, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        auto* p = castle(c.stage, c.entry);
        EXPECT_TRUE(stands(p, 1));
        EXPECT_TRUE(stands(p, 66));
        EXPECT_EQ(stands(p, 12), c.princess_at_gate);
        EXPECT_EQ(stands(p, 53), c.princess_in_queue);
        EXPECT_EQ(stands(p, 67), c.first_day);
        EXPECT_EQ(stands(p, 68), c.first_day);
        engine::Sprite* stairs = p->figure("stairs");
        EXPECT_EQ(stairs && stairs->visible(), c.stairs);
        EXPECT_EQ(p->figure("parade1") != nullptr, c.stage == 85);
    }
    // Off their stages the princess's spots give no mark and no talk.
    for (int stage : {121, 85, 88}) {
        auto* p = castle(stage, 0);
        face_up_to(p, 2587, 1305);
        EXPECT_EQ(p->kaiwa_no, 0) << stage;
        if (stage == 85) continue;  // west of the shrine the queue's end opens at 85
        face_up_to(p, 607, 2655);
        EXPECT_EQ(p->kaiwa_no, 0) << stage;
    }

    // The procession of 85 stands in a row at y 2655, the sixth one row above the fifth.
    auto* p = castle(85, 0);
    const engine::Vec2 row[] = {{607, 2655}, {652, 2655}, {697, 2655}, {742, 2655}, {787, 2655}, {787, 2745}};
    for (int i = 0; i < 6; ++i) {
        engine::Sprite* f = p->figure("parade" + std::to_string(i + 1));
        ASSERT_NE(f, nullptr) << i;
        EXPECT_EQ(f->position(), row[i]) << i;
    }
    EXPECT_EQ(p->figure("parade3")->picture(), "pc7_5.png");
    EXPECT_EQ(p->figure("parade1")->picture(), "npc41_3.png");
    bool stepped = false;
    for (int i = 0; i < 120 && !stepped; ++i) {
        g.advance();
        stepped = p->figure("parade1")->picture() == "npc41_4.png";
    }
    EXPECT_TRUE(stepped) << "the queue marks time from the build";

    // The first day's two stand in the hall too; the hall has its six and the town's are absent.
    p = castle(83, 7);
    EXPECT_TRUE(stands(p, 67));
    EXPECT_EQ(p->rec().hum[67]->figure()->position(), (engine::Vec2{2992, 3060}));
    EXPECT_TRUE(stands(p, 6));
    EXPECT_FALSE(stands(p, 7));

    // The flame below the stairs burns at 110 only.
    EXPECT_TRUE(stands(castle(110, 5), 1));
    EXPECT_FALSE(stands(castle(111, 5), 1));
}

TEST_F(HomeCastle, ChestsOpenOnceItemChestsWaitForRoom) {
    struct Chest { int stage, entry, x, y, spot; const char* key; int money, item; } chests[] = {
        {88, 0, 1912, 3375, 101, "item62_1_1", 0, 1},  {88, 0, 1957, 1890, 102, "item62_1_2", 0, 8},
        {88, 0, 2362, 3510, 103, "item62_1_3", 0, 15}, {88, 0, 472, 2835, 104, "item62_1_4", 50, 0},
        {88, 0, 2857, 1890, 105, "item62_1_5", 0, 6},  {88, 4, 652, 1125, 106, "item62_1_6", 1000, 0},
        {88, 4, 832, 1125, 107, "item62_1_7", 0, 105},
    };
    for (const Chest& c : chests) {
        SCOPED_TRACE(c.key);
        // The purse of the second party takes the money.
        set_int("gold", 10);
        set_int("gold2", 20);
        for (int chara = 6; chara <= 7; ++chara) bag(chara, 15, 2);
        auto* p = castle(c.stage, c.entry);
        face_up_to(p, c.x, c.y);
        ASSERT_EQ(p->kaiwa_no, c.spot);
        EXPECT_EQ(g.shown(g.find_picture("bikuri.png")), true);
        ok();
        tap_out(p);
        EXPECT_EQ(get_int(c.key), c.money ? 1 : 0) << "full bags";
        EXPECT_EQ(get_int("gold2"), 20 + c.money);
        EXPECT_EQ(get_int("gold"), 10);
        g.advance_seconds(0.3);
        EXPECT_EQ(p->kaiwa_no, c.money ? 0 : c.spot) << "an opened chest has no spot; a closed one waits";
        if (c.money) continue;
        bag(6, 2, 2);
        ok();
        tap_out(p);
        EXPECT_EQ(get_int(c.key), 1);
        EXPECT_EQ(carried(6, c.item), 1);
        g.advance_seconds(0.3);
        EXPECT_EQ(p->kaiwa_no, 0) << "opened once";
    }
}

TEST_F(HomeCastle, TheTownsTalksGiveTheirLinesByStage) {
    // Stages 84, 86, 100 and 121 stand for the four phases of the chapter.
    struct Case { int no, x, y; bool from_left; int lines[4]; } cases[] = {
        {2, 3307, 1755, false, {3, 3, 1, 1}},  {24, 1912, 2115, false, {4, 3, 1, 1}},
        {3, 3127, 2025, false, {2, 2, 2, 1}},  {11, 2587, 1395, false, {2, 2, 2, 2}},
        {15, 2812, 2070, true, {1, 1, 9, 9}}, {4, 3217, 2475, false, {3, 1, 1, 2}},
        {43, 922, 3555, false, {3, 2, 1, 1}},  {66, 1732, 3465, false, {1, 1, 1, 1}},
    };
    const int stages[] = {84, 86, 100, 121};
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE("person " + std::to_string(c.no) + " stage " + std::to_string(stages[i]));
            auto* p = castle(stages[i], 0);
            if (c.from_left)
                look(p, c.x - 45, c.y, 13);
            else
                face_up_to(p, c.x, c.y);
            ASSERT_EQ(p->kaiwa_no, c.no);
            EXPECT_EQ(p->kaiwa_max, c.lines[i]);
        }
    }
    // With a pad button held nobody answers and the mark stays hidden.
    auto* p = castle(88, 0);
    stand(p, 3082, 1440, 9);
    set_int("move", 1);
    g.advance(10);
    EXPECT_EQ(p->kaiwa_no, 0);
    EXPECT_FALSE(g.shown(g.find_picture("hanasu.png")));
}

// The five the prince asks about the hero, where he faces each from below.
constexpr struct Asked { int no, x, y; const char* key; } kAsked[] = {
    {2, 3307, 1755, "map62_kaiwa1"}, {4, 3217, 2475, "map62_kaiwa2"}, {24, 1912, 2115, "map62_kaiwa3"},
    {25, 1822, 2115, "map62_kaiwa4"}, {43, 922, 3555, "map62_kaiwa5"},
};

TEST_F(HomeCastle, AskingAllFiveOnTheFirstDayReloadsAtTheSquareInAnyOrder) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "in order");
        for (const Asked& a : kAsked) set_int(a.key, 0);
        clear_scene_requests();
        for (int i = 0; i < 5; ++i) {
            const Asked& a = kAsked[reversed ? 4 - i : i];
            auto* p = castle(84, 0);
            face_up_to(p, a.x, a.y);
            ASSERT_EQ(p->kaiwa_no, a.no);
            ok();
            EXPECT_EQ(get_int(a.key), 1);
            EXPECT_EQ(get_int("eventstop"), 1);
            tap_out(p);
            if (i < 4) {
                EXPECT_TRUE(scene_requests().empty()) << "four only close";
                EXPECT_EQ(get_int("eventstop"), 0);
            }
        }
        EXPECT_EQ(last_request(), (SceneRequest{"Map62_1", 8, 3.0f}));
    }
    // The days after, four of them give only their first lines and never reach the check; the
    // one who does only closes it.
    for (const Asked& a : kAsked) set_int(a.key, 0);
    clear_scene_requests();
    for (const Asked& a : kAsked) {
        SCOPED_TRACE(a.no);
        auto* p = castle(86, 0);
        face_up_to(p, a.x, a.y);
        ok();
        tap_out(p);
        EXPECT_EQ(get_int(a.key), 1);
        EXPECT_EQ(get_int("eventstop"), 0);
    }
    EXPECT_TRUE(scene_requests().empty());
}

TEST_F(HomeCastle, TheInnTakesFifteenFromTheSecondPurseAndTheChurchOpensLater) {
    struct Night { int gold2, line, after; bool rested; } nights[] = {{15, 8, 0, true}, {14, 6, 14, false}};
    for (const Night& n : nights) {
        SCOPED_TRACE(n.gold2);
        set_int("gold2", n.gold2);
        set_int("gold", 500);
        set_int("max_hp6", 300);
        set_int("now_hp6", 3);
        auto* p = castle(100, 0);
        look(p, 2812 - 45, 2070, 13);
        ASSERT_EQ(p->kaiwa_no, 15);
        ok();
        next();
        next();
        answer(p, true);
        EXPECT_EQ(p->kaiwa_cnt, n.line);
        tap_out(p);
        g.advance_seconds(8.5);
        EXPECT_EQ(get_int("gold2"), n.after);
        EXPECT_EQ(get_int("gold"), 500);
        EXPECT_EQ(get_int("now_hp6"), n.rested ? 300 : 3);
        if (n.rested) { EXPECT_EQ(g.music(), "bgm_f2.mp3"); }
        EXPECT_EQ(get_int("eventstop"), 0);
    }
    for (int stage : {121, 100}) {
        auto* p = castle(stage, 0);
        face_up_to(p, 922, 3555);
        ASSERT_EQ(p->kaiwa_no, 43);
        ok();
        EXPECT_TRUE(p->record().church_layer->visible()) << stage;
    }
}

TEST_F(HomeCastle, TheGirlAtTheShrineQuarrelsOnceThenOnlyMunches) {
    put_voices(120, 43);
    auto* p = castle(86, 0);
    open_spot_talk(p, 607, 2655, 53, 43, 120);
    EXPECT_EQ(g.music(), "bgm_e10.mp3");
    ASSERT_TRUE(tap_to(p, "quarrel"));
    EXPECT_EQ(g.music(), "bgm_e12.mp3");
    ASSERT_TRUE(tap_to(p, "munching"));
    EXPECT_EQ(get_int("story_flg"), 86);
    tap_out(p);
    EXPECT_EQ(get_int("story_flg"), 87);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(g.music(), "bgm_f2.mp3");
    for (int line = 1; line <= 43; ++line) EXPECT_EQ(voiced(120, line), line <= 42) << line;

    // At 87 two plain lines, as often as she is asked, and the stage stays.
    for (int again = 0; again < 2; ++again) {
        p = castle(87, 0);
        face_up_to(p, 607, 2655);
        ASSERT_EQ(p->kaiwa_no, 53);
        EXPECT_EQ(p->kaiwa_max, 2);
        ok();
        tap_out(p);
        EXPECT_EQ(get_int("story_flg"), 87);
    }
}

TEST_F(HomeCastle, TheHallsPeopleAndTheKingsSword) {
    struct Person { int no, x, y, lines_late, lines_before; } hall[] = {
        {1, 517, 990, 1, 1}, {4, 517, 1260, 1, 1}, {5, 742, 1485, 3, 1}, {6, 607, 1350, 1, 1},
    };
    for (const Person& h : hall)
        for (int stage : {100, 121}) {
            SCOPED_TRACE("person " + std::to_string(h.no) + " stage " + std::to_string(stage));
            auto* p = castle(stage, 2);
            face_up_to(p, h.x, h.y);
            ASSERT_EQ(p->kaiwa_no, h.no);
            EXPECT_EQ(p->kaiwa_max, stage == 121 ? h.lines_late : h.lines_before);
        }

    // The king kept the sword while the bag was full: full still, he keeps it and the talk
    // closes after his first line; with room the sword goes into the prince's bag behind the
    // fanfare, whose 7 s taps cannot pass, and he keeps nothing more.
    set_int("max_item", 15);
    set_int("map62flg", 1);
    for (bool full : {true, false}) {
        SCOPED_TRACE(full ? "full" : "room");
        bag(6, full ? 15 : 3, 2);
        auto* p = castle(100, 2);
        face_up_to(p, 607, 1350);
        ASSERT_EQ(p->kaiwa_no, 6);
        EXPECT_EQ(p->kaiwa_max, 4);
        ok();
        if (full) {
            next();
            g.advance(10);
            EXPECT_EQ(p->kaiwa_cnt, 0);
            EXPECT_EQ(get_int("map62flg"), 1);
            EXPECT_EQ(carried(6, 146), 0);
            continue;
        }
        ASSERT_TRUE(tap_to(p, "sword_given"));
        EXPECT_EQ(carried(6, 146), 1);
        EXPECT_EQ(get_int("pc6_item_cnt"), 4);
        EXPECT_EQ(get_int("map62flg"), 0) << "the sword and its record together";
        for (int i = 0; i < 5; ++i) next();
        EXPECT_EQ(row_id(p), "sword_given") << "the fanfare holds taps";
        g.advance_seconds(7.5);
        EXPECT_EQ(g.music(), "bgm_f2.mp3");
        tap_out(p);
        EXPECT_EQ(get_int("map62flg"), 0);
        // A continue after the gift: the king has nothing left to give.
        p = castle(100, 2);
        face_up_to(p, 607, 1350);
        ASSERT_EQ(p->kaiwa_no, 6);
        EXPECT_EQ(p->kaiwa_max, 1);
        ok();
        tap_out(p);
        EXPECT_EQ(carried(6, 146), 1);
    }
}

// The king's one line follows the phase; the English copy tells only the last phase apart.
TEST_F(HomeCastle, TheKingsOneLineFollowsThePhase) {
    const int stages[] = {84, 86, 100, 121};  // phases 1 to 4
    for (bool english : {false, true}) {
        set_int("english", english ? 1 : 0);
        std::string said[4];
        for (int i = 0; i < 4; ++i) {
            auto* p = castle(stages[i], 2);
            face_up_to(p, 607, 1350);
            ASSERT_EQ(p->kaiwa_no, 6);
            ASSERT_EQ(p->kaiwa_max, 1);
            ok();
            said[i] = p->talk.text();
            EXPECT_FALSE(said[i].empty());
        }
        EXPECT_EQ(said[0], said[1]) << english;
        EXPECT_EQ(said[1] == said[2], english) << "phases 1-2 have their own line only in Japanese";
        EXPECT_NE(said[2], said[3]) << english;
    }
}

TEST_F(HomeCastle, TheRoomsAt105GiveTheSwordOnceOrLeaveItWithTheKing) {
    struct Case {
        const char* name;
        int max_item, count, leader;
        bool given;
    } cases[] = {
        {"room", 15, 3, 6, true},
        {"room, the saint leading", 15, 3, 7, true},
        {"full", 15, 15, 6, false},
        {"both counts absent", -1, -1, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_int("map62flg", 0);
        party({c.leader, c.leader == 6 ? 7 : 6}, 300, 300);
        set_int("max_item", 15);
        bag(6, c.count < 0 ? 0 : c.count, 2);
        if (c.count < 0) forget({"pc6_item_cnt", "max_item"});
        clear_scene_requests();
        auto* p = castle(105, 11);
        expect_story_talk(p, 2, 154, 152);
        EXPECT_FALSE(p->record().pc_sprite(0)->visible());
        ASSERT_TRUE(play_to(p, "rooms_sword"));
        EXPECT_EQ(carried(6, 146), c.given ? 1 : 0);
        EXPECT_EQ(get_int("map62flg"), c.given ? 2 : 1);
        EXPECT_EQ(p->nodes.name_window->visible(), !c.given) << "the gift unspoken, the king keeping it";
        if (!c.given) { EXPECT_EQ(p->rec().name_label->text(), "王"); }
        if (c.given) {
            EXPECT_EQ(get_int("pc6_item_cnt"), c.count + 1);
            EXPECT_EQ(get_int("pc6_item" + std::to_string(c.count + 1)), 146);
            for (int i = 0; i < 5; ++i) next();
            EXPECT_EQ(row_id(p), "rooms_sword") << "the fanfare holds taps";
            g.advance_seconds(7.2);
            EXPECT_EQ(g.music(), "bgm_e9.mp3");
        }
        next();
        EXPECT_EQ(row_id(p), "the_sword");
        // The king still walks out and the two are alone after it, room or not.
        ASSERT_TRUE(play_to(p, "king_gone"));
        EXPECT_FALSE(p->figure("king")->visible());
        EXPECT_EQ(p->rec().name_label->text(), "ロビカ");
        if (c.given) {
            // A continue before the stage moves on plays the rooms again: no second sword.
            p = castle(105, 11);
            g.advance_seconds(0.3);
            ASSERT_TRUE(play_to(p, "the_sword"));
            EXPECT_EQ(carried(6, 146), 1);
            EXPECT_EQ(get_int("pc6_item_cnt"), c.count + 1);
        }
        play_out(p);
        EXPECT_EQ(last_request(), (SceneRequest{"Map62_1", 11, 2.0f}));
        EXPECT_EQ(get_int("story_flg"), 106);
        EXPECT_EQ(get_int("map62flg"), c.given ? 2 : 1);
    }
    // Back in the rooms at 106 nothing fires.
    auto* p = castle(106, 11);
    g.advance_seconds(1);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
}

TEST_F(HomeCastle, EveryTalkOfTheReturnLeavesForItsNextScene) {
    struct Case {
        int stage, entry, no, lines, voice;
        SceneRequest next;
        int stage_after;
    } cases[] = {
        {105, 9, 70, 5, 150, {"Map62_1", 10, 2.0f}, 105},
        {105, 10, 1, 10, 151, {"Map62_1", 11, 0.0f}, 105},
        {105, 11, 2, 154, 152, {"Map62_1", 11, 2.0f}, 106},
        {115, 13, 3, 13, 166, {"Map62_1", 14, 1.0f}, 115},
        {115, 14, 9, 69, 167, {"Map67_1", 4, 3.0f}, 116},
        {120, 0, 4, 8, 175, {"Map62_1", 15, 0.1f}, 120},
        {120, 15, 5, 36, 176, {"Map62_1", 17, 0.1f}, 120},
        {120, 17, 10, 48, 177, {"Map62_1", 1, 3.0f}, 121},
    };
    // The requests are only recorded, so the keys written for the next build stay readable.
    set_scene_opener(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " entry " + std::to_string(c.entry));
        party({6, 7}, 300, 300);
        clear_scene_requests();
        auto* p = castle(c.stage, c.entry);
        if (c.no == 10) {
            g.advance_seconds(0.3);
            EXPECT_EQ(p->kaiwa_cnt, 0) << "a second's pause before the news";
            g.advance_seconds(1);
        }
        expect_story_talk(p, c.no, c.lines, c.voice);
        play_out(p);
        ASSERT_FALSE(scene_requests().empty());
        EXPECT_EQ(last_request(), c.next);
        EXPECT_EQ(get_int("start_pos"), c.next.entry);
        EXPECT_EQ(get_int("story_flg"), c.stage_after);
        if (c.no == 9) {
            // Kaya goes on alone, whoever walked with her.
            EXPECT_EQ(get_int("member"), 1);
            EXPECT_EQ(get_int("member1"), 7);
        }
    }
    // The hall's two talks wait for their own stage.
    for (auto [stage, entry] : {std::pair{116, 14}, std::pair{121, 17}, std::pair{110, 17}}) {
        auto* p = castle(stage, entry);
        g.advance_seconds(1.5);
        EXPECT_EQ(p->kaiwa_no, 0) << stage << " " << entry;
    }
}

TEST_F(HomeCastle, TheDaysAfterTheSpellPassUnderTheCoverInTheLanguageInForce) {
    for (bool english : {false, true}) {
        set_int("english", english ? 1 : 0);
        auto* p = castle(120, 15);
        g.advance_seconds(0.3);
        ASSERT_TRUE(play_to(p, "days_pass"));
        engine::Node* days = g.find_text(english ? "FEW DAYS LATER" : "数日後");
        ASSERT_NE(days, nullptr);
        EXPECT_EQ(days->opacity(), 0);
        g.advance_seconds(3);
        EXPECT_GT(days->opacity(), 0) << "in over the cover";
        EXPECT_TRUE(scene_requests().empty());
        // Out again as the next entry is asked for (the caption goes with its scene, which lives on
        // through the 0.1 s fade: read it no later than that frame).
        float last = days->opacity();
        for (int frame = 0; frame < 300 && scene_requests().empty(); ++frame) {
            g.advance(1);
            last = days->opacity();
        }
        EXPECT_FALSE(scene_requests().empty());
        EXPECT_EQ(last, 0) << "and out again";
    }
}

// The rows whose speaker, face or plate differ by language.
TEST_F(HomeCastle, TheLanguagesDifferInTheirOwnRows) {
    for (int scene : {151, 152}) put_voices(scene, 154);
    struct Case {
        int stage, entry, line;
        bool english;
        const char* plate;
        const char* face;  // shown, or nullptr: no portrait
        bool voiced;
    } cases[] = {
        {105, 10, 2, false, "ロビカ", nullptr, false}, {105, 10, 3, false, "ロビカ", nullptr, false},
        {105, 10, 2, true, "", "pc6_event.png", true}, {105, 10, 3, true, "", "pc6_event.png", true},
        {105, 11, 123, false, "ロビカ", "face6_17.png", true}, {105, 11, 125, false, "ロビカ", "face6_18.png", true},
        {105, 11, 126, false, "カーヤ", "face7_3.png", true}, {105, 11, 128, false, "カーヤ", "face7_11.png", true},
        {105, 11, 123, true, "Zuzize", "face6_7.png", true}, {105, 11, 128, true, "Kaya", "face7_7.png", true},
        {115, 14, 58, false, "王", nullptr, false}, {115, 14, 58, true, "", nullptr, false},
        {120, 17, 14, true, "Soldier", nullptr, false}, {120, 17, 25, true, "Yono Soldier", nullptr, false},
        {120, 17, 25, false, "兵士", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " line " + std::to_string(c.line) + (c.english ? " en" : " ja"));
        set_int("english", c.english ? 1 : 0);
        set_int("max_item", 15);
        bag(6, 3, 2);
        set_int("map62flg", 0);
        auto* p = castle(c.stage, c.entry);
        g.advance_seconds(c.entry == 17 ? 1.5 : 0.3);
        play_to(p, c.line - 1);
        g.clear_audio();
        play_to(p, c.line);
        ASSERT_EQ(p->kaiwa_cnt, c.line);
        EXPECT_EQ(p->nodes.name_window->visible(), *c.plate != '\0');
        if (*c.plate) { EXPECT_EQ(p->rec().name_label->text(), c.plate); }
        EXPECT_EQ(p->nodes.pc_event->visible(), c.face != nullptr);
        if (c.face) { EXPECT_TRUE(g.shown(g.find_picture(c.face))); }
        const int scene = c.entry == 10 ? 151 : 152;
        EXPECT_EQ(voiced(scene, c.line), c.voiced);
    }
}

TEST_F(HomeCastle, WestOfTheShrineAt85TheQueueEndsBeforeTheGirlsTurn) {
    auto* p = castle(85, 0);
    EXPECT_EQ(p->tmx, "map62_2.tmx");
    stand(p, 922, 1395, 5);
    walk(p, 4, 1);
    ASSERT_EQ(p->pc_x, 877);
    EXPECT_EQ(p->kaiwa_cnt, 0) << "nothing east of x 876";
    walk(p, 4, 1);
    ASSERT_EQ(p->kaiwa_no, 69);
    EXPECT_EQ(p->kaiwa_max, 15);
    EXPECT_EQ(get_int("voice_event"), 119);
    EXPECT_EQ(get_int("eventstop"), 1);
    next();
    ASSERT_EQ(row_id(p), "last_charm");
    EXPECT_EQ(g.music(), "bgm_e11.mp3");
    // The two served walk off and the queue closes up; taps wait for it.
    for (int i = 0; i < 5; ++i) next();
    EXPECT_EQ(row_id(p), "last_charm");
    g.advance_seconds(14);
    EXPECT_FALSE(p->figure("parade1")->visible());
    EXPECT_FALSE(p->figure("parade2")->visible());
    EXPECT_EQ(p->figure("parade3")->position(), (engine::Vec2{607, 2655}));
    EXPECT_EQ(p->figure("parade6")->position(), (engine::Vec2{742, 2655}));
    ASSERT_TRUE(tap_to(p, "queue_leaves"));
    for (int i = 0; i < 5; ++i) next();
    EXPECT_EQ(row_id(p), "queue_leaves");
    g.advance_seconds(7);
    // Only the girl is left of the queue.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(p->figure("parade" + std::to_string(n))->visible(), n == 3) << n;
    tap_out(p);
    EXPECT_EQ(get_int("story_flg"), 86);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(g.music(), "bgm_f2.mp3");
}

// The queue's trigger leaves an open party menu as it is: the talk opens under it, takes the
// taps, and the menu is back when the talk ends.
TEST_F(HomeCastle, ThePartyMenuOpenWestOfTheShrineStaysOpenUnderTheQueue) {
    auto* p = castle(85, 0);
    stand(p, 922, 1395, 5);
    g.advance_seconds(0.5);
    ASSERT_TRUE(g.tap_picture("menu.png"));
    g.advance();
    ASSERT_EQ(get_int("menu"), 1);
    stand(p, 832, 1395, 5);
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 69);
    EXPECT_EQ(get_int("menu"), 1);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_FALSE(p->record().menu_layer->visible()) << "the talk covers the menu";
    EXPECT_TRUE(tap_to(p, "last_charm")) << "taps reach the talk";
}

TEST_F(HomeCastle, TheWoundedReturnOpensTheRoomsAndTheDreamSendsThemToTheMausoleum) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "en" : "ja");
        set_int("english", english ? 1 : 0);
        clear_scene_requests();
        auto* p = castle(105, 9);
        expect_story_talk(p, 70, 5, 150);
        EXPECT_FALSE(stands(p, 37));
        EXPECT_FALSE(p->record().pc_sprite(0)->visible());
        for (int i = 0; i < 4; ++i) next();
        EXPECT_EQ(p->kaiwa_cnt, 1) << "the townspeople run first";
        g.advance_seconds(7);
        ASSERT_TRUE(p->rec().mes_window->visible());
        EXPECT_EQ(p->rec().name_label->text(), english ? "" : "街の人");
        ASSERT_TRUE(tap_to(p, "townsman_runs"));
        ASSERT_TRUE(until_request(5));
        EXPECT_EQ(last_request(), (SceneRequest{"Map62_1", 10, 2.0f}));
        EXPECT_EQ(get_int("story_flg"), 105);
    }
    auto* p = castle(107, 0);
    stand(p, 3622, 3285, 9);
    expect_story_talk(p, 72, 43, 154);
    for (const char* hidden : {"prince_kneels", "wake_up", "dream_lifts"}) {
        SCOPED_TRACE(hidden);
        ASSERT_TRUE(tap_to(p, hidden));
        for (int i = 0; i < 4; ++i) next();
        EXPECT_EQ(row_id(p), hidden);
        g.advance_seconds(3.5);
        EXPECT_TRUE(p->rec().mes_window->visible());
    }
    EXPECT_EQ(g.music(), "bgm_e9.mp3");
    tap_out(p);
    EXPECT_EQ(get_int("story_flg"), 108);
    EXPECT_TRUE(p->record().pc_sprite(0)->visible());
    EXPECT_EQ(g.music(), "bgm_f2.mp3");
}

TEST_F(HomeCastle, TheRoomsWakingsReloadTheRoomsOnlyFromTheRooms) {
    struct Waking { int stage, entry, no, lines, voice, next; float fade; } wakings[] = {
        {105, 10, 1, 10, 151, 11, 0.0f}, {120, 0, 4, 8, 175, 15, 0.1f}, {120, 99, 4, 8, 175, 15, 0.1f},
    };
    for (const Waking& w : wakings) {
        SCOPED_TRACE("stage " + std::to_string(w.stage) + " entry " + std::to_string(w.entry));
        clear_scene_requests();
        auto* p = castle(w.stage, w.entry);
        ASSERT_EQ(p->part, 3);
        expect_story_talk(p, w.no, w.lines, w.voice);
        EXPECT_FALSE(p->rec().mes_window->visible()) << "a silent beat first";
        tap_out(p);
        ASSERT_TRUE(until_request(1));
        EXPECT_EQ(last_request(), (SceneRequest{"Map62_1", w.next, w.fade}));
    }
    // The priest's talk belongs to the rooms: the hall at 120, and the rooms at their own reload,
    // open nothing of it.
    for (int entry : {2, 15}) {
        auto* p = castle(120, entry);
        g.advance_seconds(0.3);
        EXPECT_NE(p->kaiwa_no, 4) << entry;
    }
}

TEST_F(HomeCastle, TheFlameBelowTheStairsSpeaksGoesOutAndMovesTheStoryOn) {
    put_voices(157, 90);
    auto* p = castle(110, 5);
    open_spot_talk(p, 787, 1980, 1, 90, 157);
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    EXPECT_FALSE(g.shown(g.find_picture("bikuri.png")));
    ASSERT_TRUE(tap_to(p, "flame_entrusts"));
    EXPECT_TRUE(stands(p, 1));
    ASSERT_TRUE(tap_to(p, "flame_out"));
    EXPECT_FALSE(stands(p, 1)) << "the flame goes out";
    EXPECT_EQ(g.music(), "bgm_e4.mp3");
    ASSERT_TRUE(tap_to(p, "what_is_it"));
    EXPECT_EQ(g.music(), "bgm_f6.mp3");
    tap_out(p);
    EXPECT_EQ(get_int("story_flg"), 111);
    EXPECT_EQ(get_int("eventstop"), 0);
    // The king's soul is not voiced; the two are.
    for (int line : {1, 5, 9, 89})
        EXPECT_EQ(voiced(157, line), line != 5 && line != 9) << line;
    // The next day the flame and its spot are gone.
    p = castle(111, 5);
    face_up_to(p, 787, 1980);
    EXPECT_EQ(p->kaiwa_no, 0);
}

TEST_F(HomeCastle, TheReturnsStepsOpenAtTheirPlacesAndMoveTheStoryOn) {
    // Where the leader stands (or faces from below, for the staircase) at each stage.
    struct Case { int stage, x, y; bool spot; int no, lines, voice; } cases[] = {
        {106, 3037, 2790, false, 71, 12, 153}, {108, 832, 945, false, 73, 11, 155},
        {109, 922, 1575, true, 74, 5, 156},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        auto* p = castle(c.stage, 0);
        // One step short, nothing opens.
        stand(p, c.spot ? c.x - 90 : c.x - 45, c.spot ? c.y - 45 : c.y - (c.stage == 106 ? 45 * 2 : 0), 9);
        g.advance_seconds(0.3);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        if (c.spot) {
            face_up_to(p, c.x, c.y);
            ASSERT_EQ(p->kaiwa_no, c.no);
            EXPECT_TRUE(g.shown(g.find_picture("bikuri.png")));
            EXPECT_FALSE(p->figure("stairs")->visible());
            ok();
            EXPECT_TRUE(p->figure("stairs")->visible()) << "found in the running scene";
            for (int i = 0; i < 4; ++i) next();
            EXPECT_EQ(p->kaiwa_cnt, 1) << "the find holds taps";
            g.advance_seconds(2.2);
            EXPECT_EQ(g.music(), "bgm_f2.mp3");
        } else {
            stand(p, c.x, c.y, 9);
            g.advance_seconds(0.3);
            ASSERT_EQ(p->kaiwa_no, c.no);
        }
        EXPECT_EQ(p->kaiwa_max, c.lines);
        EXPECT_EQ(get_int("voice_event"), c.voice);
        EXPECT_EQ(get_int("eventstop"), 1);
        tap_out(p);
        EXPECT_EQ(get_int("story_flg"), c.stage + 1);
        EXPECT_EQ(get_int("eventstop"), 0);
    }
}

// The staircase is found in the scene the mausoleum's talk moved to 109, not only in one built
// at 109.
TEST_F(HomeCastle, TheStaircaseShowsInTheSceneTheMausoleumsTalkRanIn) {
    auto* p = castle(108, 12);
    ASSERT_NE(p->figure("stairs"), nullptr);
    EXPECT_FALSE(p->figure("stairs")->visible());
    stand(p, 832, 990, 1);
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 73);
    tap_out(p);
    ASSERT_EQ(get_int("story_flg"), 109);
    face_up_to(p, 922, 1575);
    ASSERT_EQ(p->kaiwa_no, 74);
    ok();
    EXPECT_TRUE(p->figure("stairs")->visible());
}

TEST_F(HomeCastle, TheFirstMorningWalksUpToTheHallUnderTheCover) {
    auto* p = castle(83, 6);
    expect_story_talk(p, 67, 11, 116);
    ASSERT_TRUE(tap_to(p, "pan_to_gate"));
    // The pan and the walk to the gate hold every tap.
    for (int i = 0; i < 5; ++i) next();
    EXPECT_EQ(row_id(p), "pan_to_gate");
    g.advance_seconds(16.5);
    engine::Node* caption = g.find_text("ザリバ城 王の間");
    ASSERT_TRUE(g.shown(caption));
    EXPECT_GT(caption->opacity(), 0);
    EXPECT_TRUE(scene_requests().empty());
    ASSERT_TRUE(until_request(6));
    EXPECT_EQ(last_request(), (SceneRequest{"Map62_1", 7, 0.0f})) << "no transition";
}

TEST_F(HomeCastle, TheCouncilHidesItsWalksAndSendsThePrinceIntoTown) {
    auto* p = castle(83, 7);
    engine::Node* cover = p->record().overlay;
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->opacity(), 255) << "the hall opens under the cover";
    EXPECT_EQ(cover->position(), (engine::Vec2{787, 1125})) << "where the cover waits";
    EXPECT_FALSE(stands(p, 7));
    expect_story_talk(p, 7, 93, 117);
    EXPECT_TRUE(stands(p, 7)) << "the prince stands by the king";
    EXPECT_FALSE(p->record().pc_sprite(0)->visible());
    EXPECT_EQ(cover->position(), (engine::Vec2{697, 1215})) << "it lifts over the leader";
    g.advance_seconds(3.5);
    EXPECT_EQ(cover->opacity(), 0);
    for (const char* hidden : {"first_report", "messenger_out", "second_report", "father", "council_ends"}) {
        SCOPED_TRACE(hidden);
        ASSERT_TRUE(tap_to(p, hidden));
        for (int i = 0; i < 4; ++i) next();
        EXPECT_EQ(row_id(p), hidden) << "taps wait for the walk or the cover";
        g.advance_seconds(8.5);
        EXPECT_TRUE(p->rec().mes_window->visible());
    }
    EXPECT_EQ(g.music(), "bgm_f2.mp3");
    ASSERT_TRUE(tap_to(p, "prince_goes"));
    EXPECT_EQ(get_int("story_flg"), 83);
    tap_out(p);
    EXPECT_EQ(get_int("story_flg"), 84);
    EXPECT_EQ(last_request(), (SceneRequest{"Map62_1", 2, 0.0f})) << "no transition";
}

TEST_F(HomeCastle, TheCouncilsEnglishSoldiersAreThreeAndItsJapaneseOne) {
    struct Plate { int line; const char* ja; const char* en; } plates[] = {
        {2, "兵士", "Soldier"}, {37, "兵士", "Soldier B"}, {54, "兵士", "Soldier C"}, {14, "王", "King"},
    };
    for (bool english : {false, true}) {
        set_int("english", english ? 1 : 0);
        auto* p = castle(83, 7);
        g.advance_seconds(0.3);
        for (const Plate& pl : plates) {
            if (pl.line < p->kaiwa_cnt) {
                p = castle(83, 7);
                g.advance_seconds(0.3);
            }
            SCOPED_TRACE(pl.line);
            for (int i = 0; i < 400 && p->kaiwa_cnt < pl.line; ++i) {
                next();
                g.advance_seconds(0.1);
                if (!p->rec().mes_window->visible()) g.advance_seconds(8.5);
            }
            ASSERT_EQ(p->kaiwa_cnt, pl.line);
            EXPECT_EQ(p->rec().name_label->text(), english ? pl.en : pl.ja);
        }
    }
}

TEST_F(HomeCastle, TheCollisionWaitsOutItsPauseAndQuickTapsChangeNothing) {
    auto* p = castle(84, 8);
    g.advance_seconds(0.3);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_FALSE(p->record().pc_sprite(0)->visible());
    // Taps during the two seconds before line 1 count for nothing.
    for (int i = 0; i < 6; ++i) {
        next();
        g.advance_seconds(0.2);
    }
    EXPECT_EQ(p->kaiwa_cnt, 0);
    g.advance_seconds(1);
    ASSERT_EQ(p->kaiwa_no, 68);
    EXPECT_EQ(p->kaiwa_cnt, 1);
    EXPECT_EQ(p->kaiwa_max, 13);
    EXPECT_EQ(get_int("voice_event"), 118);
    for (int hidden : {3, 4, 10}) {
        SCOPED_TRACE(hidden);
        tap_to(p, hidden);
        ASSERT_EQ(p->kaiwa_cnt, hidden);
        for (int i = 0; i < 4; ++i) next();
        EXPECT_EQ(p->kaiwa_cnt, hidden);
        g.advance_seconds(5);
        EXPECT_TRUE(p->rec().mes_window->visible());
    }
    EXPECT_EQ(g.music(), "bgm_f2.mp3");
    EXPECT_TRUE(g.played("play_effect", "se_syoutotu.mp3"));
    EXPECT_FALSE(p->figure("saint")->visible()) << "she has run off";
    tap_out(p);
    EXPECT_EQ(get_int("story_flg"), 85);
    EXPECT_EQ(last_request(), (SceneRequest{"Map62_1", 8, 3.0f}));
}

TEST_F(HomeCastle, TheSaintArrivesAndJoinsThePrince) {
    put_voices(121, 117);
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "en" : "ja");
        set_int("english", english ? 1 : 0);
        set_int("member", 1);
        clear_scene_requests();
        g.clear_audio();
        auto* p = castle(87, 2);
        expect_story_talk(p, 8, 117, 121);
        for (int i = 0; i < 400 && p->kaiwa_cnt != 0 && row_id(p) != "kaya_joins"; ++i) {
            if (!p->rec().mes_window->visible()) {
                // A hidden line: taps wait until the walk ends.
                int at = p->kaiwa_cnt;
                next();
                EXPECT_EQ(p->kaiwa_cnt, at);
                g.advance_seconds(6);
                continue;
            }
            next();
            g.advance_seconds(0.1);
        }
        ASSERT_EQ(row_id(p), "kaya_joins");
        for (int i = 0; i < 5; ++i) next();
        EXPECT_EQ(row_id(p), "kaya_joins") << "the joining's fanfare holds taps";
        EXPECT_TRUE(scene_requests().empty());
        ASSERT_TRUE(until_request(8));
        EXPECT_EQ(last_request(), (SceneRequest{"Map62_1", 2, 3.0f}));
        EXPECT_EQ(get_int("story_flg"), 88);
        EXPECT_EQ(get_int("member"), 2);
        // The king and the minister speak unvoiced; in English the prince takes lines 9 and 95.
        for (int line : {9, 95}) EXPECT_EQ(voiced(121, line), english) << line;
        EXPECT_TRUE(voiced(121, 1));
        EXPECT_FALSE(voiced(121, 2));
    }
}

}  // namespace
}  // namespace ril::test
