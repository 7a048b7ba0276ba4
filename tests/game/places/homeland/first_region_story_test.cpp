// The first region's story at its places: the lumberjack's meeting and the empty hut, the
// pharmacy's errand with the north cave's herb, the night arrival, the cave itself and the
// village's guarded passage.
#include <algorithm>
#include <deque>

#include "engine/random.hpp"
#include "game/core/Common.hpp"
#include "first_region_fixture.hpp"
#include "support/reach.hpp"

namespace ril::test {
namespace {

// The tests write the story keys, open a place at an entry, and drive it by facing a figure and
// talking, or by letting time pass where a scene starts by itself. What happened is read from the
// keys, the music, the pictures and the scene requests. Keys such as map3flg, map4flg and map4flg2
// remember how far an errand has come, so several tests open or address the same place twice and
// expect something else the second time. PharmacyErrand adds the shared way to the head's question
// and his answer.
class HomelandStory : public FirstRegionTest {};

// The item number of the Vital Tonic; the other bag entries in these tests are item 1.
constexpr int kVitalTonic = 2;

TEST_F(HomelandStory, TheLumberjackTellsOfTheAltarOnceAtStageThree) {
    set_int("story_flg", 3);
    set_int("map3flg", 0);
    flush();
    place::ContentPlace* hut = open_place("Map3_2", 0, 0);
    // Checked before talking, so a missing lumberjack is told apart from a talk that does not
    // start.
    ASSERT_EQ(hut->rec().hum.size(), 2u);
    look(hut, 787, 1125, 9);
    ASSERT_EQ(hut->kaiwa_no, 1);
    ok();
    EXPECT_EQ(hut->kaiwa_max, 49);
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    EXPECT_EQ(get_int("voice_event"), 13);
    // This stops on the last line with the talk still open; the next below closes it, and map3flg
    // is checked after that.
    ASSERT_TRUE(step_to_last(hut));
    next();
    EXPECT_EQ(hut->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("map3flg"), 1);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(g.music(), "bgm_e2.mp3") << "until the hut is left";

    // The stage is still 3. Only map3flg has changed from 0 to 1, and it turns the 49 lines into
    // the 6 that follow the meeting.
    look(hut, 787, 1125, 9);
    ok();
    EXPECT_EQ(hut->kaiwa_max, 6) << "then the rest";
}

TEST_F(HomelandStory, TheEmptyHutPlaysOnceAndTheLeaderMarksTimeUntilTheHutIsLeft) {
    set_int("story_flg", 8);
    set_int("map3flg", 1);
    set_int("member", 2);
    set_int("member1", 3);  // another leader: his own sheet marks time
    flush();
    place::ContentPlace* hut = open_place("Map3_2", 0, 0);
    place::PlaceRecord& r = hut->rec();
    // The list may hold empty places, so what is checked is that no entry points to a figure and
    // not that the list is empty.
    EXPECT_TRUE(std::none_of(r.hum.begin(), r.hum.end(), [](Human* h) { return h != nullptr; })) << "no lumberjack";
    EXPECT_EQ(g.music(), "bgm_e5.mp3");
    // A few ticks in, the scene already holds the party, but no window is shown yet.
    g.advance(12);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_FALSE(r.mes_window->visible()) << "the lead-in";
    // The lead-in takes about two seconds, and talk 2 then opens without the talk button.
    g.advance_seconds(2.1);
    ASSERT_EQ(hut->kaiwa_no, 2);
    EXPECT_EQ(hut->kaiwa_max, 7);
    EXPECT_EQ(get_int("voice_event"), 21);
    g.advance_seconds(0.6);
    EXPECT_TRUE(hut->is_scheduled("figures"));
    EXPECT_EQ(r.pc_sprite1->picture(), "pc3_10.png") << "the party-picture rule, not character 1's sheet";
    next();  // line 2 walks the leader to the door
    // These taps come while the leader is still walking. If they counted, the talk would have left
    // the row to_door.
    tap();
    tap();
    g.advance();
    EXPECT_EQ(row_id(hut), "to_door") << "taps wait for the walk";
    g.advance_seconds(0.7);
    // The walk is over: the leader is at the door and the window is back for the next line.
    EXPECT_EQ(r.pc_sprite1->position(), (engine::Vec2{832, 900}));
    EXPECT_TRUE(r.mes_window->visible());
    ASSERT_TRUE(step_to_last(hut));
    next();
    EXPECT_EQ(hut->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("map3flg"), 2);
    // The leader's square must follow the scripted walk of his sprite, or the next step would
    // start from where he stood before it.
    EXPECT_EQ(hut->pc_x, 832);
    EXPECT_EQ(hut->pc_y, 900);
    EXPECT_TRUE(hut->is_scheduled("figures")) << "the leader marks time until the hut is left";

    // With map3flg at 2 nothing may start. Three seconds is longer than the lead-in, so a scene
    // that played again would have begun by now.
    place::ContentPlace* again = open_place("Map3_2", 0, 0);
    g.advance_seconds(3);
    EXPECT_EQ(again->kaiwa_no, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
}

// The head of the pharmacy asks from (922, 1575) facing up.
class PharmacyErrand : public FirstRegionTest {
protected:
    // Opens the pharmacy anew and answers the head's question, returning with the talk on the row
    // the answer led to. The store is kept, so a second call meets whatever map4flg the first one
    // left. The checks are EXPECT because gtest allows ASSERT only in functions that return void.
    place::ContentPlace* ask_head(bool yes) {
        place::ContentPlace* p = open_place("Map4", 0, 0);
        look(p, 922, 1575, 9);
        EXPECT_EQ(p->kaiwa_no, 1);
        ok();
        EXPECT_TRUE(step_to(p, "ask"));
        answer(p, yes);
        return p;
    }
};

TEST_F(PharmacyErrand, SidTurnsDownInTheCostumeSetsSheet) {
    set_int("dlc", 1);
    // With dlc at 1 the leader's sheet comes from this key, so the picture below is of sheet 7.
    set_int("member1_dlc1", 7);
    flush();
    place::ContentPlace* p = ask_head(true);
    ASSERT_TRUE(step_to(p, "monsters_reach"));
    EXPECT_EQ(p->rec().pc_sprite1->picture(), "pc7_1.png");
    // He faced up, 9, to talk; this row turns him to 1, which is down, and the picture's number
    // follows.
    EXPECT_EQ(p->pc_dir, 1);
}

TEST_F(PharmacyErrand, TheHeadSendsThePartyForTheHerbThenTellsAgainWhatIsMissing) {
    set_int("map4flg", 0);
    flush();
    place::ContentPlace* p = ask_head(true);
    EXPECT_EQ(row_id(p), "agreed");
    EXPECT_EQ(get_int("voice_event"), 12);
    ASSERT_TRUE(step_to_last(p));
    // The errand counts as given only when the last line is tapped away, so on that line the key
    // is still 0.
    EXPECT_EQ(get_int("map4flg"), 0);
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("map4flg"), 1);

    p = ask_head(true);
    ASSERT_TRUE(step_to_last(p));
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0) << "ends after its last line";
    EXPECT_EQ(get_int("map4flg"), 1);

    // Refusing after the errand was accepted plays its sound and ends after one line.
    p = ask_head(false);
    EXPECT_EQ(row_id(p), "declined");
    EXPECT_TRUE(g.played("play_effect", "battle_return.mp3"));
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0);
}

// Follows map4flg through the errand: 1 when the party was sent, 2 when the cave's chest gives the
// herb, 3 when the head has made the medicine. Both the chest and the head play a jingle on a line
// that taps cannot leave.
TEST_F(PharmacyErrand, TheCavesHerbAndTheHeadsFanfareMakeTheMedicine) {
    set_int("map4flg", 1);
    flush();
    place::ContentPlace* cave = open_place("Map5_1", 2, 2);
    ASSERT_NE(cave->figure("chest5"), nullptr);
    EXPECT_EQ(cave->figure("chest5")->picture(), "takara1.png");
    look(cave, 607, 900, 9);
    ASSERT_EQ(cave->kaiwa_no, 5);
    ok();
    // The keys and the open chest's picture are set as soon as the chest is opened, not when the
    // jingle ends.
    EXPECT_EQ(get_int("map4flg"), 2);
    EXPECT_EQ(get_int("item5_1_5"), 1);
    EXPECT_EQ(cave->figure("chest5")->picture(), "takara2.png");
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    // Taps during the jingle are ignored. The line is still there after 6.8 seconds and gone after
    // 0.4 more, so it closes by itself at about seven, and the cave's music comes back.
    tap();
    tap();
    g.advance_seconds(6.8);
    EXPECT_EQ(cave->kaiwa_cnt, 1) << "the locked line";
    g.advance_seconds(0.4);
    EXPECT_EQ(cave->kaiwa_cnt, 0);
    EXPECT_EQ(g.music(), "bgm_d1.mp3");
    look(cave, 607, 900, 9);
    EXPECT_EQ(cave->kaiwa_no, 0) << "the chest is open";

    // With map4flg at 2 the head asks nothing, which is why this visit talks to him directly and
    // not through ask_head.
    place::ContentPlace* p = open_place("Map4", 0, 0);
    look(p, 922, 1575, 9);
    ok();
    next();
    ASSERT_TRUE(on_last_line(p)) << "the jingle's line";
    EXPECT_EQ(get_int("animestop"), 1);
    g.advance_seconds(6.8);
    EXPECT_TRUE(on_last_line(p)) << "held";
    g.advance_seconds(0.4);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    // Read after the line has closed by itself; from now on the head deals in tonics.
    EXPECT_EQ(get_int("map4flg"), 3);
    EXPECT_EQ(g.music(), "bgm_f3.mp3");
}

// The head tops the party up to three Vital Tonics in all, and only if the missing ones fit.
// Owning 2 with one free place gives 1. Owning none with two free places gives nothing at all,
// since three are needed. With 2 and 1 in two bags the party already has three.
TEST_F(PharmacyErrand, TheHeadFillsTheBagsUpToThreeTonics) {
    struct Case {
        const char* what;
        // The size of the party, and how many entries each member's bag can hold.
        int members, max_item;
        // The tonics are part of the entries: 9 and 2 means nine entries, two of them tonics, with
        // one of ten places free.
        int bag1, tonics1, bag2, tonics2;  // entries, of them Vital Tonic
        const char* row;
        int after1, after2;                // Vital Tonic carried afterwards
    } cases[] = {
        {"owned 2, room 1", 1, 10, 9, 2, 0, 0, "give", 3, 0},
        {"owned 0, room 2", 1, 10, 8, 0, 0, 0, "bag_full", 0, 0},
        {"three over two bags", 2, 10, 4, 2, 3, 1, "three_carried", 2, 1},
        {"member 1's bag first", 2, 10, 9, 1, 0, 0, "give", 2, 1},
    };
    // The store is not replaced between cases, so each round writes all the keys it depends on,
    // the second member's bag included.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_int("map4flg", 3);
        set_int("member", c.members);
        set_int("max_item", c.max_item);
        bag(1, c.bag1, 1);
        bag(2, c.bag2, 1);
        // The bag was filled with item 1; its first entries are now overwritten with tonics, which
        // leaves the number of entries as it is.
        for (int i = 1; i <= c.tonics1; ++i) set_int(key("pc1_item%d", i), kVitalTonic);
        for (int i = 1; i <= c.tonics2; ++i) set_int(key("pc2_item%d", i), kVitalTonic);
        flush();
        place::ContentPlace* p = ask_head(true);
        EXPECT_EQ(row_id(p), c.row);
        next();
        EXPECT_EQ(p->kaiwa_cnt, 0);
        // In the last case two tonics are missing: one takes the last place in the first bag,
        // making 2 there, and the other goes to the second bag.
        EXPECT_EQ(carried(1, kVitalTonic), c.after1);
        EXPECT_EQ(carried(2, kVitalTonic), c.after2);
    }
}

TEST_F(HomelandStory, TheNightArrivalPlaysOnceAndEndsInAFreeRest) {
    // At 1 the arrival is due; the scene moves it to 2, and the second visit below stays quiet.
    set_int("map4flg2", 1);
    set_int("member", 2);
    // Too little to be worth a charge going unseen: any price taken would change the 7.
    set_int("gold", 7);
    set_int("max_hp2", 30);
    set_int("now_hp2", 2);
    flush();
    // Another tune is started before the build, so it can be seen that the build leaves it playing
    // until the talk brings its own.
    Common().bgm_select("bgm_f1.mp3");
    place::ContentPlace* p = open_place("Map4", 1, 1);
    place::PlaceRecord& r = p->rec();
    EXPECT_EQ(g.music(), "bgm_f1.mp3") << "the build keeps what plays";
    g.advance(12);
    // The scene places the pair itself, the follower two squares of 45 to the left of the leader.
    EXPECT_EQ(r.pc_sprite1->position(), (engine::Vec2{562, 855}));
    EXPECT_EQ(r.pc_sprite1->picture(), "pc1_5.png");
    EXPECT_EQ(r.pc_sprite2->position(), (engine::Vec2{472, 855}));
    EXPECT_EQ(r.pc_sprite2->picture(), "pc2_13.png");
    EXPECT_EQ(p->position(), (engine::Vec2{-242, -287}));
    EXPECT_EQ(get_int("eventstop"), 1);
    g.advance_seconds(2.1);
    ASSERT_EQ(p->kaiwa_no, 11);
    EXPECT_EQ(p->kaiwa_max, 46);
    EXPECT_EQ(get_int("voice_event"), 11);
    EXPECT_EQ(g.music(), "bgm_e2.mp3");
    ASSERT_TRUE(step_to_last(p));
    // The key moves on while the last line is still up, before the rest that follows it.
    EXPECT_EQ(get_int("map4flg2"), 2);
    // The rest runs from the last line without a tap and ends the talk by itself. The second
    // member's 2 hit points become 30, and the gold stays at 7.
    g.advance_seconds(8.5);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("now_hp2"), 30);
    EXPECT_EQ(get_int("gold"), 7) << "free";
    EXPECT_EQ(g.music(), "bgm_f3.mp3");
    EXPECT_EQ(get_int("eventstop"), 0);

    place::ContentPlace* again = open_place("Map4", 1, 1);
    g.advance_seconds(3);
    EXPECT_EQ(again->kaiwa_no, 0);
    EXPECT_EQ(g.music(), "bgm_f3.mp3");
}

TEST_F(HomelandStory, TheNorthCavesChestsFloorsBattlesAndEscape) {
    // Chests 1 to 3 with every bag full stay closed and answer again.
    set_int("max_item", 3);
    // Three entries with room for three: the bag is full, so the chest's item has nowhere to go.
    bag(1, 3, 1);
    place::ContentPlace* cave = open_place("Map5_1", 0, 0);
    struct Chest {
        int no, x, y;
    } chests[] = {{1, 1327, 1800}, {2, 1552, 1485}, {3, 877, 1170}};
    for (const Chest& c : chests) {
        SCOPED_TRACE(c.no);
        look(cave, c.x, c.y, 9);
        ASSERT_EQ(cave->kaiwa_no, c.no);
        ok();
        next();
        // The key stays 0 while the chest keeps its item, and so the second look finds the same
        // talk again.
        EXPECT_EQ(get_int(key("item5_1_%d", c.no)), 0);
        look(cave, c.x, c.y, 9);
        EXPECT_EQ(cave->kaiwa_no, c.no);
    }

    place::ContentPlace* stairs = open_place("Map5_1", 1, 1);
    EXPECT_EQ(stairs->rec().pc_sprite1->position(), (engine::Vec2{1282, 1440}));
    EXPECT_EQ(stairs->rec().pc_sprite1->picture(), "pc1_13.png");
    EXPECT_EQ(get_int("lastmap"), 9);

    // A battle on floor 2 comes back to floor 2 where it was fought.
    set_int("encount_cancel", 0);
    // The one scripted draw decides the step below: with 49 it brings a battle. Random draws would
    // make this test pass only now and then.
    engine::set_random_source(std::make_unique<engine::ScriptedRandom>(std::deque<std::uint32_t>{49}));
    place::ContentPlace* floor2 = open_place("Map5_1", 2, 2);
    EXPECT_EQ(get_int("lastmap"), 10);
    walk(floor2, 1, 1);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
    // The floor is kept in start_pos, which the test then uses to open the cave again, as the way
    // back from a battle would.
    EXPECT_EQ(get_int("start_pos"), 2);
    // Cleared so that the count after the escape spell does not include the battle.
    clear_scene_requests();
    // The single draw above is used up, so new ones are needed; with zeros the only request that
    // follows is the escape's.
    engine::set_random_source(std::make_unique<engine::ScriptedRandom>(std::deque<std::uint32_t>(20, 0)));
    place::ContentPlace* back = open_place("Map5_1", get_int("start_pos"), 0);
    EXPECT_EQ(back->part, 2);
    EXPECT_EQ(back->rec().pc_sprite1->position(), (engine::Vec2{607, 900}));

    // The escape spell.
    set_int("riremito", 1);
    flush();
    g.advance(10);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Field1", 5, 3.0f}));
}

// The guard moves with the stage. At 13 he stands at (472, 945), in the way; from 14 he is in his
// niche at (517, 900), and a traveller has come. He has five lines at 14 and one at 13 and 15. At
// 128 nobody is left in either part of the village.
TEST_F(HomelandStory, TheVillagesGuardTravellerAndEmptyVillageByStage) {
    struct Case {
        int stage;
        engine::Vec2 guard;
        int guard_lines;
        bool traveller;
    } cases[] = {{13, {472, 945}, 1, false}, {14, {517, 900}, 5, true}, {15, {517, 900}, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        set_int("story_flg", c.stage);
        flush();
        place::ContentPlace* passage = open_place("Map8_1", 3, 3);
        place::PlaceRecord& r = passage->rec();
        EXPECT_EQ(passage->part, 2);
        EXPECT_EQ(passage->tmx, c.stage <= 13 ? "map8_2.tmx" : "map8_3.tmx");
        ASSERT_GE(r.hum.size(), 2u);
        EXPECT_EQ(r.hum[1]->figure()->position(), c.guard);
        // The size is checked before the third place is read; a short list and an empty place both
        // mean no traveller.
        EXPECT_EQ(r.hum.size() > 2 && r.hum[2] != nullptr, c.traveller);
        // One square of 45 below the guard, facing up: for (472, 945) the party stands at (472,
        // 900).
        look(passage, static_cast<int>(c.guard.x), static_cast<int>(c.guard.y) - 45, 9);
        ASSERT_EQ(passage->kaiwa_no, 23);
        EXPECT_EQ(passage->kaiwa_max, c.guard_lines);
        if (c.traveller) {
            look(passage, 427, 855, 9);
            EXPECT_EQ(passage->kaiwa_no, 24);
            EXPECT_EQ(passage->kaiwa_max, 2);
        }
    }

    set_int("story_flg", 128);
    flush();
    // Entry 0 opens the village and entry 3 the passage, so both parts are checked for figures.
    for (int entry : {0, 3}) {
        place::ContentPlace* empty = open_place("Map8_1", entry, entry);
        EXPECT_EQ(g.music(), "bgm_e13.mp3");
        EXPECT_TRUE(std::none_of(empty->rec().hum.begin(), empty->rec().hum.end(), [](Human* h) { return h != nullptr; }));
        if (entry == 0) {
            EXPECT_EQ(empty->tmx, "map8_4.tmx");
            look(empty, 2002, 1620, 9);  // where the innkeeper was
            EXPECT_EQ(empty->kaiwa_no, 0);
        }
    }
}

// Whether a walk from `from` reaches `to` on the grid's free squares.
bool reachable(const place::PlaceGrid& grid, place::Pos from, place::Pos to) {
    // reach collects the squares a walk can get to, and the target is looked up by equal
    // coordinates, so it must be given as a square's exact position.
    return testsupport::reach(grid, {from.x, from.y}).count({to.x, to.y}) != 0;
}

TEST_F(HomelandStory, TheCaveStairsLieBeyondThePassageWhichOpensAtStageFourteen) {
    for (int stage : {13, 14, 128}) {
        SCOPED_TRACE(stage);
        set_int("story_flg", stage);
        flush();
        place::ContentPlace* village = open_place("Map8_1", 0, 0);
        EXPECT_TRUE(reachable(village->grid, {2092, 1305}, {652, 1530})) << "the passage's door";
        // The village map is in two pieces as far as walking goes: the side with the passage's
        // door cannot reach the stairs, while (697, 1710) can.
        EXPECT_FALSE(reachable(village->grid, {2092, 1305}, {607, 1890})) << "the stairs only from the passage";
        EXPECT_TRUE(reachable(village->grid, {697, 1710}, {607, 1890}));
        place::ContentPlace* passage = open_place("Map8_1", 3, 3);
        // The squares lie on both sides of (472, 945), where the guard stands at stage 13, so the
        // way between them opens only when he moves.
        EXPECT_EQ(reachable(passage->grid, {472, 900}, {472, 1080}), stage >= 14);
    }
    // Below stage 14 the guard stands in the way; from 14 the party faces him from the passage.
    set_int("story_flg", 14);
    flush();
    place::ContentPlace* passage = open_place("Map8_1", 3, 3);
    walk(passage, 3, 1);
    // One step to the right would lead from 472 to 517, his square, so the party stays where it is
    // but now faces him.
    EXPECT_EQ(passage->pc_x, 472) << "he stands in his niche";
    EXPECT_EQ(passage->kaiwa_no, 23);
}

TEST_F(HomelandStory, TheCaveStairsOpenAtAnyStageAndTheCavesWayOutLandsBelowThem) {
    for (int stage : {0, 14, 128}) {
        SCOPED_TRACE(stage);
        set_int("story_flg", stage);
        flush();
        // The store and the recorded requests last from one stage to the next, and the count below
        // must hold only this round's request.
        clear_scene_requests();
        place::ContentPlace* v = open_place("Map8_1", 5, 5);
        // One square below the stairs at (607, 1890), so coming out of the cave does not lead
        // straight back in.
        EXPECT_EQ(v->rec().pc_sprite1->position(), (engine::Vec2{607, 1845}));
        EXPECT_EQ(v->rec().pc_sprite1->picture(), "pc1_1.png");
        EXPECT_EQ(v->position(), (engine::Vec2{-287, -1277}));
        // A single step up, from 1845 to 1890, goes onto the stairs and asks for the cave.
        walk(v, 1, 1);
        ASSERT_EQ(scene_requests().size(), 1u);
        EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map113_1", 0, 2.0f}));
        // The requested change of scene is brought to its end before the next stage opens the
        // village again.
        g.finish_transition();
    }
}

}  // namespace
}  // namespace ril::test
