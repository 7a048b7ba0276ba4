// The coast village as a town: every build's writes, its three parts by entry and by the night's
// step (tile map, music, who is there and who answers), and the inn by the village's mood.
#include <string>

#include "imafuku_fixture.hpp"

namespace ril::test {
namespace {

class CoastVillage : public ImafukuTest {
protected:
    place::ContentPlace* village(int stage, int flag, int entry) {
        set_int("map72flg", flag);
        return static_cast<place::ContentPlace*>(build("Map72_1", stage, entry));
    }
};

TEST_F(CoastVillage, EveryBuildWritesTheRevivalAndTheWarpAndStandsThePartyByEntry) {
    struct Case { int entry, part, x, y, dir, view_x, view_y; } cases[] = {
        {0, 1, 427, 1080, 13, -107, -512},  {1, 1, 652, 1260, 5, -332, -692},  {2, 1, 472, 1845, 1, -152, -1277},
        {99, 1, 1057, 1305, 9, -737, -737}, {3, 2, 1012, 900, 9, -692, -332}, {4, 2, 472, 1620, 1, -152, -1052},
        {5, 3, 472, 990, 1, -152, -422},    {6, 3, 427, 810, 9, -107, -242},  {11, 1, 427, 1080, 13, -107, -512},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entry " + std::to_string(c.entry));
        set_int("death_return", 0);
        set_int("ruura_check107", 0);
        place::ContentPlace* p = village(102, 3, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(get_int("death_return"), 23);
        EXPECT_EQ(get_int("ruura_check107"), 1);
        EXPECT_EQ(get_int("lastmap"), 172);
        EXPECT_EQ(p->part, c.part);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc6_" + std::to_string(c.dir) + ".png");
        EXPECT_EQ(p->position(), (engine::Vec2{float(c.view_x), float(c.view_y)}));
    }
}

// The guests of the inn rooms and how far below them the leader faces them (across a counter: 90).
struct Person { int no, x, y, reach; };
constexpr Person kRoomPeople[] = {{1, 607, 1530, 90}, {2, 652, 1485, 45}, {3, 697, 945, 45}, {4, 742, 900, 45}};

TEST_F(CoastVillage, ThePartsFollowTheNightsStep) {
    struct Case {
        int stage, flag, entry;
        const char* tmx;
        const char* music;
        bool guests, guests_talk, asleep, drinker, kaya;
    } cases[] = {
        // The inn rooms: Kaya asleep after the potato shop, nobody once Zuzize woke alone, the
        // guests back in their rooms (silent) on the morning.
        {101, 0, 3, "map72_2.tmx", "bgm_f4.mp3", true, true, false, false, false},
        {101, 1, 3, "map72_3.tmx", "bgm_f4.mp3", true, true, true, false, false},
        {101, 1, 4, "map72_3.tmx", "bgm_f4.mp3", true, true, true, false, false},
        {101, 2, 3, "map72_4.tmx", "bgm_f4.mp3", false, false, false, false, false},
        {101, 2, 4, "map72_4.tmx", "bgm_f4.mp3", false, false, false, false, false},
        {101, 2, 10, "map72_2.tmx", "bgm_e11.mp3", true, false, false, false, false},
        {102, 3, 3, "map72_2.tmx", "bgm_f4.mp3", true, true, false, false, false},
        // The bar: its drinker away for the night, Kaya at the counter once Zuzize woke.
        {101, 0, 5, "map72_6.tmx", "bgm_f4.mp3", false, false, false, true, false},
        {101, 1, 6, "map72_6.tmx", "bgm_f4.mp3", false, false, false, false, false},
        {101, 2, 5, "map72_7.tmx", "bgm_f6.mp3", false, false, false, false, true},
        {101, 2, 6, "map72_7.tmx", "bgm_f6.mp3", false, false, false, false, true},
        {102, 3, 5, "map72_6.tmx", "bgm_f4.mp3", false, false, false, true, false},
        // The village.
        {100, 0, 0, "map72_1.tmx", "bgm_e10.mp3", false, false, false, false, false},
        {101, 1, 0, "map72_1.tmx", "bgm_f4.mp3", false, false, false, false, false},
        {101, 2, 2, "map72_1.tmx", "bgm_f4.mp3", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " map72flg " + std::to_string(c.flag) + " entry " +
                     std::to_string(c.entry));
        place::ContentPlace* p = village(c.stage, c.flag, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(g.music(), c.music);
        if (c.entry == 10) continue;  // the morning holds the map; its people are all that count
        if (p->part == 2) {
            for (const Person& q : kRoomPeople) {
                EXPECT_EQ(person_shown(p, q.no), c.guests) << q.no;
                look(p, q.x, q.y - q.reach, 9);
                EXPECT_EQ(p->kaiwa_no, c.guests_talk ? q.no : 0) << q.no;
            }
            look(p, 517, 855, 9);
            EXPECT_EQ(p->kaiwa_no, c.asleep ? 5 : 0) << "Kaya asleep";
        }
        if (p->part == 3) {
            EXPECT_EQ(person_shown(p, 2), c.drinker);
            EXPECT_EQ(person_shown(p, 3), c.kaya);
            look(p, 832, 765, 9);
            EXPECT_EQ(p->kaiwa_no, c.drinker ? 2 : 0) << "the drinker";
            look(p, 832, 900, 9);
            EXPECT_EQ(p->kaiwa_no, c.kaya ? 3 : 0) << "Kaya at the counter";
        }
    }
    // The morning's guests stand in their rooms.
    place::ContentPlace* p = village(101, 2, 10);
    for (const Person& q : kRoomPeople) EXPECT_TRUE(person_shown(p, q.no)) << q.no;
}

TEST_F(CoastVillage, TheInnFollowsTheVillagesMood) {
    struct Case { int stage, flag, gold2; bool stays; } cases[] = {
        {102, 3, 100, true}, {102, 3, 99, false}, {99, 0, 100, true},  // after the night, and before it
        {101, 0, 999, false}, {101, 1, 999, false},                      // closed, then taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " map72flg " + std::to_string(c.flag) + " gold2 " +
                     std::to_string(c.gold2));
        set_int("gold2", c.gold2);
        set_int("now_hp6", 3);
        place::ContentPlace* p = village(c.stage, c.flag, 0);
        // The innkeeper, across the counter from below.
        look(p, 607, 1305, 9);
        ASSERT_EQ(p->kaiwa_no, 6);
        ok();
        if (c.stage == 101) {
            next();
            next();
            EXPECT_FALSE(p->record().yes_no_menu->visible()) << "no stay is offered";
        } else {
            take_the_room(p);
        }
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_FALSE(p->record().gold_layer->visible());
        EXPECT_EQ(get_int("now_hp6"), c.stays ? 300 : 3);
        EXPECT_EQ(get_int("gold2"), c.stays ? c.gold2 - 100 : c.gold2);
        EXPECT_EQ(get_int("map72flg"), c.flag);
    }
}

TEST_F(CoastVillage, TheVillagersSpeakByTheVillagesMood) {
    // Where the leader faces someone from (below, 45 or 90 across a counter), and how many lines
    // they have in the evening, the night, after it and long after (0: no talk).
    struct Case { int entry, x, y, talk, evening, night, after, long_after; } cases[] = {
        {0, 1642, 1530, 11, 7, 2, 1, 1},   // the potato seller
        {0, 607, 1305, 6, 2, 2, 9, 9},     // the innkeeper: closed, taken, then the shared inn
        {0, 1372, 1080, 10, 2, 2, 2, 1},   {0, 1237, 1575, 16, 2, 2, 2, 1},
        {0, 607, 1575, 18, 1, 1, 1, 2},    {0, 922, 1800, 19, 2, 2, 2, 2},
        {3, 607, 1440, 1, 1, 1, 1, 2},     {3, 742, 855, 4, 3, 3, 3, 3},
        {5, 832, 765, 2, 1, 0, 1, 1},      // the drinker, away for the night
    };
    struct Mood { int stage, flag; } moods[] = {{101, 0}, {101, 1}, {102, 3}, {99, 0}};
    for (const Case& c : cases) {
        const int lines[] = {c.evening, c.night, c.after, c.long_after};
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE("talk " + std::to_string(c.talk) + " stage " + std::to_string(moods[m].stage) + " map72flg " +
                         std::to_string(moods[m].flag));
            place::ContentPlace* p = village(moods[m].stage, moods[m].flag, c.entry);
            look(p, c.x, c.y, 9);
            EXPECT_EQ(p->kaiwa_no, lines[m] ? c.talk : 0);
            if (lines[m]) { EXPECT_EQ(p->kaiwa_max, lines[m]); }
        }
    }
}

TEST_F(CoastVillage, TheShopkeepersAlsoAnswerFromTwoStepsOnTheirOwnSide) {
    struct Case { int x, y, dir, talk; } cases[] = {
        {562, 900, 5, 2}, {382, 900, 13, 0},    // the item shop, from its right
        {877, 900, 13, 4}, {1057, 900, 5, 0},   // the ability shop, from its left
        {1237, 900, 13, 5}, {1417, 900, 5, 0},  // the accessory shop, from its left
    };
    place::ContentPlace* p = village(99, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        look(p, c.x, c.y, c.dir);
        EXPECT_EQ(p->kaiwa_no, c.talk);
    }
}

TEST_F(CoastVillage, TheChestsPayOnceAndWaitForRoom) {
    check_chests({{"Map72_1", 102, 0, 1192, 1260, 31, "item72_1_1", 0, 10},
                  {"Map72_1", 102, 0, 472, 1305, 32, "item72_1_2", 0, 8},
                  {"Map72_1", 102, 0, 517, 1845, 33, "item72_1_3", 300, 0}},
                 "gold2", {6, 7}, 7);
}

}  // namespace
}  // namespace ril::test
