// The north magic square: its entries, the stage-3 talk, the circle turning crests into spells,
// the coloured doors and the chests.
#include "harness/places.hpp"
#include "homeland_fixture.hpp"

namespace ril::test {
namespace {

class Map6_1Test : public HomelandTest {
protected:
    // Walks onto the circle's centre from the room's entry.
    place::ContentPlace* onto_the_centre() {
        // Entry 4 puts the hero at y 855 and direction 1 raises y by 45 a step, so three steps end
        // on 855 + 3 * 45 = 990, the row the circle test checks.
        place::ContentPlace* sq = open_place("Map6_1", 4, 4);
        walk(sq, 1, 3);
        return sq;
    }
    // Searches the hero's numbered spell slots, counted from 1 up to "pc1_mahoucnt". An empty list
    // skips the loop and gives 0. The result is an int so that it can be compared with 1 like the
    // stored flags.
    int spell_known(int spell) {
        for (int i = 1; i <= get_int("pc1_mahoucnt"); ++i)
            if (get_int(key("pc1_mahou%d", i)) == spell) return 1;
        return 0;
    }
};

TEST_F(Map6_1Test, TheNineEntriesBuildTheirParts) {
    struct Case {
        int entry, part;
        const char* tmx;
        // The view follows from the hero's place: x is 320 - at.x and y is 568 - at.y. Entry 0
        // gives 320 - 1597 = -1277 and 568 - 810 = -242. Change both columns together when an
        // entry moves.
        engine::Vec2 at, view;
        const char* picture;
        const char* music;
    } cases[] = {
        {0, 1, "map6_2.tmx", {1597, 810}, {-1277, -242}, "pc1_9.png", "bgm_f4.mp3"},
        {1, 1, "map6_2.tmx", {1597, 1305}, {-1277, -737}, "pc1_1.png", "bgm_f4.mp3"},
        {2, 1, "map6_2.tmx", {2632, 1710}, {-2312, -1142}, "pc1_1.png", "bgm_f4.mp3"},
        {3, 1, "map6_2.tmx", {697, 1575}, {-377, -1007}, "pc1_1.png", "bgm_f4.mp3"},
        {4, 2, "map6_6.tmx", {652, 855}, {-332, -287}, "pc1_9.png", "bgm_f4.mp3"},
        {5, 3, "map6_5.tmx", {1597, 810}, {-1277, -242}, "pc1_5.png", "bgm_f6.mp3"},
        {6, 3, "map6_5.tmx", {427, 1890}, {-107, -1322}, "pc1_13.png", "bgm_f6.mp3"},
        {7, 4, "map6_4.tmx", {652, 990}, {-332, -422}, "pc1_1.png", "bgm_f6.mp3"},
        {8, 4, "map6_4.tmx", {652, 765}, {-332, -197}, "pc1_9.png", "bgm_f6.mp3"},
    };
    // Stage 5 lies between stages 3 and 10, where the hall uses map6_2.tmx, and avoids stage 3,
    // whose visit chooses no music and would fail the music column.
    set_int("story_flg", 5);
    for (const Case& c : cases) {
        // Cleared before every entry, so the 1 expected below must come from this opening and not
        // from the one before.
        set_int("ruura_check5", 0);
        place::ContentPlace* sq = open_place("Map6_1", c.entry, c.entry);
        ASSERT_NE(sq, nullptr);
        EXPECT_EQ(sq->part, c.part) << c.entry;
        EXPECT_EQ(sq->tmx, c.tmx) << c.entry;
        EXPECT_EQ(sq->rec().pc_sprite1->position(), c.at) << c.entry;
        EXPECT_EQ(sq->rec().pc_sprite1->picture(), c.picture) << c.entry;
        EXPECT_EQ(sq->position(), c.view) << c.entry;
        EXPECT_EQ(g.music(), c.music) << c.entry;
        EXPECT_EQ(get_int("lastmap"), 11);
        EXPECT_EQ(get_int("ruura_check5"), 1) << c.entry;
    }
    // From the world map's third spot: the lower room at entry 0's view until the first step.
    place::ContentPlace* sq = open_place("Map6_1", 8, 0);
    EXPECT_EQ(sq->part, 4);
    EXPECT_EQ(sq->rec().pc_sprite1->position(), (engine::Vec2{652, 765}));
    // With 0 as the last argument the hero still stands at entry 8's place, but the room is
    // shifted for entry 0. Following the hero would give 320 - 652 = -332 and 568 - 765 = -197
    // instead.
    EXPECT_EQ(sq->position(), (engine::Vec2{-1277, -242}));
}

TEST_F(Map6_1Test, TheHallFollowsTheStoryInItsMapAndTwoPeople) {
    // The stages sit on both sides of each change: 2 and 3 for the first map swap, 10 and 11 for
    // the second. Person 14 moves at the first change and person 15 at the second, so the two
    // columns don't change in the same row.
    struct Case {
        int stage;
        const char* tmx;
        engine::Vec2 p14, p15;
    } cases[] = {
        {2, "map6_1.tmx", {2632, 1125}, {697, 1170}},
        {3, "map6_2.tmx", {2677, 1125}, {697, 1170}},
        {10, "map6_2.tmx", {2677, 1125}, {697, 1170}},
        {11, "map6_3.tmx", {2677, 1125}, {742, 1215}},
    };
    for (const Case& c : cases) {
        set_int("story_flg", c.stage);
        // The stage-3 talk leaves "map6flg" at 1 when it ends. Setting it beforehand lets the
        // stage-3 row open the hall as after that talk.
        set_int("map6flg", 1);
        place::ContentPlace* sq = open_place("Map6_1", 0, 0);
        EXPECT_EQ(sq->tmx, c.tmx) << c.stage;
        // A fatal check, because people 14 and 15 are indexed right after it and a shorter list
        // would be read out of bounds.
        ASSERT_EQ(sq->rec().hum.size(), 18u);
        EXPECT_EQ(sq->rec().hum[14]->figure()->position(), c.p14) << c.stage;
        EXPECT_EQ(sq->rec().hum[15]->figure()->position(), c.p15) << c.stage;
    }
}

TEST_F(Map6_1Test, TheStageThreeVisitOpensLoussiersTalkInTheHallOnly) {
    set_int("story_flg", 3);
    set_int("member", 2);
    set_string("bgmname", "bgm_f1.mp3");
    // Entries 5 and 8 build parts 3 and 4, the rooms outside the hall. The three-second wait is
    // longer than the hall's delay of about 2.2 seconds, so a talk started here by mistake would
    // show up.
    for (int entry : {5, 8}) {
        open_place("Map6_1", entry, entry);
        EXPECT_EQ(g.music(), "") << entry;  // nothing chosen
        g.advance_seconds(3);
        EXPECT_EQ(live_place()->kaiwa_no, 0) << entry;
    }
    // Empties the sound log, so the check after the hall opens looks at that opening alone.
    g.clear_audio();
    place::ContentPlace* sq = open_place("Map6_1", 0, 0);
    EXPECT_FALSE(g.played("play_music", "bgm_f4.mp3"));
    g.advance_seconds(0.2);
    // The scene has two steps. Control is taken and the key and menu layers are hidden at once,
    // while the talk itself opens after a further pause, so at 0.2 seconds the line count is still
    // 0.
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_FALSE(sq->rec().key_layer->visible());
    EXPECT_FALSE(sq->rec().menu_layer->visible());
    EXPECT_EQ(sq->kaiwa_cnt, 0);
    g.advance_seconds(2.0);
    EXPECT_EQ(sq->kaiwa_no, 26);
    EXPECT_EQ(sq->kaiwa_max, 44);
    EXPECT_EQ(get_int("voice_event"), 9);
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    // Reading to the end is what marks the visit as done, starts the hall's usual music and gives
    // control back. None of the three is expected earlier.
    tap_out(sq);
    EXPECT_EQ(get_int("map6flg"), 1);
    EXPECT_EQ(g.music(), "bgm_f4.mp3");
    EXPECT_EQ(get_int("eventstop"), 0);
    g.advance_seconds(3);
    EXPECT_EQ(sq->kaiwa_cnt, 0);  // once
}

// A crest's flag goes from 1, held, to 2, turned. Stepping on the centre turns one crest, the
// lowest-numbered one held, so with crests 3 and 4 the first visit must turn 3 and leave 4 for the
// next.
TEST_F(Map6_1Test, TheCircleTurnsTheFirstHeldCrestIntoItsSpell) {
    struct Case {
        int stage;
        std::vector<int> held;   // crests 1-4 held
        int turned;              // the crest turned
        int spell;
        // Crest 1 moves the story from 12 to 13 and carries the talk on. The third row holds crest
        // 2 at the same stage 12 and expects no change, which ties the advance to the crest and
        // not to the stage.
        int stage_after;
        bool talk_goes_on;
    } cases[] = {
        {12, {1}, 1, 7, 13, true},
        {13, {2}, 2, 6, 13, false},
        {12, {2}, 2, 6, 12, false},
        {15, {3, 4}, 3, 46, 15, false},
        {15, {4}, 4, 45, 15, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a new store with SetUp run again by hand, since crest flags and
        // learned spells would otherwise carry over into the next row.
        engine::set_store(engine::make_memory_store());
        SetUp();
        set_int("story_flg", c.stage);
        for (int h : c.held) set_int(keys::hmj(h), 1);
        place::ContentPlace* sq = onto_the_centre();
        // Fatal, since a hero who stopped short of the centre would make all the later checks fail
        // for the wrong reason.
        ASSERT_EQ(sq->pc_y, 990);
        g.advance_seconds(0.2);
        EXPECT_EQ(sq->kaiwa_no, 2) << c.turned;
        EXPECT_EQ(get_int("animestop"), 1);
        // Taps do nothing until the last step.
        for (int i = 0; i < 6; ++i) {
            g.advance_seconds(3);
            next();
            EXPECT_EQ(sq->kaiwa_cnt, 1) << c.turned;
        }
        // rfind with position 0 tests whether the name begins with "mj", whichever of the circle's
        // pictures is up at that moment.
        EXPECT_EQ(sq->figure("circle")->picture().rfind("mj", 0), 0u);
        g.advance_seconds(1.5);
        // The crest flag, the spell, the stage, the music and the release of "animestop" are all
        // checked at the same point, after the last step, because the turning must finish them
        // together.
        EXPECT_EQ(get_int(keys::hmj(c.turned)), 2) << c.turned;
        EXPECT_EQ(spell_known(c.spell), 1) << c.turned;
        EXPECT_EQ(get_int("story_flg"), c.stage_after) << c.turned;
        EXPECT_EQ(g.music(), "bgm_f4.mp3");
        EXPECT_EQ(get_int("animestop"), 0);
        if (c.talk_goes_on) {
            EXPECT_EQ(sq->kaiwa_cnt, 1);
            EXPECT_EQ(sq->kaiwa_max, 5);
            // The guests' lines come back in the window the circle hid.
            for (int line = 2; line <= 5; ++line) {
                tap_to(sq, line);
                EXPECT_EQ(sq->kaiwa_cnt, line);
                EXPECT_TRUE(sq->rec().mes_window->visible()) << line;
                EXPECT_TRUE(sq->rec().mes_label->visible()) << line;
            }
            EXPECT_EQ(get_int("voice_event"), 222);
            tap_out(sq);
        } else {
            EXPECT_EQ(sq->kaiwa_cnt, 0) << c.turned;
        }
        // Standing on, nothing fires; off and on again turns the next held crest.
        g.advance_seconds(2);
        EXPECT_EQ(sq->kaiwa_cnt, 0);
        if (c.held.size() > 1) {
            // One step down and one back up, because the circle fires on arrival and not while the
            // hero stands there. The 20 seconds that follow cover a whole turning, which the first
            // pass finished within 19.7.
            walk(sq, 2, 1);
            walk(sq, 1, 1);
            g.advance_seconds(0.2);
            EXPECT_EQ(sq->kaiwa_no, 2);
            g.advance_seconds(20);
            EXPECT_EQ(get_int(keys::hmj(c.held[1])), 2);
        }
    }
}

TEST_F(Map6_1Test, TheCirclesPicturesCycleUntilStopped) {
    set_int("story_flg", 12);
    set_int("hmj1", 1);
    place::ContentPlace* sq = onto_the_centre();
    g.advance_seconds(3.1);  // the cover is in; the circle turns
    std::vector<std::string> seen;
    // Twenty samples 0.1 seconds apart cover two seconds of turning. Both mj15.png and mj1.png
    // must turn up in them, in whatever order the sampling meets them.
    for (int i = 0; i < 20; ++i) {
        seen.push_back(sq->figure("circle")->picture());
        g.advance_seconds(0.1);
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), "mj15.png"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "mj1.png"), seen.end());
    g.advance_seconds(2);
    // About seven seconds after the step the cycle is over. Two looks one second apart must then
    // find the same picture; which one it stopped on is left open.
    std::string stopped = sq->figure("circle")->picture();
    g.advance_seconds(1);
    EXPECT_EQ(sq->figure("circle")->picture(), stopped);
}

TEST_F(Map6_1Test, TheColouredDoorsOpenWithTheirKeys) {
    struct Case {
        int talk;
        int x;
        // The numbers cross: the blue door needs "door_key2" but records itself in "key6_1_1",
        // while the red one needs "door_key1" and records "key6_1_2". Don't line them up by their
        // last digit.
        const char* held;
        const char* opened;
        const char* sprite;
        int stand_x;  // beside the door, where a step onto it is tried
    } cases[] = {
        {24, 1372, "door_key2", "key6_1_1", "blue_door", 1327},
        {25, 1822, "door_key1", "key6_1_2", "red_door", 1777},
    };
    for (const Case& c : cases) {
        // The same talk number opens with and without the key. What differs is the stored flag,
        // the sprite, the sound and whether the way is free.
        for (bool has_key : {false, true}) {
            engine::set_store(engine::make_memory_store());
            SetUp();
            set_int("story_flg", 5);
            set_bool(c.held, has_key);
            // Drops the sounds of earlier passes, so that the red door's pass without a key cannot
            // find the sound of the blue door opening.
            g.clear_audio();
            place::ContentPlace* sq = open_place("Map6_1", 0, 0);
            stand(sq, c.x, 1395, 9);
            face_and_ok(sq, 1);
            EXPECT_EQ(sq->kaiwa_no, c.talk);
            tap_out(sq);
            EXPECT_EQ(get_int(c.opened), has_key ? 1 : 0) << c.talk;
            // Within this visit an opened door is still there as a figure and is merely hidden, so
            // visibility is tested here. After the rebuild below, the figure itself is missing and
            // the test is for null.
            EXPECT_EQ(sq->figure(c.sprite)->visible(), !has_key) << c.talk;
            EXPECT_EQ(g.played("play_effect", "se_hatuken.mp3"), has_key);
            // A step onto the door's tile.
            stand(sq, c.stand_x, 1440, 13);
            // Direction 3 raises x by 45. For the blue door 1327 + 45 = 1372, the door's own
            // column, is reached once it is open; a closed door leaves the hero at 1327.
            walk(sq, 3, 1);
            EXPECT_EQ(sq->pc_x, has_key ? c.x : c.stand_x) << c.talk << " " << has_key;
            // Rebuilt: the opened door is gone and its spot with it.
            sq = open_place("Map6_1", 0, 0);
            EXPECT_EQ(sq->figure(c.sprite) != nullptr, !has_key);
        }
    }
}

TEST_F(Map6_1Test, TheFourChestsPayOnce) {
    struct Case {
        int talk;
        int x, y;
        const char* key;
        // One of the two is 0 in each row: a chest pays gold or gives an item, and 0 as the item
        // also skips the bag check below.
        int gold, item;
    } cases[] = {
        {20, 1552, 1665, "item6_1_1", 3000, 0},
        {21, 1552, 1620, "item6_1_2", 0, 10},
        {22, 1642, 1665, "item6_1_3", 5000, 0},
        {23, 1642, 1620, "item6_1_4", 0, 513},
    };
    for (const Case& c : cases) {
        engine::set_store(engine::make_memory_store());
        SetUp();
        set_int("gold", 100);
        place::ContentPlace* sq = open_place("Map6_1", 0, 0);
        // The hero stands one tile left of the chest and faces right: for the first chest 1552 -
        // 45 = 1507.
        stand(sq, c.x - 45, c.y, 13);
        face_and_ok(sq, 3);
        EXPECT_EQ(sq->kaiwa_no, c.talk);
        tap_out(sq);
        EXPECT_EQ(get_int(c.key), 1) << c.talk;
        // Starting from 100 shows that gold is added and not overwritten: 100 + 3000 = 3100 for
        // the first chest, and still 100 for an item chest.
        EXPECT_EQ(get_int("gold"), 100 + c.gold) << c.talk;
        if (c.item) {
            EXPECT_EQ(get_int("pc1_item1"), c.item);
        }
        g.advance_seconds(0.5);
        EXPECT_EQ(sq->kaiwa_no, 0);  // the spot is gone
    }
}

TEST_F(Map6_1Test, TheFitterGivesTheCouponOnce) {
    set_int("story_flg", 5);
    // The store is kept between the two visits on purpose. "coupon_get6", written on the first, is
    // what the second one has to respect.
    for (int visit = 0; visit < 2; ++visit) {
        place::ContentPlace* sq = open_place("Map6_1", 0, 0);
        stand(sq, 2587, 1485, 9);
        face_and_ok(sq, 1);
        EXPECT_EQ(sq->kaiwa_no, 17);
        tap_to(sq, line_of(sq, "coupon_added"));  // the second visit's talk closes there
        if (visit == 0) {
            EXPECT_EQ(row_id(sq), "coupon_added");
            EXPECT_EQ(get_int("coupon_get6"), 1);
            EXPECT_TRUE(g.played("play_effect", "se_hb_win.mp3"));
            // No tap follows the coupon line. By the end of this wait the jingle has given way to
            // the hall's music and the talk has closed by itself, as the line count of 0 below
            // confirms.
            g.advance_seconds(4.2);
            EXPECT_EQ(g.music(), "bgm_f4.mp3");
        }
        EXPECT_EQ(sq->kaiwa_cnt, 0) << visit;
        g.clear_audio();
    }
}

}  // namespace
}  // namespace ril::test
