// The third chapter's village of the scholar: its builds by entry (part, tile map, music, arrival,
// view) with the revival and warp writes, the inn at exactly its price, revival before the
// priest, the shops and church on the village's stock, the two chests, and a tap under the
// open party menu, which counts only while a talk holds the village. Then the scholar's lecture
// and the night it leads into: the five night scenes one by entry (tile map, music, who stands
// there, the fade each leaves through), Sid's walk to the window, taps held in every beat, the
// pad and menu kept hidden, the free rest for the living only, the morning with "map102flg" 1,
// and a continue in the middle of the night starting it over.
#include <string>

#include "../komaba/komaba_fixture.hpp"
#include "game/core/Continue.hpp"

namespace ril::test {
namespace {

class ScholarVillage : public KomabaTest {
protected:
    place::ContentPlace* village(int entry, int night = 0) {
        set_int("map102flg", night);
        return at_stage("Map102_1", 127, entry);
    }
    // The scholar, faced from the square left of her.
    void face_scholar(place::PlaceLayer* p) { look(p, 1282, 1755, 13); }
    // The request made last was for the village at `entry` through `fade` seconds; the scene it
    // opened, a walk tick in.
    place::PlaceLayer* reopened(int entry, float fade, double within) {
        EXPECT_TRUE(until_request(within)) << "entry " << entry;
        EXPECT_EQ(only_request(), (SceneRequest{"Map102_1", entry, fade}));
        clear_scene_requests();
        place::PlaceLayer* next_scene = arrived();
        g.advance_seconds(0.3);
        return next_scene;
    }
};

TEST_F(ScholarVillage, EntriesChooseThePartMusicAndArrivalAndEveryBuildWritesTheRevival) {
    struct Case {
        int entry, part;
        const char* tmx;
        const char* music;
        int x, y, dir, view_x, view_y;
    } cases[] = {
        {0, 1, "map102_1.tmx", "bgm_f3.mp3", 427, 1080, 13, -107, -512},
        {1, 1, "map102_1.tmx", "bgm_f3.mp3", 652, 1260, 5, -332, -692},
        {2, 1, "map102_1.tmx", "bgm_f3.mp3", 472, 1845, 1, -152, -1277},
        {3, 2, "map102_2.tmx", "bgm_f3.mp3", 1012, 900, 9, -692, -332},
        {4, 2, "map102_2.tmx", "bgm_f3.mp3", 472, 1620, 1, -152, -1052},
        {5, 3, "map102_3.tmx", "bgm_f3.mp3", 472, 990, 1, -152, -422},
        {6, 3, "map102_3.tmx", "bgm_f3.mp3", 427, 810, 9, -107, -242},
        {7, 2, "map102_4.tmx", "", 1012, 1530, 5, -692, -962},
        {8, 2, "map102_2.tmx", "bgm_e2.mp3", 1012, 1530, 5, -692, -962},
        {9, 2, "map102_4.tmx", "bgm_e2.mp3", 472, 900, 5, -152, -332},
        {10, 2, "map102_5.tmx", "bgm_e2.mp3", 472, 900, 5, -152, -332},
        {11, 2, "map102_6.tmx", "bgm_e10.mp3", 472, 900, 5, -152, -332},
        {12, 1, "map102_1.tmx", "bgm_f3.mp3", 607, 1305, 1, -287, -737},
        {99, 1, "map102_1.tmx", "bgm_f3.mp3", 1057, 1305, 9, -737, -737},
        {13, 2, "map102_2.tmx", "bgm_f3.mp3", 427, 1080, 13, -107, -512},  // no caller: the guest house
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        set_int("death_return", 0);
        set_int("ruura_check32", 0);
        place::ContentPlace* p = village(c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(get_int("death_return"), 29);
        EXPECT_EQ(get_int("ruura_check32"), 1);
        EXPECT_EQ(get_int("lastmap"), 239);
        EXPECT_EQ(get_int("start_pos"), 0);
        EXPECT_EQ(p->part, c.part);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(g.music(), c.music);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc1_" + std::to_string(c.dir) + ".png");
        EXPECT_EQ(p->position().x, c.view_x);
        EXPECT_EQ(p->position().y, c.view_y);
    }
}

// The village draws the party from the slot keys and lets no other line-up hide anyone.
TEST_F(ScholarVillage, ThePartyIsDrawnFromItsSlotsWhateverTheOtherLineUp) {
    set_int("dlc", 1);
    set_int("member_dlc1", 1);
    set_int("member1_dlc1", 6);
    place::ContentPlace* p = village(0);
    EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc1_13.png");
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(p->record().pc_sprite(s)->visible()) << "slot " << s + 1;
}

TEST_F(ScholarVillage, TheInnShowsThePurseAndTakesExactlyItsPrice) {
    struct Case { int gold; bool stays; } cases[] = {{150, true}, {149, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        set_int("gold", c.gold);
        set_int("now_hp1", 3);
        set_int("now_hp2", 0);
        place::ContentPlace* p = village(0);
        look(p, 607, 1305, 9);  // across the counter
        ASSERT_EQ(p->kaiwa_no, 18);
        ok();
        EXPECT_TRUE(p->record().gold_layer->visible()) << "the purse from the greeting on";
        EXPECT_EQ(get_int("eventstop"), 1);
        next();
        next();
        answer(p, true);
        EXPECT_EQ(p->kaiwa_cnt, c.stays ? 8 : 6);
        next();
        g.advance_seconds(8.5);  // the cover in, the night and the cover out
        tap_out(p);
        if (c.stays) { EXPECT_TRUE(g.played("play_effect", "yado.mp3")); }
        EXPECT_EQ(g.music(), "bgm_f3.mp3");
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_FALSE(p->record().gold_layer->visible());
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_EQ(get_int("now_hp1"), c.stays ? 300 : 3);
        EXPECT_EQ(get_int("now_hp2"), 0) << "the fallen stay down";
        EXPECT_EQ(get_int("gold"), c.stays ? 0 : c.gold);
    }
}

TEST_F(ScholarVillage, RevivalFacesThePriestWhoAnswersAfterOnePressOfUp) {
    place::ContentPlace* p = village(99);
    hold(1, 0.15);
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 6);
    ok();
    EXPECT_TRUE(p->record().church_layer->visible());
    EXPECT_FALSE(p->record().mes_window->visible());
}

TEST_F(ScholarVillage, TheShopsOpenOnTheVillagesStockFromEverySideTheyServe) {
    // Where the leader stands and faces: beside the seller, across a counter, or one square
    // further off along the row a seller reaches.
    struct Shop { int spot, x, y, dir, kind; } shops[] = {
        {2, 517, 900, 5, 2},   {2, 562, 900, 5, 2},  {3, 1237, 1305, 9, 1}, {4, 922, 900, 13, 4},
        {4, 877, 900, 13, 4},  {5, 1237, 900, 13, 3}, {6, 1057, 1305, 9, 0},
    };
    for (const Shop& c : shops) {
        SCOPED_TRACE(std::to_string(c.spot) + " from " + std::to_string(c.x));
        place::ContentPlace* p = village(0);
        look(p, c.x, c.y, c.dir);
        ASSERT_EQ(p->kaiwa_no, c.spot);
        ok();
        EXPECT_FALSE(p->record().mes_window->visible()) << "the overlay greets, not the window";
        if (c.kind == 0) {
            EXPECT_TRUE(p->record().church_layer->visible());
            continue;
        }
        EXPECT_TRUE(p->record().shop_layer->visible());
        EXPECT_EQ(sh.kind, c.kind);
        EXPECT_EQ(sh.stock_id, 239);
    }
}

TEST_F(ScholarVillage, TheChestsPayOnceAndTheWaterWaitsForRoom) {
    check_chests({
        {"Map102_1", 127, 0, 1327, 1890, 21, "item102_1_1", 0, 13},
        {"Map102_1", 127, 0, 472, 1440, 22, "item102_1_2", 1800, 0},
    });
}

// The menu open over a talk: the lecture holds the village and moves on, a villager's talk does
// not.
TEST_F(ScholarVillage, ATapUnderTheOpenMenuCountsOnlyWhileTheTalkHoldsTheVillage) {
    struct Case { int x, y, dir, spot; bool moves; } cases[] = {
        {1282, 1755, 13, 7, true},   // the scholar's lecture
        {967, 1080, 9, 16, false},   // the villager who shivers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spot);
        place::ContentPlace* p = village(0);
        look(p, c.x, c.y, c.dir);
        ASSERT_EQ(p->kaiwa_no, c.spot);
        ok();
        EXPECT_EQ(get_int("eventstop"), c.moves ? 1 : 0);
        g.advance_seconds(1.5);  // the line typed whole
        set_int("menu", 1);
        flush();
        tap();
        g.advance();
        EXPECT_EQ(p->kaiwa_cnt, c.moves ? 2 : 1);
        set_int("menu", 0);
        flush();
    }
}

TEST_F(ScholarVillage, TheLectureLeadsThroughTheNightToTheMorning) {
    set_int("gold", 500);
    set_int("now_hp1", 5);
    set_int("now_hp2", 0);
    flush();
    place::ContentPlace* v = village(0);
    face_scholar(v);
    ASSERT_EQ(v->kaiwa_no, 7);
    ok();
    EXPECT_EQ(v->kaiwa_max, 63);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(get_int("voice_event"), 189);
    struct Beat { const char* row; const char* music; } beats[] = {
        {"lore", "bgm_e2.mp3"}, {"world_at_risk", "bgm_e2.mp3"}, {"silence", ""}, {"father_knew", ""},
        {"never_told", "bgm_e14.mp3"}, {"sid_silent", ""}, {"whats_wrong", "bgm_e9.mp3"},
    };
    for (const Beat& b : beats) {
        ASSERT_TRUE(tap_to(v, b.row));
        EXPECT_EQ(g.music(), b.music) << b.row;
    }
    ASSERT_TRUE(tap_to_last(v));
    EXPECT_TRUE(scene_requests().empty());
    next();

    // The nights: where each opens, what plays, who stands there, its talk and length.
    struct Night {
        int entry;
        float fade;
        const char* tmx;
        const char* music;
        int talk, lines, voice;
        bool shown[4];
    } nights[] = {
        {7, 3.0f, "map102_4.tmx", "", 1, 5, 190, {false, false, false, false}},
        {8, 0.0f, "map102_2.tmx", "bgm_e2.mp3", 2, 147, 191, {true, false, true, false}},
        {9, 3.0f, "map102_4.tmx", "bgm_e2.mp3", 3, 17, 192, {false, false, false, false}},
        {10, 0.0f, "map102_5.tmx", "bgm_e2.mp3", 4, 64, 193, {false, true, false, false}},
        {11, 0.0f, "map102_6.tmx", "bgm_e10.mp3", 5, 3, 194, {false, true, false, false}},
    };
    for (const Night& n : nights) {
        SCOPED_TRACE("entry " + std::to_string(n.entry));
        auto* p = dynamic_cast<place::ContentPlace*>(reopened(n.entry, n.fade, 4.0));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tmx, n.tmx);
        EXPECT_EQ(g.music(), n.music);
        EXPECT_EQ(p->kaiwa_no, n.talk);
        EXPECT_EQ(p->kaiwa_max, n.lines);
        EXPECT_EQ(get_int("voice_event"), n.voice);
        EXPECT_EQ(get_int("eventstop"), 1);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(p->record().pc_sprite(s)->visible(), n.shown[s]) << "slot " << s + 1;
        if (n.entry == 8) {
            // Sid's walk to the window holds every tap (the owl's pause of entry 7 passes under
            // the fade in).
            EXPECT_EQ(get_int("animestop"), 1);
            next();
            EXPECT_EQ(p->kaiwa_cnt, 1);
            EXPECT_FALSE(p->record().mes_window->visible());
            g.advance_seconds(0.5);
            EXPECT_EQ(p->record().pc_sprite(2)->position(), (engine::Vec2{877, 1530})) << "Crack sits up";
            const std::string step = p->record().pc_sprite(2)->picture();
            g.advance_seconds(0.6);
            EXPECT_NE(p->record().pc_sprite(2)->picture(), step) << "stepping in place";
            EXPECT_FALSE(p->record().mes_window->visible());
            g.advance_seconds(0.4);  // 1.5 s from the first walk tick: at the window
            EXPECT_EQ(p->pc_x, 922);
            EXPECT_EQ(p->pc_y, 1485);
            EXPECT_EQ(p->record().pc_sprite(0)->position(), (engine::Vec2{922, 1485}));
            EXPECT_TRUE(p->record().mes_window->visible()) << "line 1 at 1.5 s";
            EXPECT_EQ(get_int("animestop"), 0);
            // The dream is told behind the cover, and the cover holds the taps too.
            ASSERT_TRUE(tap_to(p, "dream_told"));
            EXPECT_EQ(get_int("animestop"), 1);
            next();
            EXPECT_EQ(row_id(p), "dream_told");
            g.advance_seconds(6.5);
            EXPECT_EQ(get_int("animestop"), 0);
            EXPECT_TRUE(p->record().mes_window->visible());
        }
        EXPECT_TRUE(p->record().mes_window->visible() || n.entry == 9) << "the silent pause of entry 9 shows none";
        to_line(p, n.lines - 1);
        ASSERT_EQ(p->kaiwa_cnt, n.lines - 1);
        EXPECT_FALSE(p->record().key_layer->visible()) << "no pad all night";
        EXPECT_FALSE(p->record().menu_layer->visible());
        EXPECT_TRUE(scene_requests().empty());
        next();
    }

    // The free rest under the cover, and the morning.
    EXPECT_TRUE(until_request(8.0));
    EXPECT_EQ(get_int("now_hp1"), 300);
    EXPECT_EQ(get_int("now_hp2"), 0) << "the fallen are not raised";
    EXPECT_EQ(get_int("gold"), 500) << "for nothing";
    EXPECT_EQ(get_int("map102flg"), 1);
    auto* morning = dynamic_cast<place::ContentPlace*>(reopened(12, 3.0f, 0.1));
    ASSERT_NE(morning, nullptr);
    EXPECT_EQ(morning->tmx, "map102_1.tmx");
    EXPECT_EQ(g.music(), "bgm_f3.mp3");
    EXPECT_EQ(morning->pc_x, 607);
    EXPECT_EQ(morning->pc_y, 1305);
    EXPECT_EQ(morning->record().pc_sprite(0)->picture(), "pc1_1.png");
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(morning->kaiwa_no, 0);
    EXPECT_TRUE(morning->record().key_layer->visible());

    // The scholar has only her two lines now, with no music or voice of their own.
    face_scholar(morning);
    ASSERT_EQ(morning->kaiwa_no, 7);
    ok();
    EXPECT_EQ(morning->kaiwa_max, 2);
    EXPECT_EQ(g.music(), "bgm_f3.mp3");
    EXPECT_EQ(get_int("voice_event"), 194);
    tap_out(morning);
    EXPECT_TRUE(scene_requests().empty());
}

TEST_F(ScholarVillage, AContinueInTheNightOpensTheVillageWithTheLectureStillToCome) {
    for (int entry : {8, 10}) {
        SCOPED_TRACE(entry);
        village(entry);
        g.advance_seconds(0.5);
        ASSERT_EQ(get_int("start_pos"), 0) << "every build has cleared it";
        clear_scene_requests();
        ASSERT_EQ(continue_game(), ContinueResult::Opened);
        EXPECT_EQ(only_request(), (SceneRequest{"Map102_1", 0, 1.0f}));
        clear_scene_requests();
        auto* p = dynamic_cast<place::ContentPlace*>(arrived());
        ASSERT_NE(p, nullptr);
        g.advance_seconds(0.3);
        EXPECT_EQ(p->pc_x, 427);
        EXPECT_EQ(p->pc_y, 1080);
        EXPECT_EQ(get_int("map102flg"), 0);
        EXPECT_EQ(p->kaiwa_no, 0) << "no night scene in the village";
        face_scholar(p);
        ASSERT_EQ(p->kaiwa_no, 7);
        ok();
        EXPECT_EQ(p->kaiwa_max, 63) << "the lecture again";
    }
}

}  // namespace
}  // namespace ril::test
