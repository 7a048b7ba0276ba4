// Musashi Urawa town and its Holy Stone talk, Settlers' Kitchen and the two caves.
#include "harness/places.hpp"
#include "urawa_fixture.hpp"

namespace ril::test {
namespace {

using Urawa = UrawaTest;

// The first step right takes x from 1867 to 1912, still inside the box, so nothing may be
// requested yet. The later request carries entry 0, but the world map comes up with 7, because it
// takes its entry from "start_pos".
TEST_F(Urawa, TownLeavesAnywhereOutOfItsBox) {
    place::ContentPlace* p = open_place("Map31_1", 0, 0);
    EXPECT_EQ(get_int("death_return"), 10);
    EXPECT_EQ(get_int("ruura_check16"), 1);
    EXPECT_EQ(p->pc_x, 1867);
    EXPECT_EQ(p->pc_y, 1440);
    set_int("start_pos", 7);  // what the world map will read: the town writes none
    flush();
    clear_scene_requests();
    walk(p, 3, 1);
    EXPECT_TRUE(scene_requests().empty()) << "x 1912 is still the town";
    set_int("move", 3);
    // The direction stays held until a request appears. The cap of 60 frames makes a town that
    // never lets go fail at the ASSERT below instead of looping for ever.
    for (int f = 0; f < 60 && scene_requests().empty(); ++f) g.advance();
    set_int("move", 0);
    ASSERT_FALSE(scene_requests().empty());
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field5", 0, 2.0f}));
    ASSERT_NE(live_place(), nullptr);
    EXPECT_EQ(static_cast<place::PlaceLayer*>(live_place())->start_no, 7);
    // Entry 1 beside the door; a damaged entry builds entry 0 whole.
    p = open_place("Map31_1", 1, 1);
    EXPECT_EQ(p->pc_x, 517);
    EXPECT_EQ(p->pc_y, 1530);
    p = open_place("Map31_1", 55, 55);
    EXPECT_EQ(p->part, 1);
    EXPECT_EQ(p->pc_x, 1867);
    EXPECT_EQ(p->pc_y, 1440);
}

// Y grows upward, so a step up adds 45: against the closed door y stays 945, and once it is open
// the same step gives 990. The talk at the door, not the step, is what sets "key31_1_1".
TEST_F(Urawa, TheRedDoorOpensTheBuildingsBackRoomOnly) {
    place::ContentPlace* p = open_place("Map31_1", 2, 2);
    ASSERT_EQ(p->part, 2);
    stand(p, 562, 945, 9);
    g.advance_seconds(0.3);
    walk(p, 1, 1);
    EXPECT_EQ(p->pc_y, 945) << "tile 482 closed without the key";
    ASSERT_EQ(p->kaiwa_no, 44);
    ok();
    tap_out(p);
    EXPECT_EQ(get_int("key31_1_1"), 0);
    // The place is not rebuilt after the key is given, so the next talk at the door has to notice
    // it by itself.
    set_bool("door_key1", true);
    flush();
    g.advance_seconds(0.3);
    ok();
    tap_out(p);
    EXPECT_EQ(get_int("key31_1_1"), 1);
    walk(p, 1, 1);
    EXPECT_EQ(p->pc_y, 990);
    // Chest 2 behind it.
    walk(p, 1, 1);
    stand(p, 562, 1080, 9);
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 42);
    ok();
    tap_out(p);
    EXPECT_EQ(get_int("item31_1_2"), 1);
}

TEST_F(Urawa, TheDesertedTownShowsThirteenPeople) {
    set_int("story_flg", 56);
    flush();
    place::ContentPlace* p = open_place("Map31_1", 0, 0);
    EXPECT_EQ(p->tmx, "map31_2.tmx");
    int shown = 0;
    for (Human* h : p->rec().hum)
        if (h && h->figure()->visible()) ++shown;
    EXPECT_EQ(shown, 13);
    // Hiding the figure is not enough: the spot must also stop answering, so no talk number may
    // come up here.
    stand(p, 1102, 1170, 9);  // below actor 1, gone
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 0);
    stand(p, 1237, 1440, 9);  // below actor 20: three lines now
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 20);
    EXPECT_EQ(p->kaiwa_max, 3);
}

// The fixture starts at stage 51, when this talk is already over, so the stage is put back to 50
// before the town is built.
TEST_F(Urawa, TheHolyStoneTalkAtStageFiftyOnly) {
    set_int("story_flg", 50);
    flush();
    place::ContentPlace* p = open_place("Map31_1", 0, 0);
    stand(p, 1192, 1755, 9);  // two below the head
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 40);
    EXPECT_EQ(p->kaiwa_max, 57);
    ok();
    EXPECT_EQ(get_int("voice_event"), 80);
    ASSERT_TRUE(step_to(p, "cover"));
    EXPECT_FALSE(p->record().mes_window->visible());
    // The tap at 2 s falls inside the wait and must not move the row. By 6.5 s (2.0 + 4.5) the
    // window is back and "animestop" is released.
    g.advance_seconds(2.0);
    tap();
    EXPECT_EQ(row_id(p), "cover");
    g.advance_seconds(4.5);
    EXPECT_TRUE(p->record().mes_window->visible());
    EXPECT_EQ(get_int("animestop"), 0);
    ASSERT_TRUE(step_to(p, "stone_found"));  // 7 s of ignored taps
    // The taps at 6 s are still inside the 7 s, and 1.5 s more passes the end of it.
    g.advance_seconds(6.0);
    tap();
    tap();
    EXPECT_EQ(row_id(p), "stone_found");
    g.advance_seconds(1.5);
    EXPECT_EQ(get_int("animestop"), 0);
    ASSERT_TRUE(step_to_last(p));
    next();
    EXPECT_EQ(get_int("story_flg"), 51);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    // From 51 the head says his ordinary line.
    p = open_place("Map31_1", 0, 0);
    stand(p, 1192, 1800, 9);
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 18);
    EXPECT_EQ(p->kaiwa_max, 1);
}

// One spot gives three talks by "map32flg": at 0 the request, at 1 the cooking, which leaves 2,
// and at 2 the question that hands out item 4. The parts share one saved state, so their order
// matters.
TEST_F(Urawa, KitchenRequestCookingAndChamu) {
    for (int entry : {0, 2}) {
        place::ContentPlace* k = open_place("Map32_1", entry, entry);
        EXPECT_EQ(k->pc_x, 877);
        EXPECT_EQ(k->pc_y, 720);
    }
    EXPECT_EQ(get_int("ruura_check17"), 1);
    // The request: yes to both questions stores nothing.
    place::ContentPlace* k = open_place("Map32_1", 0, 0);
    stand(k, 877, 1350, 9);
    g.advance_seconds(0.3);
    ASSERT_EQ(k->kaiwa_no, 5);
    ok();
    ASSERT_TRUE(step_to(k, "ask_listen"));
    answer(k, true);
    ASSERT_TRUE(step_to(k, "ask_fetch"));
    answer(k, true);
    tap_out(k);
    EXPECT_EQ(get_int("map32flg"), 0);
    // The herb brought: the dish is cooked.
    set_int("map32flg", 1);
    flush();
    g.advance_seconds(0.3);
    ok();
    ASSERT_TRUE(step_to(k, "dish_made"));
    EXPECT_EQ(get_int("animestop"), 1);
    g.advance_seconds(4.5);
    EXPECT_EQ(get_int("animestop"), 0);
    ASSERT_TRUE(step_to(k, "chamu_learned"));
    g.advance_seconds(6.0);
    tap();
    EXPECT_EQ(row_id(k), "chamu_learned");
    // No tap follows: at 7.5 s the talk has closed by itself and the flag has moved on to 2.
    g.advance_seconds(1.5);
    EXPECT_EQ(get_int("map32flg"), 2);
    EXPECT_EQ(k->kaiwa_cnt, 0);

    // "held" is how many of item 4 bag 1 already has, and "free1" and "free2" are the room left
    // out of 5. In the first row both bags hold 4 items and end at 5, with item 4 in slot 5 of bag
    // 2. In the third there is ample room, but three are already held, so nothing is given.
    struct Case { int held; int free1, free2; int given1, given2; } cases[] = {
        {1, 1, 1, 1, 1},   // one in each bag
        {2, 0, 0, 0, 0},   // inventory full, nothing
        {3, 5, 5, 0, 0},   // the maximum line
    };
    for (const Case& c : cases) {
        set_int("member", 2);
        set_int("max_item", 5);
        bag(1, 5 - c.free1, 1);
        bag(2, 5 - c.free2, 1);
        // This overwrites the first slots and leaves the count alone, so the held items replace
        // filler instead of adding to it.
        for (int i = 1; i <= c.held; ++i) set_int(key("pc1_item%d", i), 4);
        // In the third row the bag was filled with 5 - 5 = 0 items, so it is filled again with 3
        // of item 4 to make the count agree. The other rows skip this, as 1 > 4 and 2 > 5 are
        // false.
        if (c.held > 5 - c.free1) bag(1, c.held, 4);
        flush();
        const int before1 = get_int("pc1_item_cnt"), before2 = get_int("pc2_item_cnt");
        k = open_place("Map32_1", 0, 0);
        stand(k, 877, 1350, 9);
        g.advance_seconds(0.3);
        ok();
        ASSERT_TRUE(step_to(k, "ask"));
        answer(k, true);
        tap_out(k);
        EXPECT_EQ(get_int("pc1_item_cnt"), before1 + c.given1) << c.held;
        EXPECT_EQ(get_int("pc2_item_cnt"), before2 + c.given2) << c.held;
        if (c.given2) {
            EXPECT_EQ(get_int(key("pc2_item%d", before2 + 1)), 4);
        }
    }
}

TEST_F(Urawa, CavesMouthsEscapeAndTheHerb) {
    place::ContentPlace* c = open_place("Map33_1", 0, 0);
    EXPECT_EQ(get_int("lastmap"), 81);
    c = open_place("Map33_1", 9, 9);
    EXPECT_EQ(c->part, 5);
    EXPECT_EQ(get_int("lastmap"), 85);
    clear_scene_requests();
    walk(c, 2, 3);
    ASSERT_FALSE(scene_requests().empty());
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field5", 8, 2.0f}));
    // The escape by "iriguti", also after a continue (entry 0).
    for (int iriguti : {0, 1}) {
        set_int("iriguti", iriguti);
        flush();
        for (int entry : {4, 0}) {
            open_place("Map33_1", entry, entry);
            clear_scene_requests();
            set_int("riremito", 1);
            g.advance(20);
            ASSERT_FALSE(scene_requests().empty());
            // The way out depends on "iriguti" alone, 0 giving entry 6 and 1 giving entry 8,
            // whichever entry the cave was opened by. The 3.0 tells the escape from walking out,
            // which asks for 2.0.
            EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field5", iriguti ? 8 : 6, 3.0f}));
            set_int("riremito", 0);
        }
    }
    // A damaged "start_pos" builds entry 0 whole.
    for (int bad : {12, 40}) {
        c = open_place("Map33_1", bad, bad);
        EXPECT_EQ(c->part, 1);
        EXPECT_EQ(c->pc_y, 720);
        place::ContentPlace* m = open_place("Map34_1", bad, bad);
        EXPECT_EQ(m->part, 1);
        EXPECT_EQ(m->pc_x, 967);
        EXPECT_EQ(m->pc_y, 765);
        EXPECT_EQ(get_int("lastmap"), 86);
    }
    // The herb: 7 s of ignored taps, "map32flg" 1, no bag touched.
    bag(1, 3, 1);
    flush();
    place::ContentPlace* m = open_place("Map34_1", 4, 4);
    stand(m, 1282, 1800, 9);
    g.advance_seconds(0.3);
    ASSERT_EQ(m->kaiwa_no, 10);
    ok();
    // Both flags are set as soon as the talk opens, before the wait has run. The herb exists only
    // as this 1, the value the kitchen's cooking looks for, so bag 1 still has its 3 items at the
    // end.
    EXPECT_EQ(get_int("map32flg"), 1);
    EXPECT_EQ(get_int("item34_1_10"), 1);
    g.advance_seconds(6.0);
    tap();
    tap();
    EXPECT_EQ(m->kaiwa_cnt, 1);
    g.advance_seconds(1.5);
    EXPECT_EQ(m->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(get_int("pc1_item_cnt"), 3);
}

}  // namespace
}  // namespace ril::test
