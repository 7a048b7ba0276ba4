// The east-west cave, the little shrine and the mall town.
#include "harness/places.hpp"

#include "kita_fixture.hpp"

namespace ril::test {
namespace {

// Adds nothing to KitaTest but a name for the tests. Each test gets a new fixture object, but the
// cases looped over inside one test share its keys, so they set what they depend on.
class KitaPlaces : public KitaTest {};

// The mouth is remembered in iriguti, and the escape reads its target accordingly: 0 leads to
// entry 6 of Field3, 1 to entry 7.
TEST_F(KitaPlaces, TheCaveSendsTheEscapeBackToTheMouthItCameIn) {
    set_int("encount_cancel", 1);
    struct Case {
        int entry, x, y;
        const char* picture;
        int iriguti, escape_to;
    } cases[] = {{0, 697, 1980, "pc1_5.png", 0, 6}, {1, 2497, 1170, "pc1_1.png", 1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        set_int("iriguti", c.iriguti);
        // The escape asked for by the case before would otherwise still be listed, and
        // only_request expects a single one.
        clear_scene_requests();
        place::ContentPlace* cave = open_place("Map22_1", c.entry, c.entry);
        EXPECT_EQ(cave->rec().pc_sprite1->position(), (engine::Vec2{float(c.x), float(c.y)}));
        EXPECT_EQ(cave->rec().pc_sprite1->picture(), c.picture);
        EXPECT_EQ(g.music(), "bgm_d4.mp3");
        EXPECT_EQ(get_int("lastmap"), 39);
        set_int("riremito", 1);
        g.advance(10);
        EXPECT_EQ(only_request(), (SceneRequest{"Field3", c.escape_to, 3.0f}));
        // The request is used up once carried out, while the remembered mouth stays as it was.
        EXPECT_EQ(get_int("riremito"), 0);
        EXPECT_EQ(get_int("iriguti"), c.iriguti);
    }
}

// Entry 0 has its own start at 697, 1980, so standing at 1417, 1530 shows that the saved battle
// position wins over the entry. The saved bmove of 13 likewise picks pc1_13.png.
TEST_F(KitaPlaces, TheCaveRebuiltAfterABattleStandsAtTheBattlePosition) {
    set_int("lastmap", 402);
    set_int("battle_flg", 1);
    set_int("bposx", 1417);
    set_int("bposy", 1530);
    set_int("bmove", 13);
    place::ContentPlace* cave = open_place("Map22_1", 0, 0);
    EXPECT_EQ(cave->rec().pc_sprite1->position(), (engine::Vec2{1417, 1530}));
    EXPECT_EQ(cave->rec().pc_sprite1->picture(), "pc1_13.png");
    // The build itself takes the battle flag down and replaces the 402 in lastmap with the cave's
    // own 39.
    EXPECT_EQ(get_int("battle_flg"), 0);
    EXPECT_EQ(get_int("lastmap"), 39);
    // A step on from there is a step, not an exit.
    walk(cave, kRight, 1);
    // One square is 45 points: 1417 + 45 = 1462.
    EXPECT_EQ(cave->pc_x, 1462);
    EXPECT_TRUE(scene_requests().empty());
}

TEST_F(KitaPlaces, TheCavesLastChestPaysThenLetsItsMonsterOut) {
    set_int("encount_cancel", 1);
    set_int("gold", 100);
    place::ContentPlace* cave = open_place("Map22_1", 1, 1);
    EXPECT_EQ(g.find_all_pictures("takara1.png").size(), 4u);
    // From the start at 2497, 1170 this is 45 to the right and 18 * 45 = 810 up, ending at 2542,
    // 1980. The battle position checked at the end is this same square.
    route(cave, {{kRight, 1}, {kUp, 18}});
    ASSERT_EQ(cave->kaiwa_no, 4);
    EXPECT_EQ(cave->kaiwa_max, 3);
    ok();
    EXPECT_EQ(get_int("gold"), 900);
    EXPECT_EQ(get_int("item22_1_4"), 1);  // opened before the monster comes
    // The second line must not start the fight; only the third does, so the money and the opened
    // mark are stored two touches before the scene changes.
    next();
    EXPECT_TRUE(scene_requests().empty());
    next();
    EXPECT_EQ(only_request(), (SceneRequest{"Battle", 0, 3.0f}));
    // A single enemy: the other two places are written as 0 and the count as 1.
    EXPECT_EQ(get_int("eno5"), 76);
    EXPECT_EQ(get_int("eno6"), 0);
    EXPECT_EQ(get_int("eno7"), 0);
    EXPECT_EQ(get_int("enemy_cnt"), 1);
    EXPECT_EQ(get_int("takara_battle"), 1);
    EXPECT_EQ(get_int("battle_flg"), 1);
    EXPECT_EQ(get_int("bposx"), 2542);
    EXPECT_EQ(get_int("bposy"), 1980);
}

// All three entries lead to one start, with the view again at 320 - 787 = -467 and 568 - 855 =
// -287.
TEST_F(KitaPlaces, TheLittleShrineAndItsMinister) {
    for (int entry : {0, 1, 5}) {
        place::ContentPlace* shrine = open_place("Map18_3", entry, entry);
        EXPECT_EQ(shrine->rec().pc_sprite1->position(), (engine::Vec2{787, 855}));
        EXPECT_EQ(shrine->rec().pc_sprite1->picture(), "pc1_9.png");
        EXPECT_EQ(shrine->position(), (engine::Vec2{-467, -287}));
        EXPECT_EQ(get_int("lastmap"), 33);
        EXPECT_EQ(g.music(), "bgm_f5.mp3");
    }
    struct Case {
        // The minister appears from stage 27. His long talk moves the stage to 28, and from then
        // on he has three lines that leave the stage alone.
        int stage, people, lines, stage_after;
    } cases[] = {{20, 0, 0, 20}, {26, 0, 0, 26}, {27, 1, 11, 28}, {28, 1, 3, 28}, {60, 1, 3, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        set_int("story_flg", c.stage);
        place::ContentPlace* shrine = open_place("Map18_3", 0, 0);
        // People are numbered from 1, so one person makes a list of two; an empty shrine has no
        // list at all.
        EXPECT_EQ(shrine->rec().hum.size(), c.people ? 2u : 0u);
        walk(shrine, kUp, 4);
        EXPECT_EQ(shrine->kaiwa_max, c.lines);
        ok();
        if (c.lines == 0) {
            EXPECT_EQ(shrine->kaiwa_cnt, 0);  // nobody there, nobody answers
            continue;
        }
        if (c.lines == 11) {
            EXPECT_EQ(get_int("voice_event"), 48);
            EXPECT_EQ(get_int("eventstop"), 1);
        } else {
            EXPECT_FALSE(shrine->rec().name_label->visible());  // the confession has no plate
        }
        // Stopping one line short shows that the stage is still the old one; it may change only
        // when the talk closes.
        ASSERT_TRUE(to_line(shrine, c.lines - 1));
        EXPECT_EQ(get_int("story_flg"), c.stage);
        next();
        if (c.lines == 3) next();
        EXPECT_EQ(shrine->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("story_flg"), c.stage_after);
    }
}

TEST_F(KitaPlaces, TheMallsFindsAndItsFarReachingTalks) {
    set_int("max_item", 20);
    set_int("gold", 0);
    // A townsman stands on the square above the first find: each is reached from its right.
    struct Find {
        int talk;
        int x;  // the find's square
    } finds[] = {{21, 1102}, {22, 1012}};
    for (const Find& f : finds) {
        SCOPED_TRACE(f.talk);
        // The first visit takes the find, and the second opens the town anew to see that it is
        // gone.
        for (int visit = 0; visit < 2; ++visit) {
            place::ContentPlace* mall = open_place("Map23_1", 0, 0);
            // Two squares to the right of the find, then one step left: for 1102 the party goes
            // from 1192 to 1147 and faces the find.
            walk_to(mall, f.x + 90, 855);
            walk(mall, kLeft, 1);
            if (visit == 1) {
                EXPECT_EQ(mall->kaiwa_no, 0);  // taken: no mark
                continue;
            }
            ASSERT_EQ(mall->kaiwa_no, f.talk);
            EXPECT_EQ(mall->rec().bikuri->picture(), "bikuri.png");
            ok();
            next();
        }
    }
    EXPECT_EQ(get_int("gold"), 350);
    EXPECT_EQ(get_int("item23_1_1"), 1);
    EXPECT_EQ(get_int("item23_1_2"), 1);
    // The bag count is also the number of the last filled place, so this reads the item added
    // last.
    EXPECT_EQ(get_int(ril::key("pc1_item%d", get_int("pc1_item_cnt"))), 11);

    struct Far {
        int talk;
        std::initializer_list<std::pair<int, int>> to;
    } far[] = {
        // Along the row below the townspeople, then up and one step towards the one talked to.
        {6, {{kDown, 7}, {kLeft, 4}, {kUp, 1}, {kLeft, 1}}},
        {13, {{kDown, 7}, {kLeft, 19}, {kUp, 1}, {kLeft, 1}}},
        {11, {{kDown, 7}, {kLeft, 12}, {kUp, 1}, {kRight, 1}}},
        {12, {{kDown, 8}, {kLeft, 18}, {kDown, 1}, {kRight, 1}}},
    };
    for (const Far& f : far) {
        SCOPED_TRACE(f.talk);
        // Opened again for each talk because every route is counted from the start of entry 0.
        place::ContentPlace* mall = open_place("Map23_1", 0, 0);
        route(mall, f.to);
        EXPECT_EQ(mall->kaiwa_no, f.talk);
        EXPECT_EQ(mall->rec().bikuri->picture(), "hanasu.png");
    }
}

}  // namespace
}  // namespace ril::test
