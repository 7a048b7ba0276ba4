// The opening castle's talk spots by stage and keys, treasure and the red door.
#include "map2_1_fixture.hpp"

namespace ril::test {
namespace {

TEST_F(Map2_1Test, SpotsAndLineCountsFollowTheStoredKeys) {
    struct Case {
        int entry, stage, opning;
        bool blessed;
        int x, y, dir;
        int no, lines;
    } cases[] = {
        {1, 0, 5, false, 1552, 1530, 9, 19, 1},   // guard 19 only before the summons
        {1, 1, 5, false, 1552, 1530, 9, 0, 0},
        {1, 0, 5, false, 1552, 810, 9, 22, 1},    // guard 22: one line, two at stage 1, then gone
        {1, 1, 5, false, 1552, 810, 9, 22, 2},
        {1, 2, 5, false, 1552, 810, 9, 0, 0},
        {1, 0, 5, false, 1507, 810, 9, 21, 1},
        {1, 3, 5, false, 1507, 810, 9, 21, 2},
        {1, 3, 1, false, 2092, 1800, 9, 24, 1},   // the bookshelf while the book is sought
        {1, 3, 2, false, 2092, 1800, 9, 0, 0},
        {1, 3, 0, false, 1912, 1755, 5, 16, 5},   // the professor by "opning"
        {1, 3, 3, false, 1912, 1755, 5, 16, 9},
        {1, 3, 4, false, 1912, 1755, 5, 16, 1},
        {1, 0, 5, false, 877, 1755, 9, 1, 1},     // the innkeeper: one remark, then the inn
        {1, 1, 5, false, 877, 1755, 9, 1, 6},
        {4, 1, 5, false, 787, 1305, 9, 5, 55},    // the king: the commission and its closing step
        {4, 4, 5, false, 787, 1305, 9, 5, 20},
        {4, 2, 5, false, 787, 1305, 9, 5, 1},
        {4, 6, 5, false, 787, 1305, 9, 5, 1},     // no word on the evening of the rest
        {4, 8, 5, false, 787, 1170, 9, 6, 2},     // the woodcutter at the departure
        {4, 8, 5, false, 922, 1305, 5, 1, 1},
        {4, 3, 5, false, 922, 1305, 5, 1, 2},
        {6, 0, 2, false, 922, 1080, 13, 1, 1},    // the instructor by "opning"
        {6, 0, 3, false, 922, 1080, 13, 1, 10},
        {6, 0, 4, false, 922, 1080, 13, 1, 16},
        {6, 3, 5, false, 922, 1080, 13, 1, 5},
        {6, 3, 5, true, 832, 1125, 13, 1, 3},     // blessed: he has stepped aside
    };
    for (const Case& c : cases) {
        set_int("opning", c.opning);
        set_bool("jobchange1", c.blessed);
        set_int("eventstop", 0);
        Map2_1* m = castle(c.entry, c.stage);
        set_int("eventstop", 1);  // no trigger while the spot is read
        stand(m, c.x, c.y, c.dir);
        set_int("eventstop", 0);
        m->pc_dir = c.dir;
        g.advance(10);
        SCOPED_TRACE(testing::Message() << "entry " << c.entry << " stage " << c.stage << " at " << c.x << ", " << c.y);
        if (m->kaiwa_cnt != 0) continue;  // a trigger took over (the errand at "opning" 0)
        EXPECT_EQ(m->kaiwa_no, c.no);
        if (c.no != 0) {
            EXPECT_EQ(m->kaiwa_max, c.lines);
        }
    }
}

// The barracks inn asks for the day's rest on the report's day only; each answer leads to its row.
TEST_F(Map2_1Test, TheBarracksInnAsksByTheDayAndAnswersLeadToTheirRows) {
    struct Case {
        int stage, english;
        bool yes;
        const char *ask, *then;
    } cases[] = {
        {5, 0, false, "やあシド。  \n今日はもう休むかい？", "そうか。  \nあまりむりはするなよ。"},
        {1, 0, false, "やあシド。  \n休んでいくかい？", "そうか。  \nあまりむりはするなよ。"},
        {5, 1, true, "Hi Sid! Do you want to have a\nbreak today?", "Have a good rest."},
        {1, 1, true, "Hi Sid! Do you want to take a rest\nhere for a while?", "Have a good rest."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage * 10 + c.english);
        set_int("english", c.english);
        Map2_1* m = castle(1, c.stage);
        stand(m, 877, 1755, 9);
        ASSERT_EQ(talk_to(m), 1);
        EXPECT_EQ(m->talk.text(), c.ask);
        next();
        g.advance_seconds(0.5);
        ASSERT_TRUE(m->rec().yes_no_menu->visible());
        ASSERT_TRUE(g.tap_picture(c.yes ? "yes.png" : "no.png"));
        g.advance();
        EXPECT_EQ(m->talk.text(), c.then);
    }
}

TEST_F(Map2_1Test, EveryTreasureGivesItsItemAndKeyOnce) {
    set_bool("jobchange1", true);
    struct Case {
        int entry, x, y, dir;
        int talk, item;
        const char* key;
        bool sprite;
    } cases[] = {
        {5, 562, 1080, 9, 1, 10, "item2_1_1", true},   {5, 652, 1080, 9, 2, 13, "item2_1_2", true},
        {5, 742, 1080, 9, 3, 510, "item2_1_3", true},  {6, 1057, 1080, 13, 4, 523, "item2_1_4", true},
        {1, 652, 1800, 9, 30, 1, "item2_1_5", false},  {1, 1012, 1665, 9, 31, 3, "item2_1_6", false},
        {1, 1237, 1665, 9, 32, 1, "item2_1_7", false}, {1, 2227, 1800, 9, 33, 8, "item2_1_8", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        set_int("pc1_item_cnt", 0);
        Map2_1* m = castle(c.entry, 3);
        std::size_t closed = g.find_all_pictures("takara1.png").size();
        stand(m, c.x, c.y, c.dir);
        ASSERT_EQ(m->kaiwa_no, c.talk);
        // The bang mark 70 above the chest the leader faces.
        float cx = static_cast<float>(c.dir == 13 ? c.x + 45 : c.x), cy = static_cast<float>(c.dir == 13 ? c.y : c.y + 45);
        EXPECT_EQ(m->rec().bikuri->position(), (engine::Vec2{cx, cy + 70}));
        talk_to(m);
        EXPECT_EQ(get_int(c.key), 1);
        EXPECT_EQ(get_int("pc1_item1"), c.item);
        if (c.sprite) {
            EXPECT_EQ(g.find_all_pictures("takara1.png").size(), closed - 1);
        }
        g.advance_seconds(7.5);  // the charm's fanfare
        next();
        stand(m, c.x, c.y, c.dir);
        EXPECT_EQ(m->kaiwa_no, 0);  // taken: nothing more here
    }
}

TEST_F(Map2_1Test, FullBagsLeaveTheTreasureClosedAndOffered) {
    set_int("pc1_item_cnt", 15);
    Map2_1* m = castle(1, 3);
    stand(m, 1012, 1665, 9);
    talk_to(m);
    next();
    EXPECT_EQ(get_int("item2_1_6"), 0);
    stand(m, 1012, 1665, 9);
    EXPECT_EQ(m->kaiwa_no, 31);
}

TEST_F(Map2_1Test, TheFathersCharmAnswersAtEveryStageAndHoldsTapsSevenSeconds) {
    // Offered while it is not taken, blessed or not: before the blessing the instructor bars the
    // nook, not the chest.
    Map2_1* m = castle(6, 3);
    stand(m, 1057, 1080, 13);
    EXPECT_EQ(m->kaiwa_no, 4);

    set_bool("jobchange1", true);
    m = castle(6, 3);
    stand(m, 1057, 1080, 13);
    ASSERT_EQ(m->kaiwa_no, 4);
    talk_to(m);
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    EXPECT_EQ(g.music(), "");
    EXPECT_EQ(get_int("animestop"), 1);
    g.advance_seconds(6.5);
    next();
    EXPECT_EQ(m->kaiwa_cnt, 1);  // taps do nothing through the fanfare
    g.advance_seconds(0.6);
    EXPECT_EQ(m->kaiwa_cnt, 0);
    EXPECT_EQ(g.music(), "bgm_f2.mp3");
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_EQ(get_int("eventstop"), 0);
}

TEST_F(Map2_1Test, TheRedDoorOpensWithTheRedKeyAndItsTileThenPasses) {
    for (bool key : {false, true}) {
        set_bool("door_key1", key);
        set_int("key2_1_1", 0);
        Map2_1* m = castle(5, 3);
        SCOPED_TRACE(key ? "with the key" : "without");
        engine::Node* door = g.find_picture("red_door.png");
        ASSERT_NE(door, nullptr);
        stand(m, 652, 900, 9);
        ASSERT_EQ(m->kaiwa_no, 4);
        EXPECT_EQ(m->rec().bikuri->picture(), "bikuri.png");
        EXPECT_EQ(m->rec().bikuri->position(), (engine::Vec2{652, 1035}));
        talk_to(m);
        EXPECT_EQ(get_int("key2_1_1"), key ? 1 : 0);
        EXPECT_EQ(door->visible(), !key);
        EXPECT_EQ(g.played("play_effect", "se_hatuken.mp3"), key);
        next();
        walk(m, 1, 1);
        EXPECT_EQ(m->pc_y, key ? 945 : 900);
    }
    // Opened, the treasury builds no door and offers no door talk.
    Map2_1* m = castle(5, 3);
    EXPECT_EQ(g.find_picture("red_door.png"), nullptr);
    stand(m, 652, 900, 9);
    EXPECT_EQ(m->kaiwa_no, 0);
}

}  // namespace
}  // namespace ril::test
