// The third chapter's castle town: what every build writes and where each entry stands the
// party, the audience with the king (its walk-in, its music, its end and its replay after a quit),
// the inn and the church, the hidden finds, and the people reached from further off.
#include <string>

#include "../nishi/nishi_fixture.hpp"

namespace ril::test {

namespace {

class ThirdCastleTown : public NishiTest {
protected:
    place::ContentPlace* town(int stage, int entry) {
        return static_cast<place::ContentPlace*>(build("Map92_1", stage, entry));
    }
    // The first walk tick in the hall at stage 126 opens the audience.
    place::ContentPlace* audience(int entry = 2) {
        place::ContentPlace* p = town(126, entry);
        g.advance_seconds(0.2);
        return p;
    }
};

TEST_F(ThirdCastleTown, EveryBuildWritesTheRevivalAndTheWarpAndStandsThePartyByEntry) {
    struct Case {
        int entry, part;
        const char* tmx;
        int x, y, dir, view_x, view_y;
    } cases[] = {
        {0, 1, "map92_1.tmx", 3037, 1395, 9, -2717, -827}, {1, 1, "map92_1.tmx", 2227, 3420, 1, -1907, -2852},
        {2, 2, "map92_2.tmx", 697, 945, 9, -377, -377},    {3, 2, "map92_2.tmx", 697, 1620, 1, -377, -1052},
        {4, 3, "map92_3.tmx", 472, 1035, 1, -152, -467},   {5, 4, "map92_4.tmx", 787, 1035, 9, -467, -467},
        {6, 1, "map92_1.tmx", 922, 1530, 1, -602, -962},   {99, 1, "map92_1.tmx", 922, 3465, 9, -602, -2897},
        {7, 1, "map92_1.tmx", 3037, 1395, 9, -2717, -827},  // no caller stores it: the world map's arrival
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        set_int("lastmap", 0);
        set_int("ruura_check26", 0);
        set_int("death_return", 0);
        place::ContentPlace* p = town(127, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(get_int("lastmap"), 221);
        EXPECT_EQ(get_int("ruura_check26"), 1);
        EXPECT_EQ(get_int("death_return"), 24);
        EXPECT_EQ(p->part, c.part);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), leader_picture(c.dir));
        EXPECT_EQ(p->position(), (engine::Vec2{float(c.view_x), float(c.view_y)}));
        EXPECT_EQ(g.music(), "bgm_f2.mp3");
    }
}

// Whoever the members are, the audience is staged for the first party in its usual order.
TEST_F(ThirdCastleTown, TheAudienceWalksThePartyUpToTheThroneBeforeTheKingSpeaks) {
    for (int entry : {2, 3}) {
        SCOPED_TRACE(entry);
        party({4, 3, 2, 1}, 300, 300);
        place::ContentPlace* p = audience(entry);
        ASSERT_EQ(p->kaiwa_no, 6);
        EXPECT_EQ(p->kaiwa_cnt, 1);
        EXPECT_EQ(get_int("voice_event"), 185);
        EXPECT_EQ(get_int("eventstop"), 1);
        EXPECT_EQ(g.music(), "bgm_e1.mp3");
        for (int i = 0; i < 4; ++i) {
            next();
            g.advance_seconds(0.4);
            EXPECT_EQ(p->kaiwa_cnt, 1) << "taps wait for the walk-in";
        }
        g.advance_seconds(1.5);
        EXPECT_EQ(get_int("animestop"), 0);
        EXPECT_TRUE(p->record().mes_window->visible());
        EXPECT_EQ(p->rec().name_label->text(), "王");
        EXPECT_EQ(p->position(), (engine::Vec2{-377, -647}));
        struct Stand { int x, y; } stands[] = {{742, 1170}, {697, 1215}, {697, 1170}, {652, 1170}};
        for (int s = 0; s < 4; ++s) {
            engine::Sprite* sp = p->record().pc_sprite(s);
            EXPECT_EQ(sp->position(), (engine::Vec2{float(stands[s].x), float(stands[s].y)})) << s;
            const std::string pic = sp->picture();
            EXPECT_EQ(pic.substr(0, 4), "pc" + std::to_string(s + 1) + "_") << pic;
            EXPECT_EQ((std::stoi(pic.substr(4)) - 1) / 4, 2) << "facing up (9-12): " << pic;
        }
        EXPECT_EQ(p->pc_x, 742);
        EXPECT_EQ(p->pc_y, 1170);
    }
}

TEST_F(ThirdCastleTown, TheAudiencesMusicChangesAndItsEndRebuildsTheHallForGood) {
    place::ContentPlace* p = audience();
    g.advance_seconds(3);
    // The music `off` lines from a row.
    struct Music { const char* row; int off; const char* music; } musics[] = {
        {"faces_tell", -1, "bgm_e1.mp3"}, {"faces_tell", 0, ""}, {"faces_tell", 1, ""}, {"who_is_it", 0, "bgm_e14.mp3"},
        {"three_hundred_years", -1, "bgm_e14.mp3"}, {"three_hundred_years", 0, ""}, {"destroyer_comes", 0, "bgm_e2.mp3"},
    };
    for (const Music& m : musics) {
        SCOPED_TRACE(std::string(m.row) + " " + std::to_string(m.off));
        const int line = line_of(p, m.row) + m.off;
        to_line(p, line);
        ASSERT_EQ(p->kaiwa_cnt, line);
        EXPECT_EQ(g.music(), m.music);
    }
    to_line(p, last_line(p));
    ASSERT_TRUE(on_last_line(p));
    EXPECT_EQ(get_int("story_flg"), 126);
    next();
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(last_request(), (SceneRequest{"Map92_1", 2, 3.0f}));
    EXPECT_EQ(get_int("story_flg"), 127);
    EXPECT_EQ(get_int("voice_event"), 185);

    p = town(127, 2);
    EXPECT_EQ(p->pc_x, 697);
    EXPECT_EQ(p->pc_y, 945);
    EXPECT_EQ(p->record().pc_sprite(0)->picture(), leader_picture(9));
    g.advance_seconds(2);
    EXPECT_EQ(p->kaiwa_cnt, 0) << "never again";
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(g.music(), "bgm_f2.mp3");
    // The king now speaks his own two lines, like every talker of the town without a plate.
    face_up_to(p, 697, 1350);
    EXPECT_EQ(p->kaiwa_no, 1);
    ok();
    EXPECT_EQ(p->kaiwa_max, 2);
    for (int line = 1; line <= 2; ++line) {
        ASSERT_EQ(p->kaiwa_cnt, line);
        EXPECT_FALSE(p->record().name_window->visible()) << line;
        EXPECT_EQ(p->rec().name_label->text(), "") << line;
        next();
    }
}

// The party speak with their portrait, the face over it above face 0, and their voice of scene
// 185; the king with his plate alone and no voice.
TEST_F(ThirdCastleTown, ThePartySpeakWithPortraitFaceAndVoiceTheKingWithHisPlateAlone) {
    for (int line = 1; line <= 16; ++line) g.put_data_file("event185_" + std::to_string(line) + ".mp3");
    place::ContentPlace* p = audience();
    g.advance_seconds(3);
    struct Case { int line; const char* portrait; const char* face; bool voice; } cases[] = {
        {2, "pc2_event.png", "face2_1.png", true}, {5, nullptr, nullptr, false},
        {13, "pc1_event.png", nullptr, true},     {16, "pc4_event.png", "face4_1.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        g.clear_audio();
        to_line(p, c.line);
        ASSERT_EQ(p->kaiwa_cnt, c.line);
        EXPECT_EQ(g.played("play_effect", g.data_folder() + "event185_" + std::to_string(c.line) + ".mp3"), c.voice);
        EXPECT_EQ(p->nodes.voice_menu->visible(), c.voice);
        if (c.portrait) EXPECT_TRUE(g.shown(g.find_picture(c.portrait)));
        else EXPECT_EQ(p->rec().name_label->text(), "王");
        if (c.face) { EXPECT_TRUE(g.shown(g.find_picture(c.face))); }
    }
}

TEST_F(ThirdCastleTown, AQuitDuringTheAudienceLeavesTheStageAndItStartsAgain) {
    place::ContentPlace* p = audience();
    g.advance_seconds(3);
    ASSERT_TRUE(to_line(p, "ask_the_king"));
    EXPECT_EQ(get_int("story_flg"), 126);
    EXPECT_EQ(get_int("lastmap"), 221);
    // Continue: the town at entry 0, then up the castle's stairs.
    p = town(126, 0);
    g.advance_seconds(0.5);
    EXPECT_EQ(p->kaiwa_cnt, 0) << "nothing in the town";
    p = audience(2);
    EXPECT_EQ(p->kaiwa_no, 6);
    EXPECT_EQ(p->kaiwa_cnt, 1);
}

TEST_F(ThirdCastleTown, TheInnTakesOneHundredFiftyAndTheChurchOpensOverTheTalk) {
    struct Case { int gold; bool yes, stays; } cases[] = {{150, true, true}, {149, true, false}, {500, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << (c.yes ? " yes" : " no"));
        set_int("gold", c.gold);
        set_int("now_hp1", 3);
        flush();
        place::ContentPlace* p = town(127, 0);
        look(p, 2722, 2070, 13);  // the innkeeper, from two squares to his left
        ASSERT_EQ(p->kaiwa_no, 6);
        ok();
        next();
        next();
        ASSERT_TRUE(p->record().yes_no_menu->visible());
        ASSERT_TRUE(g.tap_picture(c.yes ? "yes.png" : "no.png"));
        g.advance();
        if (c.stays) {
            next();
            g.advance_seconds(8.5);
            EXPECT_EQ(g.music(), "bgm_f2.mp3");
        }
        tap_out(p);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("gold"), c.stays ? 0 : c.gold);
        EXPECT_EQ(get_int("now_hp1"), c.stays ? 300 : 3);
        EXPECT_EQ(get_int("eventstop"), 0);
    }
    place::ContentPlace* p = town(127, 99);
    look(p, 922, 3465, 9);  // the priest, across his counter
    ASSERT_EQ(p->kaiwa_no, 43);
    ok();
    EXPECT_TRUE(p->record().church_layer->visible());
}

TEST_F(ThirdCastleTown, TheHiddenFindsAreTakenOnceAndWaitForRoom) {
    check_chests({
        {"Map92_1", 127, 0, 3622, 3600, 101, "item92_1_1", 0, 16},
        {"Map92_1", 127, 0, 2632, 3510, 102, "item92_1_2", 0, 11},
        {"Map92_1", 127, 5, 787, 2160, 103, "item92_1_3", 0, 10},
        {"Map92_1", 127, 4, 832, 1125, 104, "item92_1_4", 2100, 0},
    });
    set_int("item92_1_1", 0);
    place::ContentPlace* p = town(127, 0);
    face_up_to(p, 3622, 3600);
    ASSERT_EQ(p->kaiwa_no, 101);
    EXPECT_EQ(p->record().bikuri->picture(), "bikuri.png");
    EXPECT_EQ(p->record().bikuri->position(), (engine::Vec2{3622, 3670}));
}

// Beyond the usual reach: the innkeeper and actor 24 from two squares to their left, actor 42
// from two to his right, the counters from two below.
TEST_F(ThirdCastleTown, SomePeopleAreReachedFromTwoSquaresOff) {
    struct Case { int x, y, dir, talk; } cases[] = {
        {2722, 2070, 13, 6}, {1912, 1980, 13, 24}, {607, 2655, 5, 42},
        {2587, 1305, 9, 11}, {1912, 2025, 9, 21}, {1822, 2025, 9, 22}, {922, 3465, 9, 43},
    };
    place::ContentPlace* p = town(127, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.talk);
        look(p, c.x, c.y, c.dir);
        EXPECT_EQ(p->kaiwa_no, c.talk);
        EXPECT_EQ(p->record().bikuri->picture(), "hanasu.png");
    }
}

// The party menu freezes the people of the part shown; closing it starts each under its first
// animation again.
TEST_F(ThirdCastleTown, ClosingTheMenuRestartsEveryPersonOfThePart) {
    struct Case { int entry; std::size_t people; int n; const char* anime; } cases[] = {
        {0, 59, 6, "RIGHT6"}, {0, 59, 42, "LEFT42"}, {0, 59, 14, "BACK14"}, {2, 5, 1, "FRONT1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        place::ContentPlace* p = town(127, c.entry);
        const auto& hum = p->rec().hum;
        set_int("menu", 1);
        flush();
        g.advance_seconds(0.3);
        EXPECT_EQ(hum[c.n]->anime(), "") << "frozen under the menu";
        set_int("menu", 0);
        flush();
        g.advance_seconds(0.3);
        std::size_t running = 0;
        for (const Human* h : hum) running += h && !h->anime().empty();
        EXPECT_EQ(running, c.people);
        EXPECT_EQ(hum[c.n]->anime(), c.anime);
    }
}

}  // namespace
}  // namespace ril::test
