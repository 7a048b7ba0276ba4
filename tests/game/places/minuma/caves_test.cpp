// The flute cave and the inner cave of the seventh world map's north: floors by entry, the
// battle return, the escape spell, the chests and their monsters, the guardian and the flute,
// and the Kusanagi crystal.
#include <string>

#include "game/scenes/content/BattleReturns.hpp"
#include "minuma_fixture.hpp"

namespace ril::test {
namespace {

// Checks two caves, Map48_1 and Map49_1, by writing the store, opening the place, putting the
// leader at a spot and reading back the place, the store and the scene requests. at_stage writes
// only "story_flg" and "map43flg", so the tests set the caves' own flags before they call it. A
// battle is never played here: its result is written to the store by hand and the cave is opened
// again. open_rare_find serves the flute chest and the crystal, whose tests then check how each
// talk ends.
class NorthCaves : public MinumaTest {
protected:
    // Opens the story chest whose spot is (x, y): the fanfare, taps held for its 7 s.
    void open_rare_find(place::ContentPlace* p, int x, int y, int no) {
        face_up_to(p, x, y);
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller's
        // checks still run after it.
        ASSERT_EQ(p->kaiwa_no, no);
        ok();
        EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
        g.advance_seconds(6.5);
        next();
        EXPECT_EQ(p->kaiwa_cnt, 1);
        g.advance_seconds(0.6);
        EXPECT_EQ(g.music(), "bgm_d1.mp3");
    }
};

TEST_F(NorthCaves, EachEntryBuildsItsFloor) {
    struct Case {
        const char* cls;
        int entry, flag, floor;
        const char* tmx;
        int x, y;
        const char* picture;
    } cases[] = {
        {"Map48_1", 0, 0, 1, "map48_1.tmx", 517, 855, "pc1_9.png"},
        {"Map48_1", 2, 0, 1, "map48_1.tmx", 1687, 1170, "pc1_9.png"},
        {"Map48_1", 3, 0, 2, "map48_2.tmx", 427, 1305, "pc1_1.png"},
        {"Map48_1", 9, 0, 4, "map48_4.tmx", 472, 855, "pc1_9.png"},
        {"Map48_1", 17, 0, 7, "map48_7.tmx", 877, 2250, "pc1_5.png"},
        {"Map48_1", 25, 0, 11, "map48_11.tmx", 2542, 1395, "pc1_1.png"},
        {"Map48_1", 26, 0, 12, "map48_13.tmx", 922, 945, "pc1_5.png"},
        {"Map48_1", 29, 1, 12, "map48_12.tmx", 1147, 1665, "pc1_9.png"},
        {"Map48_1", 42, 0, 1, "map48_1.tmx", 517, 855, "pc1_9.png"},  // no caller passes it
        {"Map49_1", 0, 0, 1, "map49_1.tmx", 1102, 810, "pc1_9.png"},
        {"Map49_1", 1, 0, 1, "map49_1.tmx", 1642, 1260, "pc1_13.png"},
        {"Map49_1", 3, 0, 2, "map49_2.tmx", 562, 945, "pc1_13.png"},
        {"Map49_1", 4, 0, 3, "map49_3.tmx", 3217, 1890, "pc1_1.png"},
        {"Map49_1", 9, 0, 1, "map49_1.tmx", 1102, 810, "pc1_9.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.entry));
        // Written for every row, since at_stage leaves this flag alone: without it the 1 of the
        // entry 29 row would carry over into the rows after it.
        set_int("map48flg", c.flag);
        place::ContentPlace* p = at_stage(c.cls, 68, c.entry);
        EXPECT_EQ(p->part, c.floor);
        EXPECT_EQ(p->tmx, c.tmx);
        // The stored number is a base for the cave plus the floor: floor 7 of Map48_1 gives 107 +
        // 7 = 114, floor 2 of Map49_1 gives 119 + 2 = 121.
        EXPECT_EQ(get_int("lastmap"), (std::string(c.cls) == "Map48_1" ? 107 : 119) + c.floor);
        EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{float(c.x), float(c.y)}));
        EXPECT_EQ(p->rec().pc_sprite1->picture(), c.picture);
        EXPECT_EQ(g.music(), "bgm_d1.mp3");
        // Both entry 26 and entry 29 build floor 12, but only the first has flag 0, so only there
        // does the guardian stand. The flag also picks the map, map48_13.tmx before the win and
        // map48_12.tmx after it.
        EXPECT_EQ(p->figure("guardian") != nullptr, c.floor == 12 && c.flag == 0 && std::string(c.cls) == "Map48_1");
    }
}

TEST_F(NorthCaves, ABattleReturnRebuildsTheStoredFloorAtTheBattlePoint) {
    // 116 is 107 + 9, the number floor 9 stores, and the return must build that floor and leave
    // the number as it is.
    set_int("lastmap", 116);
    set_int("battle_flg", 1);
    set_int("bposx", 1237);
    set_int("bposy", 1080);
    set_int("bmove", 5);
    set_int("encount_cancel", 0);
    flush();
    // Opened directly, because at_stage would pass the entry for both numbers.
    place::ContentPlace* p = open_place("Map48_1", 19, 0);
    EXPECT_EQ(p->part, 9);
    EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{1237, 1080}));
    EXPECT_EQ(p->rec().pc_sprite1->picture(), "pc1_5.png");
    EXPECT_EQ(get_int("lastmap"), 116);
    // The return uses the flag up, so the next ordinary entry is not taken for a battle return.
    EXPECT_EQ(get_int("battle_flg"), 0);
    // Standing on a stair after the return does not take it before a real step.
    stand(p, 1147, 1125, 9);
    g.advance_seconds(0.5);
    EXPECT_TRUE(scene_requests().empty());
}

TEST_F(NorthCaves, TheEscapeSpellLeadsBesideEachMouth) {
    // Floors 12 and 1 of Map48_1 both lead to entry 4, so the cave decides the way out and not the
    // floor.
    struct Case { const char* cls; int entry, field_entry; } cases[] = {
        {"Map48_1", 26, 4}, {"Map48_1", 0, 4}, {"Map49_1", 4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        place::ContentPlace* p = at_stage(c.cls, 68, c.entry);
        ASSERT_NE(p, nullptr);
        clear_scene_requests();
        // Set only once the cave is open: the running place has to notice the spell by itself, ask
        // for the world map within half a second and put the key back to 0.
        set_int("riremito", 1);
        flush();
        ASSERT_TRUE(until_request(0.5));
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field7", c.field_entry, 3.0f}));
        EXPECT_EQ(get_int("riremito"), 0);
    }
}

TEST_F(NorthCaves, MonsterChestsPayThenFight) {
    struct Row {
        const char* cls;
        int entry, x, y;  // the chest's sprite
        const char* key;
        int eno5, eno6, eno7, egr1, egr2, egr3, count;
    } rows[] = {
        {"Map48_1", 0, 1552, 2095, "item48_1_3", 87, 86, 86, 6, 7, 0, 3},
        {"Map48_1", 22, 787, 880, "item48_1_10", 55, 55, 55, 6, 5, 7, 3},
        {"Map49_1", 0, 742, 790, "item49_1_1", 146, 0, 0, 0, 0, 0, 1},
        {"Map49_1", 0, 1732, 1960, "item49_1_4", 110, 0, 0, 0, 0, 0, 1},
        {"Map49_1", 2, 1777, 880, "item49_1_5", 110, 0, 0, 0, 0, 0, 1},
        {"Map49_1", 2, 2722, 2005, "item49_1_7", 48, 0, 0, 0, 0, 0, 1},
        {"Map49_1", 2, 472, 2860, "item49_1_8", 141, 0, 0, 0, 0, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        set_int("gold", 100);
        set_int("takara_battle", 0);
        // The -1 marks a key that was not written. Several rows expect 0, which an untouched key
        // could otherwise match by chance, and the values of the row before are wiped too.
        for (const char* k : {"eno5", "eno6", "eno7", "egr1", "egr2", "egr3", "enemy_cnt"}) set_int(k, -1);
        place::ContentPlace* p = at_stage(r.cls, 68, r.entry);
        // The spot lies 20 above the sprite's y. For the first row 2095 gives a spot at 2115, and
        // the return point below, 2095 - 25 = 2070, is 45 under that spot.
        face_up_to(p, r.x, r.y + 20);
        ASSERT_NE(p->kaiwa_no, 0);
        EXPECT_EQ(p->kaiwa_max, 3);
        ok();
        // Each of these chests pays 1200 on its first line, before the fight: 100 + 1200 = 1300.
        EXPECT_EQ(get_int("gold"), 1300);
        EXPECT_EQ(get_int(r.key), 1);  // opened on its first line
        next();
        next();
        expect_chest_battle({r.eno5, r.eno6, r.eno7, r.egr1, r.egr2, r.egr3, r.count}, r.entry);
        // The return comes back at the chest, which stays open.
        set_int("battle_flg", 1);
        set_int("bposx", r.x);
        set_int("bposy", r.y - 25);
        set_int("bmove", 9);
        flush();
        p = open_place(r.cls, r.entry, 0);
        EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{float(r.x), float(r.y - 25)}));
        g.advance_seconds(0.3);
        // The key written before the battle is still 1, so the rebuilt cave offers no talk
        // although the party stands right at the chest.
        EXPECT_EQ(p->kaiwa_no, 0);
    }
}

TEST_F(NorthCaves, AnItemChestWithFullBagsStaysClosed) {
    bags_full();
    place::ContentPlace* p = at_stage("Map48_1", 3, 3);
    face_up_to(p, 787, 810);
    ASSERT_EQ(p->kaiwa_no, 4);
    ok();
    // The talk opens but the key stays 0, unlike the monster chests, whose key is already 1 on the
    // first line. That is why the same spot answers again below.
    EXPECT_EQ(get_int("item48_1_4"), 0);
    tap_out(p);
    face_up_to(p, 787, 810);
    EXPECT_EQ(p->kaiwa_no, 4);  // still in reach
}

TEST_F(NorthCaves, TheGuardianFightsAndItsWinOpensTheWayToTheFlute) {
    place::ContentPlace* p = at_stage("Map48_1", 68, 26);
    face_up_to(p, 1147, 1665);
    ASSERT_EQ(p->kaiwa_no, 18);
    EXPECT_EQ(p->kaiwa_max, 1);
    ok();
    ASSERT_TRUE(until_request(3.5));
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
    EXPECT_EQ(get_int("event_battle"), 1);
    EXPECT_EQ(get_int("battle_flg"), 1);
    // The stored point is the guardian's own spot, which is also where entry 29 puts the party.
    EXPECT_EQ(get_int("bposx"), 1147);
    EXPECT_EQ(get_int("bposy"), 1665);
    EXPECT_EQ(get_int("bmove"), 9);
    EXPECT_EQ(get_int("start_pos"), 29);  // floor 12 for a return the story does not name

    // Won at stage 68: floor 12 redrawn, the party where the guardian stood, no guardian.
    const content::BattleReturnRow* back = content::battle_return_for(68);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->entry, 29);
    // Stands in for the win: the flag is set and the event battle is over.
    set_int("map48flg", 1);
    set_int("event_battle", 0);
    flush();
    p = open_place("Map48_1", 29, 29);
    EXPECT_EQ(p->tmx, "map48_12.tmx");
    EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{1147, 1665}));
    EXPECT_EQ(p->figure("guardian"), nullptr);
    look(p, 1147, 1620, 9);
    EXPECT_NE(p->kaiwa_no, 18);
    // Lost: the guardian waits again.
    set_int("map48flg", 0);
    p = at_stage("Map48_1", 68, 26);
    EXPECT_NE(p->figure("guardian"), nullptr);
}

TEST_F(NorthCaves, TheFluteChestMovesTheStoryAndIsNoBagItem) {
    set_int("map48flg", 1);
    place::ContentPlace* p = at_stage("Map48_1", 68, 29);
    open_rare_find(p, 1147, 1890, 14);
    // The stage has moved by the first line, while three more lines are still to come.
    EXPECT_EQ(get_int("story_flg"), 69);
    EXPECT_EQ(get_int("item48_1_14"), 1);
    EXPECT_EQ(get_int("voice_event"), 103);
    EXPECT_EQ(p->figure("flute_chest")->picture(), "takara2.png");
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(get_int(keys::pc_item_cnt(c)), 0);
    EXPECT_EQ(p->kaiwa_max, 4);
    tap_out(p);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    face_up_to(p, 1147, 1890);
    EXPECT_EQ(p->kaiwa_no, 0);
}

TEST_F(NorthCaves, TheCrystalCountsOnceAndItsWindowClosesItself) {
    // Starting from 2 shows that the crystal adds one to the count and does not just set it.
    set_int("map58flg", 2);
    place::ContentPlace* p = at_stage("Map49_1", 68, 4);
    open_rare_find(p, 967, 1575, 13);
    EXPECT_EQ(get_int("map58flg"), 3);
    EXPECT_EQ(get_int("item49_1_13"), 1);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    face_up_to(p, 967, 1575);
    EXPECT_EQ(p->kaiwa_no, 0);
    EXPECT_EQ(get_int("map58flg"), 3);
}

}  // namespace
}  // namespace ril::test
