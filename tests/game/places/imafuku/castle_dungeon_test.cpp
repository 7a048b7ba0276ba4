// The castle at the chapter's end: monster chests that pay and stay opened whatever their fight
// gives, the sword's fanfare that holds touches, the hall of flames that rolls no battle, and the
// story: the search at 114, Solvite at 115, the crest spell after the won fight and the way out
// that heals the prince and Kaya whatever state they are in.
#include <string>

#include "imafuku_fixture.hpp"

namespace ril::test {
namespace {

// Builds Map80_1 at a story stage and entry, places the party, and taps or waits its way through
// chests and story scenes while reading the talk number, the saved ints and the scene requests.
// Stage 114 is used for the search and 115 for the rest. Flags stay set from one build to the
// next, so loops clear eventstop and old requests where a previous pass would disturb the next.
// Fights end at their request, and their outcome is set through flags such as map80flg.
class CastleDungeon : public ImafukuTest {
protected:
    place::PlaceLayer* castle(int stage, int entry) {
        return build("Map80_1", stage, entry);
    }
    // Faces the chest whose spot is (x, y) from the square below it.
    void face_chest(place::PlaceLayer* p, int x, int y) { face_up_to(p, x, y); }
};

TEST_F(CastleDungeon, MonsterChestsPayAndStayOpenedWhateverTheirFightGives) {
    // These are the talk spots themselves, so face_chest() adds nothing to y, unlike the beach
    // cave's box positions.
    struct Row { int entry, x, y, talk; const char* key; } rows[] = {
        {7, 1957, 1710, 4, "item80_1_4"},  {10, 2272, 900, 8, "item80_1_8"},
        {26, 1732, 1980, 14, "item80_1_14"}, {24, 2767, 2565, 20, "item80_1_16"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        clear_scene_requests();
        set_int("gold2", 100);
        set_int("eventstop", 0);
        place::PlaceLayer* p = castle(115, r.entry);
        face_chest(p, r.x, r.y);
        ASSERT_EQ(p->kaiwa_no, r.talk);
        ok();
        EXPECT_EQ(get_int("gold2"), 2100);
        EXPECT_EQ(get_int(r.key), 1) << "opened on its first line";
        next();
        next();
        expect_chest_battle({141, 0, 0, 0, 0, 0, 1}, r.entry);
        // Won or lost, the floor shows the chest open and offers nothing.
        set_int("eventstop", 0);
        // A plain rebuild without battle_flg: the saved key alone has to keep the chest open,
        // whatever the fight's outcome. The party is back at the entry's start, so it must face
        // the spot again.
        p = castle(115, r.entry);
        EXPECT_FALSE(g.find_all_pictures("takara2.png").empty());
        face_chest(p, r.x, r.y);
        EXPECT_EQ(p->kaiwa_no, 0);
    }
}

TEST_F(CastleDungeon, ItemAndMoneyChestsOpenOnce) {
    // The last two columns are the money and the item, one of them 0: the first chest gives item
    // 12, the second 1100 gold.
    check_chests({{"Map80_1", 115, 2, 562, 1530, 1, "item80_1_1", 0, 12},
                  {"Map80_1", 115, 2, 2812, 1530, 2, "item80_1_2", 1100, 0},
                  {"Map80_1", 115, 13, 1642, 1215, 9, "item80_1_9", 0, 18},
                  {"Map80_1", 115, 26, 1282, 1260, 15, "item80_1_15", 500, 0}},
                 "gold2", {6, 7}, 7);
}

TEST_F(CastleDungeon, BackFromABattleBeforeAChestNothingTalksUntilThePartyFacesIt) {
    set_int("battle_flg", 1);
    set_int("bposx", 562);
    set_int("bposy", 1485);
    set_int("bmove", 9);
    place::PlaceLayer* p = castle(115, 2);
    // Proves the party stands 45 below the first chest's spot at y 1530, so the missing talk that
    // follows is due to its facing and not to its place. look() then uses the same square and only
    // adds the direction.
    ASSERT_EQ(p->pc_y, 1485);
    g.advance_seconds(0.5);
    EXPECT_EQ(p->kaiwa_no, 0) << "the party faces nowhere until it moves";
    look(p, 562, 1485, 9);
    EXPECT_EQ(p->kaiwa_no, 1);
}

TEST_F(CastleDungeon, TheSwordsFanfareHoldsTouchesSevenSeconds) {
    place::PlaceLayer* p = castle(115, 26);
    face_chest(p, 607, 2070);
    ASSERT_EQ(p->kaiwa_no, 13);
    ok();
    EXPECT_EQ(get_int("item80_1_13"), 1);
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    // The taps fall at 1.2 to 6.0 s, all within the seven. The further 1.5 s passes without a tap,
    // so at 7.5 s the line must have closed by its own timer.
    for (int i = 0; i < 5; ++i) {
        g.advance_seconds(1.2);
        next();
        ASSERT_EQ(p->kaiwa_no, 13) << "touches wait out the fanfare";
    }
    g.advance_seconds(1.5);
    EXPECT_EQ(p->kaiwa_no, 0) << "the line closes itself";
    EXPECT_EQ(g.music(), "bgm_d4.mp3");
    EXPECT_EQ(get_int("animestop"), 0);
}

TEST_F(CastleDungeon, TheHallOfFlamesRollsNoBattleWhereTheHallBelowDoes) {
    struct Case { int entry, x, y; bool rolls; } cases[] = {{30, 742, 2430, true}, {32, 877, 990, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        clear_scene_requests();
        set_int("encount_cancel", 0);
        place::PlaceLayer* p = castle(115, c.entry);
        // Each pass puts the party back on the same square before its step, so it cannot drift
        // away or run into a wall. The loop ends at the first battle request; the hall of flames
        // has to go through all 300 passes without one.
        for (int i = 0; i < 300 && scene_requests().empty(); ++i) {
            stand(p, c.x, c.y, 9);
            walk(p, 1, 1);
        }
        EXPECT_EQ(!scene_requests().empty(), c.rolls);
        if (c.rolls) { EXPECT_EQ(get_int("start_pos"), c.entry); }
    }
}

TEST_F(CastleDungeon, TheSearchBeginsWhereverThePartyFirstReachesTheRow1845) {
    struct Case { int entry; bool at_once; } cases[] = {{26, true}, {3, true}, {0, false}, {32, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        set_int("eventstop", 0);
        // Building at 114 again matters, because a row that plays the search to its end leaves
        // story_flg at 115.
        place::PlaceLayer* p = castle(114, c.entry);
        g.advance_seconds(0.3);
        // Compares two truth values: talk 16 must be open within 0.3 s, without a step, at entries
        // 26 and 3, and must not be open at 0 and 32.
        EXPECT_EQ(p->kaiwa_no == 16, c.at_once);
        if (!c.at_once) continue;
        EXPECT_EQ(get_int("voice_event"), 163);
        ASSERT_TRUE(step_to_last(p));
        next();
        EXPECT_EQ(get_int("story_flg"), 115);
        EXPECT_EQ(p->kaiwa_cnt, 0);
    }
}

TEST_F(CastleDungeon, SolvitesFightComesOnceThePartyComesUpTheHallAndAgainAfterALoss) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        clear_scene_requests();
        // With map80flg at 0 the fight counts as not won, so the second pass stands for a return
        // after a loss.
        set_int("map80flg", 0);
        set_int("eventstop", 0);
        place::PlaceLayer* p = castle(115, 32);
        // The reference cast throws if the place is not a TalkPlace, which fails the test before
        // figure() is reached.
        ASSERT_NE(dynamic_cast<place::talk::TalkPlace&>(*p).figure("solvite"), nullptr);
        g.advance_seconds(0.5);
        EXPECT_EQ(p->kaiwa_no, 0) << "free to walk from the door";
        look(p, 877, 1350, 9);
        walk(p, 1, 1);
        g.advance_seconds(0.2);
        ASSERT_EQ(p->kaiwa_no, 17);
        EXPECT_EQ(get_int("voice_event"), 164);
        ASSERT_TRUE(step_to_last(p));
        next();
        EXPECT_EQ(get_int("event_battle"), 1);
        // The return square is fixed by the scene: the party was placed at (877, 1350) to start
        // the talk, yet comes back at (787, 1440), where the test of the won fight picks it up.
        EXPECT_EQ(get_int("bposx"), 787);
        EXPECT_EQ(get_int("bposy"), 1440);
        EXPECT_EQ(get_int("bmove"), 9);
        ASSERT_TRUE(until_request(3.5));
        EXPECT_EQ(last_request(), (SceneRequest{"Battle", 0, 3.0f}));
        set_int("event_battle", 0);
        set_int("battle_flg", 0);
    }
}

TEST_F(CastleDungeon, AfterTheWonFightTheCrestSpellAndTheWayOutHealThePrinceAndKaya) {
    // Both start with 0 of 300 HP and 0 of 80 MP, so the full values at the end show that the way
    // out also raises the fallen, which the free rest in the coast village does not.
    party({6, 7}, 300, 0, 80, 0);
    set_int("map80flg", 1);
    set_int("battle_flg", 1);
    set_int("bposx", 787);
    set_int("bposy", 1440);
    set_int("bmove", 9);
    place::PlaceLayer* p = castle(115, 33);
    EXPECT_EQ(g.music(), "bgm_e7.mp3");
    EXPECT_EQ(p->pc_x, 787);
    EXPECT_EQ(p->pc_y, 1440);
    g.advance_seconds(0.2);
    ASSERT_EQ(p->kaiwa_no, 18) << "at once, before the party can move";
    EXPECT_EQ(get_int("voice_event"), 165);
    EXPECT_FALSE(g.shown(p->record().pc_sprite(0)));
    // At each of these rows animestop is 1 and a tap must leave the row unchanged; play_to() then
    // has to get past the action to reach the next one.
    for (const char* row : {"foe_struck", "kaya_screams", "castle_falls"}) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(play_to(p, row));
        EXPECT_EQ(get_int("animestop"), 1);
        next();
        EXPECT_EQ(row_id(p), row) << "taps wait for the action";
    }
    ASSERT_TRUE(play_to(p, "escape"));
    EXPECT_TRUE(scene_requests().empty());
    // No tap is given from here: the escape row runs out by itself and asks for the next map
    // within 15 s.
    ASSERT_TRUE(until_request(15));
    EXPECT_EQ(last_request(), (SceneRequest{"Map62_1", 13, 3.0f}));
    EXPECT_EQ(get_int("map80flg2"), 1);
    for (int c : {6, 7}) {
        EXPECT_EQ(get_int(keys::now_hp(c)), 300) << c;
        EXPECT_EQ(get_int(keys::now_mp(c)), 80) << c;
    }
}

}  // namespace
}  // namespace ril::test
