// The knights' fort: its build by entry and stage, its people by stage, the inn, the hidden item,
// the two story talks of the siege with the party split, the chain of siege battles and the
// victory.
#include "harness/places.hpp"
#include "iwatsuki_fixture.hpp"

namespace ril::test {
namespace {

using Fort = IwatsukiTest;

TEST_F(Fort, EachEntryAndStageBuildsItsFloorSpotAndMusic) {
    struct Case {
        int entry, stage, flag;
        int part, x, y, dir;
        const char* music;
    } cases[] = {
        {0, 52, 0, 1, 1057, 810, 9, "bgm_f4.mp3"},    // continue, or the south gate
        {99, 52, 0, 2, 652, 855, 9, "bgm_f4.mp3"},    // revival on the lower floor
        {1, 52, 0, 1, 1057, 2880, 1, "bgm_f4.mp3"},   // the north gate
        {4, 52, 0, 2, 472, 1215, 1, "bgm_f4.mp3"},    // down the west stairs
        {8, 52, 0, 2, 1057, 810, 9, "bgm_f4.mp3"},    // an entry no caller writes: the lower floor
        {0, 53, 0, 1, 1057, 810, 9, "bgm_e5.mp3"},
        {99, 53, 0, 2, 652, 855, 9, "bgm_e5.mp3"},    // the same music below
        {6, 54, 6, 1, 1057, 1260, 1, "bgm_e7.mp3"},   // the south bridge
        {7, 54, 11, 1, 742, 2025, 9, "bgm_f4.mp3"},   // the victory
        {99, 54, 11, 2, 652, 855, 9, "bgm_f4.mp3"},
        {99, 54, 3, 2, 652, 855, 9, "bgm_e6.mp3"},    // a lost siege battle
        {0, 54, 0, 1, 1057, 810, 9, "bgm_e6.mp3"},
        {2, 55, 0, 1, 742, 2025, 13, "bgm_f4.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry) + " stage " + std::to_string(c.stage) + " map36flg " +
                     std::to_string(c.flag));
        set_int("lastmap", 0);
        set_int("ruura_check18", 0);
        set_int("death_return", 0);
        set_int("event36_pc3", 3);
        set_int("event36_pc4", 4);
        place::ContentPlace* p = fort(c.entry, c.stage, c.flag);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->part, c.part);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->rec().pc_sprite1->picture(), "pc1_" + std::to_string(c.dir) + ".png");  // facing
        EXPECT_EQ(g.music(), c.music);
        EXPECT_EQ(get_int("lastmap"), 90);
        EXPECT_EQ(get_int("ruura_check18"), 1);
        EXPECT_EQ(get_int("death_return"), 11);
        EXPECT_EQ(get_int("map36flg"), c.flag);
    }
    // The south bridge: the second group and the three monsters below it stand in for the party.
    place::ContentPlace* p = fort(6, 54, 6);
    EXPECT_FALSE(p->rec().pc_sprite1->visible());
    struct Figure {
        const char* name;
        engine::Vec2 at;
        const char* picture;
    } figures[] = {
        {"figure1", {1012, 1260}, "pc3_1.png"}, {"figure2", {1057, 1260}, "pc4_1.png"},
        {"figure8", {1102, 1260}, "pc13_1.png"}, {"figure3", {1057, 1485}, "npc24_1.png"},
        {"figure4", {1012, 450}, "npc19_5.png"}, {"figure6", {1102, 450}, "npc19_5.png"},
    };
    for (const Figure& f : figures) {
        engine::Sprite* s = p->figure(f.name);
        ASSERT_NE(s, nullptr) << f.name;
        EXPECT_TRUE(s->visible()) << f.name;
        EXPECT_EQ(s->position(), f.at) << f.name;
        EXPECT_EQ(s->picture(), f.picture) << f.name;
    }
    EXPECT_FALSE(p->figure("figure7")->visible());
}


TEST_F(Fort, TheYardsPeopleAndTheCaptainsTalksFollowTheStage) {
    struct Case {
        int stage;
        std::vector<int> people;
        int captain_lines;
        bool wounded;  // the wounded knights' spots answer
    } cases[] = {
        {52, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 2, false},
        // The arrival talk and the readiness talk: their rows, the curtain's and the siege's last.
        {53, {3, 10, 11, 12}, 45, true},
        {54, {3, 10, 11, 12}, 15, true},
        {55, {3, 10, 11, 12}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        place::ContentPlace* p = fort(0, c.stage);
        EXPECT_EQ(shown_people(p), c.people);
        EXPECT_EQ(talk_at(p, 742, 2025, 9), 11);
        EXPECT_EQ(p->kaiwa_max, c.captain_lines);
        // A knight of before the siege (actor 2) and a wounded knight's spot beside him.
        p = fort(0, c.stage);
        EXPECT_EQ(talk_at(p, 742, 1755, 9), c.wounded ? 0 : 2);
        for (int no : {17, 18, 19, 20}) {
            const int x = 607 + 90 * (no - 17);
            p = fort(0, c.stage);
            EXPECT_EQ(talk_at(p, x, 1755, 9), c.wounded ? no : 0) << no;
            if (c.wounded) { EXPECT_EQ(p->kaiwa_max, 1) << no; }
        }
    }
}

TEST_F(Fort, TheInnTakesAHundredAndPlaysThePeacetimeMusicAfterTheNight) {
    struct Case {
        int stage, flag, gold;
        int gold_after, hp_after;
        const char* music;  // after the night the fort's own tune, even during the siege
    } cases[] = {
        {52, 0, 100, 0, 300, "bgm_f4.mp3"},
        {52, 0, 99, 99, 120, "bgm_f4.mp3"},
        {53, 0, 500, 400, 300, "bgm_f4.mp3"},
        {54, 3, 500, 400, 300, "bgm_f4.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " " + std::to_string(c.gold));
        set_int("gold", c.gold);
        set_int("now_hp1", 120);
        place::ContentPlace* p = fort(99, c.stage, c.flag);
        ASSERT_EQ(talk_at(p, 922, 900, 5), 10);  // two steps right of the innkeeper, facing him
        next();
        next();
        answer(p, true);
        next();
        g.advance_seconds(8.5);
        EXPECT_EQ(get_int("gold"), c.gold_after);
        EXPECT_EQ(get_int("now_hp1"), c.hp_after);
        EXPECT_EQ(g.music(), c.music);
        EXPECT_EQ(p->kaiwa_cnt, 0);
    }
}

TEST_F(Fort, TheHiddenItemWaitsForRoomInTheBags) {
    for (int pc = 1; pc <= 4; ++pc) bag(pc, 15, 1);
    place::ContentPlace* p = fort(0, 52);
    ASSERT_EQ(talk_at(p, 1372, 1575, 9), 50);
    tap_out(p);
    EXPECT_EQ(get_int("item36_1_1"), 0);
    look(p, 1372, 1575, 9);
    EXPECT_TRUE(p->rec().bikuri->visible());
    bag(3, 14, 1);
    ok();
    tap_out(p);
    EXPECT_EQ(get_int("item36_1_1"), 1);
    EXPECT_EQ(get_int("pc3_item15"), 14);
    look(p, 1372, 1575, 9);
    EXPECT_FALSE(p->rec().bikuri->visible());
}


TEST_F(Fort, TheArrivalTalkHoldsTapsThroughTheRunsAndTheCurtain) {
    set_int("english", 1);
    place::ContentPlace* p = fort(2, 53);
    ASSERT_EQ(talk_at(p, 742, 2025, 9), 11);
    EXPECT_EQ(get_int("voice_event"), 83);
    EXPECT_EQ(get_int("eventstop"), 1);
    struct Run {
        std::string row;
        const char* runner;
        engine::Vec2 to;
        const char* plate;
    } runs[] = {{"south_alarm", "figure2", {1057, 1980}, "Knight B"}, {"north_alarm", "figure1", {1057, 2115}, "Knight C"}};
    for (const Run& r : runs) {
        SCOPED_TRACE(r.row);
        ASSERT_TRUE(step_to(p, r.row));
        EXPECT_FALSE(p->rec().mes_window->visible());
        EXPECT_TRUE(p->figure(r.runner)->visible());
        tap_through(2.8);
        EXPECT_EQ(row_id(p), r.row);
        g.advance_seconds(0.4);
        EXPECT_EQ(p->figure(r.runner)->position(), r.to);
        EXPECT_TRUE(p->rec().mes_window->visible());
        EXPECT_EQ(plate(p), r.plate);
        if (r.row == "south_alarm") {
            EXPECT_EQ(g.music(), "bgm_e7.mp3");
        }
    }
    ASSERT_TRUE(step_to(p, "bright_side"));
    EXPECT_EQ(g.music(), "");
    ASSERT_TRUE(step_to(p, "monsters_come"));
    EXPECT_EQ(g.music(), "bgm_e6.mp3");
    ASSERT_TRUE(step_to_last(p));
    tap_through(2.8);
    EXPECT_TRUE(on_last_line(p)) << "taps held through the curtain";
    EXPECT_EQ(get_int("story_flg"), 53);
    g.advance_seconds(0.4);
    EXPECT_EQ(get_int("story_flg"), 54);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_FALSE(p->figure("figure1")->visible());
    EXPECT_FALSE(p->figure("figure2")->visible());
    EXPECT_TRUE(scene_requests().empty());
}

// The readiness talk up to the split, answered "yes".
class Readiness : public Fort {
protected:
    place::ContentPlace* ask(int flag = 0) {
        place::ContentPlace* p = fort(2, 54, flag);
        EXPECT_EQ(talk_at(p, 742, 2025, 9), 11);
        EXPECT_EQ(get_int("voice_event"), 223);
        next();
        return p;
    }
    void press(const char* button) {
        ASSERT_TRUE(g.tap_picture(button)) << button;
        g.advance();
    }
};

TEST_F(Readiness, NoEndsTheTalkAfterTwoLines) {
    place::ContentPlace* p = ask();
    answer(p, false);
    EXPECT_EQ(row_id(p), "not_yet");
    next();
    EXPECT_TRUE(on_last_line(p));
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(get_int("map36flg"), 0);
}

TEST_F(Readiness, TheSplitThenTheGuestsThenTheSiege) {
    struct Case {
        const char* button;
        int pc2, pc3, pc4;
    } cases[] = {{"sc_btn2.png", 2, 3, 4}, {"sc_btn3.png", 3, 2, 4}, {"sc_btn4.png", 4, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        set_int("english", 1);
        set_int("lv12", 1);
        set_int("max_hp12", 1);
        place::ContentPlace* p = ask(8);  // a lost battle left the chain at 8: it starts again
        answer(p, true);
        EXPECT_EQ(row_id(p), "split");
        next();
        // Another button first; "no" at "Is it OK?" shows the buttons again.
        press(std::string(c.button) == "sc_btn2.png" ? "sc_btn4.png" : "sc_btn2.png");
        EXPECT_EQ(row_id(p), "confirm");
        next();
        answer(p, false);
        EXPECT_EQ(row_id(p), "split");
        next();
        ASSERT_NE(g.find_picture(c.button), nullptr);
        press(c.button);
        EXPECT_EQ(get_int("event36_pc2"), c.pc2);
        EXPECT_EQ(get_int("event36_pc3"), c.pc3);
        EXPECT_EQ(get_int("event36_pc4"), c.pc4);
        next();
        answer(p, true);
        EXPECT_EQ(row_id(p), "go");
        // The guests walk in; the line is Minamo's once both have arrived.
        ASSERT_TRUE(step_to(p, "guests"));
        EXPECT_FALSE(p->rec().mes_window->visible());
        tap_through(4.6);
        EXPECT_EQ(row_id(p), "guests");
        EXPECT_FALSE(p->rec().mes_window->visible());
        g.advance_seconds(0.9);
        EXPECT_TRUE(p->rec().mes_window->visible());
        EXPECT_EQ(plate(p), "Minamo");
        EXPECT_EQ(p->figure("figure7")->position(), (engine::Vec2{922, 2025}));
        EXPECT_EQ(p->figure("figure8")->position(), (engine::Vec2{967, 2025}));
        next();
        EXPECT_EQ(plate(p), "Sayo");
        next();
        EXPECT_TRUE(on_last_line(p)) << "the curtain's line";
        EXPECT_EQ(get_int("map36flg"), 1);
        EXPECT_EQ(get_int("lv12"), 28);
        EXPECT_EQ(get_int("lv13"), 28);
        EXPECT_EQ(get_int("max_hp12"), 160);
        EXPECT_EQ(get_int("max_hp13"), 206);
        EXPECT_EQ(get_int("pc12_mahoucnt"), 17);
        EXPECT_EQ(get_int("pc13_item5"), 508);
        EXPECT_EQ(get_int("member"), 4);
        EXPECT_EQ(get_int("member2"), 2);
        // The north gate behind the curtain: the first group over the monsters, then its battle.
        g.advance_seconds(3.5);
        EXPECT_EQ(p->figure("figure2")->picture().rfind("pc" + std::to_string(c.pc2) + "_", 0), 0u);
        EXPECT_TRUE(p->figure("figure7")->visible());
        EXPECT_FALSE(p->figure("figure8")->visible());
        EXPECT_FALSE(p->rec().pc_sprite1->visible());
        EXPECT_FALSE(p->rec().pc_event->visible());  // Sayo's portrait went with her line
        EXPECT_FALSE(p->rec().bikuri->visible());    // and the mark over the captain
        EXPECT_EQ(g.music(), "bgm_e7.mp3");
        EXPECT_TRUE(scene_requests().empty());
        ASSERT_TRUE(until_request(5.0));
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
        EXPECT_EQ(get_int("map36flg"), 2);
        EXPECT_EQ(get_int("event_battle"), 1);
        for (int pc = 1; pc <= 4; ++pc) {
            EXPECT_EQ(get_int(keys::now_hp(pc)), 300);
            EXPECT_EQ(get_int(keys::now_mp(pc)), 90);
        }
        g.finish_transition();
    }
}

TEST_F(Fort, TheSouthBridgeStartsTheSecondGroupAlone) {
    for (int entry : {6, 0}) {  // from the battles, or continued from the title
        SCOPED_TRACE(entry);
        set_int("ktype_auto1", 4);
        set_int("ktype_auto3", 2);
        place::ContentPlace* p = fort(entry, 54, 6);
        g.advance_seconds(0.2);
        EXPECT_EQ(get_int("ktype_auto1"), 1);
        EXPECT_EQ(get_int("ktype_auto2"), 1);
        EXPECT_EQ(get_int("ktype_auto3"), 1);
        EXPECT_EQ(get_int("eventstop"), 1);
        EXPECT_FALSE(p->rec().mes_window->visible());
        g.advance_seconds(3.5);
        EXPECT_TRUE(scene_requests().empty());
        ASSERT_TRUE(until_request(1.0));
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
        EXPECT_EQ(p->figure("figure5")->position(), (engine::Vec2{1057, 1170}));
        EXPECT_EQ(get_int("map36flg"), 7);
        EXPECT_EQ(get_int("event_battle"), 1);
        g.finish_transition();
    }
}

TEST_F(Fort, TheVictoryEndsTheSiegeInTheRunningYard) {
    for (int entry : {7, 0}) {
        SCOPED_TRACE(entry);
        set_int("english", 1);
        set_int("ktype_auto2", 3);
        place::ContentPlace* p = fort(entry, 54, 11);
        const std::string tmx = p->tmx;
        g.advance_seconds(0.2);
        EXPECT_EQ(p->pc_x, 742);
        EXPECT_EQ(p->pc_y, 2025);
        g.advance_seconds(0.3);  // the followers stay with the leader (from entry 0 too)
        EXPECT_EQ(p->rec().pc_sprite4->position(), (engine::Vec2{742, 2025}));
        ASSERT_EQ(p->kaiwa_no, 24);
        EXPECT_EQ(get_int("voice_event"), 84);
        EXPECT_TRUE(p->figure("figure7")->visible());
        EXPECT_EQ(p->figure("figure8")->position(), (engine::Vec2{967, 2025}));
        ASSERT_TRUE(step_to_last(p));
        tap_through(5.2);
        EXPECT_EQ(get_int("story_flg"), 54);
        g.advance_seconds(0.8);
        EXPECT_EQ(get_int("story_flg"), 55);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("ktype_auto2"), 1);
        EXPECT_EQ(get_int("animestop"), 0);
        EXPECT_FALSE(p->figure("figure7")->visible());
        EXPECT_FALSE(p->figure("figure8")->visible());
        // The same yard goes on in the after-siege stage: no rebuild, the captain's one line.
        EXPECT_TRUE(scene_requests().empty());
        EXPECT_EQ(live_place(), p);
        EXPECT_EQ(p->tmx, tmx);
        EXPECT_EQ(talk_at(p, 742, 2025, 9), 11);
        EXPECT_EQ(p->kaiwa_max, 1);
        EXPECT_EQ(get_int("member"), 4);
    }
}

TEST_F(Fort, ALostSiegeBattleWaitsOnTheLowerFloor) {
    for (int flag : {3, 9}) {
        SCOPED_TRACE(flag);
        place::ContentPlace* p = fort(99, 54, flag);
        g.advance_seconds(5.0);
        EXPECT_EQ(p->part, 2);
        EXPECT_EQ(get_int("map36flg"), flag);
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_TRUE(scene_requests().empty());
    }
}


// Before any readiness talk the split keys hold 0: the people timer of stage 54 must ask for no
// picture of character 0, hidden or shown.
TEST_F(Fort, TheSiegeTimerNeverPicturesCharacterZero) {
    for (int flag : {0, 6}) {
        SCOPED_TRACE(flag);
        for (int k = 2; k <= 4; ++k) set_int(key("event36_pc%d", k), 0);
        place::ContentPlace* p = fort(flag == 6 ? 6 : 0, 54, flag);
        for (int tick = 0; tick < 6; ++tick) {
            g.advance_seconds(0.5);
            for (const char* name : {"figure1", "figure2", "figure3", "figure7", "figure8"})
                EXPECT_NE(p->figure(name)->picture().rfind("pc0_", 0), 0u) << name << " " << p->figure(name)->picture();
        }
        g.finish_transition();
    }
}

}  // namespace
}  // namespace ril::test
