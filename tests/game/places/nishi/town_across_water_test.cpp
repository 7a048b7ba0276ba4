// The town across the water at stage 82: its parts, maps and music by entry and story keys; Bikuni
// and the wall beside the seal; the seal's tile; the walk into the passage and the hand-over to
// the second party on the second chapter's first world map.
#include <string>

#include "engine/audio.hpp"
#include "nishi_fixture.hpp"

namespace ril::test {
namespace {

using TownAcrossWater = NishiTest;

// Each test writes the story keys, builds "Map61_1" at a stage and entry, and then reads the
// result back from the place, its figures, the music and the scene request it ends with. The tests
// follow the town's story in order: "map61flg" goes 0, 1, 2 as the seal is found and broken, and
// "map61flg2" goes 1, 2, 3 through the later revisit. Each step ends by writing the key and
// requesting the scene that the next step starts from, so a step can be tested alone by setting
// its key first. Squares are 45 points wide and y grows upward, so a spot is faced from y - 45.
constexpr int kTownBikuniX = 2272, kTownBikuniY = 1260, kWallX = 2317, kWallY = 1305;

TEST_F(TownAcrossWater, EntriesAndTheStoryChooseThePartTheMapAndTheMusic) {
    // The part does not follow from the entry alone. With "map61flg2" at 0 or 3, entries 0 and 1
    // open part 1 and the rest part 2, but {128, 1, 0} opens part 2 at entry 5's square. "lastmap"
    // goes with the starting square and not with the part: {125, 2, 0} draws part 2 yet starts at
    // entry 0's 922, 810 and writes 152.
    struct Case { int stage, flg2, entry, part; const char* tmx; const char* music; int x, y, lastmap; } cases[] = {
        {82, 0, 0, 1, "map61_1.tmx", "bgm_f6.mp3", 922, 810, 152},
        {82, 0, 1, 1, "map61_1.tmx", "bgm_f6.mp3", 922, 2385, 152},
        {82, 0, 2, 2, "map61_3.tmx", "bgm_e2.mp3", 2272, 1035, 153},
        {82, 0, 3, 2, "map61_3.tmx", "bgm_e9.mp3", 2272, 1215, 153},
        {124, 0, 4, 2, "map61_3.tmx", "bgm_e2.mp3", 472, 1935, 153},
        {81, 0, 2, 2, "map61_2.tmx", "bgm_e2.mp3", 2272, 1035, 153},
        {126, 0, 4, 2, "map61_2.tmx", "bgm_e2.mp3", 472, 1935, 153},
        {128, 0, 0, 1, "map61_1_snow.tmx", "bgm_f6.mp3", 922, 810, 152},
        {128, 3, 1, 1, "map61_1_snow.tmx", "bgm_f6.mp3", 922, 2385, 152},
        // The revisit is silent: part 2 at entry 5 or on continue, then the snowed part 1.
        {128, 1, 5, 2, "map61_2.tmx", "0", 2272, 1710, 153},
        {128, 1, 0, 2, "map61_2.tmx", "0", 2272, 1710, 153},
        {128, 2, 1, 1, "map61_1_snow.tmx", "0", 922, 2385, 152},
        // ... whichever entry or stage it is built at.
        {125, 2, 0, 2, "map61_2.tmx", "0", 922, 810, 152},
        {100, 1, 3, 2, "map61_3.tmx", "0", 2272, 1215, 153},
        {125, 2, 3, 2, "map61_2.tmx", "0", 2272, 1215, 153},
        {100, 2, 4, 2, "map61_3.tmx", "0", 472, 1935, 153},
        {128, 1, 2, 2, "map61_2.tmx", "0", 2272, 1035, 153},
        {128, 3, 5, 2, "map61_2.tmx", "bgm_e2.mp3", 2272, 1710, 153},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " map61flg2 " + std::to_string(c.flg2) + " entry " +
                     std::to_string(c.entry));
        // The key has to be in place before the build, which chooses part, map and music from it.
        // It is written for every case because the previous case's value would otherwise carry
        // over.
        set_int("map61flg2", c.flg2);
        // With nothing playing beforehand, the silent rows would pass even if the place never
        // stopped the old track.
        engine::play_music("before.mp3", true);  // what the caller left playing
        auto* p = static_cast<place::ContentPlace*>(build("Map61_1", c.stage, c.entry));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->part, c.part);
        EXPECT_EQ(p->tmx, c.tmx);
        // "0" is the table's mark for silence; the harness reports silence as an empty name, so
        // the two cannot be compared directly.
        if (std::string(c.music) == "0") EXPECT_TRUE(g.music().empty()) << g.music();
        else EXPECT_EQ(g.music(), c.music);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(get_int("lastmap"), c.lastmap);
    }
}

// Follows "map61flg" through its three values in one build: 0 before Bikuni speaks, 1 once her
// talk is tapped out, 2 after the wall's question is answered with yes. Each value opens the next
// talk, so the order of the steps matters.
TEST_F(TownAcrossWater, BikuniSendsThePartyToTheWallAndItsYesBreaksTheSeal) {
    set_int("map61flg", 0);
    auto* p = static_cast<place::ContentPlace*>(build("Map61_1", 82, 2));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->figure("seal"), nullptr);
    EXPECT_TRUE(p->figure("seal")->visible());
    EXPECT_EQ(p->figure("sid"), nullptr) << "only Bikuni stands before she has spoken";
    // The wall answers only once she has spoken.
    face_up_to(p, kWallX, kWallY);
    // 0 means that nothing in reach answers. The wall is tried first because after Bikuni's talk
    // the same square gives talk 2.
    EXPECT_EQ(p->kaiwa_no, 0);
    face_up_to(p, kTownBikuniX, kTownBikuniY);
    ASSERT_EQ(p->kaiwa_no, 1);
    ok();
    EXPECT_EQ(get_int("voice_event"), 114);
    // The track changes with her first line. Entry 3, where this scene ends up, opens with the
    // same one.
    EXPECT_EQ(g.music(), "bgm_e9.mp3");
    tap_out(p);
    EXPECT_EQ(get_int("map61flg"), 1);
    EXPECT_EQ(get_int("eventstop"), 0);

    face_up_to(p, kWallX, kWallY);
    ASSERT_EQ(p->kaiwa_no, 2);
    // The mark shows as soon as the wall is faced, before any tap.
    EXPECT_TRUE(g.shown(g.find_picture("bikuri.png")));
    ok();
    next();
    // No must leave both the key and the figure alone, or the second try below would have no
    // question to answer.
    answer(p, false);
    tap_out(p);
    EXPECT_EQ(get_int("map61flg"), 1) << "no keeps the seal, and the question can be asked again";
    EXPECT_TRUE(p->figure("seal")->visible());

    face_up_to(p, kWallX, kWallY);
    ok();
    next();
    answer(p, true);
    // Yes hides the figure at once, but the key still reads 1. Only the following tap writes 2 and
    // requests entry 3, so the two effects are checked on either side of that tap.
    EXPECT_FALSE(p->figure("seal")->visible());
    EXPECT_EQ(get_int("map61flg"), 1) << "the seal breaks only with the tap after its line";
    next();
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(last_request(), (SceneRequest{"Map61_1", 3, 3.0f}));
    EXPECT_EQ(get_int("map61flg"), 2);
}

TEST_F(TownAcrossWater, TheSealsTileBlocksUntilItsKeyIsSet) {
    // The rows show that neither the stage nor "map61flg" opens the way: stage 100 with the key at
    // 0 still blocks, and only the key at 1 lets the party through.
    struct Case { int stage, flg, key; bool passes; } cases[] = {
        {82, 0, 0, false}, {82, 1, 0, false}, {100, 0, 0, false}, {100, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " map61flg " + std::to_string(c.flg) + " key " +
                     std::to_string(c.key));
        set_int("map61flg", c.flg);
        set_int("key61_1_1", c.key);
        auto* p = static_cast<place::ContentPlace*>(build("Map61_1", c.stage, 2));
        ASSERT_NE(p, nullptr);
        // A seal that was never built and one that is hidden both count as gone.
        EXPECT_EQ(p->figure("seal") != nullptr && p->figure("seal")->visible(), c.key == 0);
        // Entry 2 starts at y 1035 and move 1 walks up. A blocked walk covers five squares, 1035 +
        // 225 = 1260, which is kWallY - 45. The hold of 0 then gives a step under way time to end
        // before pc_y is read.
        hold(1, 3.0);
        hold(0, 0.3);
        if (c.passes) EXPECT_GE(p->pc_y, kWallY);
        else EXPECT_EQ(p->pc_y, kWallY - 45) << "stopped short of the seal";
    }
}

TEST_F(TownAcrossWater, TheWalkIntoThePassageHandsTheStoryToTheSecondParty) {
    // The two settings are independent, so all four pairs run. Each pass rewrites what the one
    // before it changed, such as the passage key, the levels and the talk flag.
    struct Case { int encount_cancel; bool plus; } cases[] = {{0, false}, {1, false}, {0, true}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("encount_cancel " + std::to_string(c.encount_cancel) + (c.plus ? " new game plus" : ""));
        set_int("encount_cancel", c.encount_cancel);
        // 5 is neither of the values tried for "encount_cancel", so the check at the end can tell
        // a real copy from a key left untouched.
        set_int("encount_bkup", 5);
        set_int("newgameplus", c.plus ? 1 : 0);
        // Level 30 with 1 of 200 hp tells the two outcomes apart: new game plus keeps 30 and fills
        // hp to 200, while a first game sets the level to 10.
        set_int("lv7", 30);
        set_int("max_hp7", 200);
        set_int("now_hp7", 1);
        set_int("member3", 3);
        set_int("member4", 4);
        set_int("map61flg", 2);
        set_int("key61_1_1", 0);
        set_int("eventstop", 0);
        auto* p = static_cast<place::ContentPlace*>(build("Map61_1", 82, 3));
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->record().pc_sprite(0)->visible()) << "the figures play the party";
        g.advance_seconds(0.3);
        EXPECT_EQ(p->kaiwa_no, 3);
        EXPECT_EQ(p->kaiwa_cnt, 1) << "the passage opens without a tap";
        EXPECT_EQ(get_int("voice_event"), 115);
        next();
        ASSERT_EQ(row_id(p), "this_passage");
        // Taps wait out the walk.
        for (int i = 0; i < 4; ++i) {
            g.advance_seconds(1.0);
            next();
        }
        EXPECT_EQ(row_id(p), "this_passage");
        // The fifth second completes the walk. Four seconds with a tap in each did not move the
        // row on, and the figures' final squares are read only now.
        g.advance_seconds(1.0);
        EXPECT_EQ(p->figure("dyze")->position(), (engine::Vec2{2317, 1755}));
        EXPECT_EQ(p->figure("bikuni")->position(), (engine::Vec2{2182, 1800}));
        EXPECT_EQ(p->position(), (engine::Vec2{-1952, -1232}));
        ASSERT_TRUE(step_to(p, "strong_wind"));
        EXPECT_TRUE(g.played("play_effect", "se_kaze.mp3"));
        g.advance_seconds(6.5);
        ASSERT_TRUE(step_to(p, "passage_ends"));
        // The stage is still 82 on the last row; 83 is written together with the hand-over, so a
        // walk broken off earlier has not moved the story on.
        EXPECT_EQ(get_int("story_flg"), 82);
        ASSERT_TRUE(until_request(3.0));
        EXPECT_EQ(last_request(), (SceneRequest{"Field10_1", 0, 0.0f}));
        // The party count falls to 1 although "member2" is already 7, and slots 3 and 4 keep the
        // first party's members.
        for (auto [key, value] : {std::pair{"story_flg", 83}, {"key61_1_1", 1}, {"start_pos", 0}, {"member", 1},
                                  {"member1", 6}, {"member2", 7}, {"ktype_auto1", 1}, {"ktype_auto2", 1},
                                  {"encount_cancel", 0}, {"member3", 3}, {"member4", 4}})
            EXPECT_EQ(get_int(key), value) << key;
        // With "encount_cancel" at 1 the backup ends at 1 and the setting itself at 0; with 0 both
        // end at 0.
        EXPECT_EQ(get_int("encount_bkup"), c.encount_cancel) << "the old value kept";
        if (c.plus) {
            EXPECT_EQ(get_int("lv7"), 30) << "new game plus only refills";
            EXPECT_EQ(get_int("now_hp7"), 200);
        } else {
            EXPECT_EQ(get_int("lv7"), 10);
        }
    }
}

}  // namespace
}  // namespace ril::test

namespace ril::test {
namespace {

using TownRevisit = NishiTest;

// The revisit at stage 128, from the crest shrine (entry 5) or from continue (entry 0) at each
// of its steps: the walk to the door, then the talk in the snowed part 1 and the walk out.
TEST_F(TownRevisit, EachStepPlaysFromItsEntryAndFromContinue) {
    // Both entries must lead to the same scene while the key is 1. The first pass leaves the key
    // at 2, so it is set back before each build.
    for (int entry : {5, 0}) {
        SCOPED_TRACE(entry);
        set_int("map61flg2", 1);
        set_int("eventstop", 0);
        auto* p = static_cast<place::ContentPlace*>(build("Map61_1", 128, entry));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->part, 2);
        g.advance_seconds(0.3);
        EXPECT_EQ(p->kaiwa_no, 5);
        next();
        EXPECT_EQ(p->kaiwa_cnt, 1) << "a tap during the walk closes nothing";
        // The failed wait also serves as the clock: 0.3 + 3.8 = 4.1 s is short of the walk's 4.5
        // s, and the further second allowed below takes it past the end.
        EXPECT_FALSE(until_request(3.8)) << "the walk takes 4.5 s";
        // Index 3 is the fourth member. The tolerance of 90 is two squares either way, from 1035
        // to 1215.
        EXPECT_NEAR(p->record().pc_sprite(3)->position().y, 1125, 90) << "the last member follows up to the door";
        ASSERT_TRUE(until_request(1.0));
        EXPECT_EQ(last_request(), (SceneRequest{"Map61_1", 1, 3.0f}));
        EXPECT_EQ(get_int("map61flg2"), 2);
    }
    for (int entry : {1, 0}) {
        SCOPED_TRACE(entry);
        set_int("map61flg2", 2);
        set_int("eventstop", 0);
        auto* p = static_cast<place::ContentPlace*>(build("Map61_1", 128, entry));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->part, 1);
        EXPECT_EQ(p->tmx, "map61_1_snow.tmx");
        // Taps in the pause before the first line count for nothing.
        for (int i = 0; i < 7; ++i) {
            g.advance_seconds(0.25);
            next();
        }
        g.advance_seconds(0.5);
        EXPECT_EQ(p->kaiwa_no, 6);
        EXPECT_EQ(p->kaiwa_cnt, 1);
        // Entry 0 normally starts at y 810, but continuing at this step puts the party on entry
        // 1's square, so both passes stand at 2385.
        EXPECT_EQ(p->pc_y, 2385);
        EXPECT_EQ(get_int("voice_event"), 201);
        ASSERT_TRUE(step_to(p, "lou_called"));
        g.advance_seconds(4.8);
        next();
        next();
        ASSERT_EQ(row_id(p), "walk_out");
        // 4.0 s is still inside the 4.5 s walk, and the next 1.5 s runs past it.
        EXPECT_FALSE(until_request(4.0)) << "the walk out takes 4.5 s";
        ASSERT_TRUE(until_request(1.5));
        EXPECT_EQ(last_request(), (SceneRequest{"Field9", 9, 3.0f}));
        EXPECT_EQ(get_int("map61flg2"), 3);
    }
}

}  // namespace
}  // namespace ril::test

namespace ril::test {
namespace {

using TownFarewell = NishiTest;

// Stage 125: the first party's return opens part 2 dark; after the pause the unseen voice, the
// departure, and the railway line with stage 126.
TEST_F(TownFarewell, TheFirstPartyWakesTakesLeaveAndGoesOnToTheRailwayLine) {
    set_int("member", 4);
    // The voice file is put in place before the build, because the first line is expected to play
    // it from the data folder.
    g.put_data_file("event184_1.mp3");
    auto* p = static_cast<place::ContentPlace*>(build("Map61_1", 125, 0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->part, 2);
    // Entry 0 keeps its own "lastmap" of 152 although part 2 is shown.
    EXPECT_EQ(get_int("lastmap"), 152);
    EXPECT_FALSE(p->record().pc_sprite(0)->visible()) << "the figures play the party";
    for (int i = 0; i < 7; ++i) {
        g.advance_seconds(0.25);
        next();
    }
    g.advance_seconds(0.6);
    EXPECT_EQ(get_int("death_return"), 16);
    // The party is built at 922, 810 and has been moved to the scene's square by the time the
    // first line shows.
    EXPECT_EQ(p->pc_x, 2272);
    EXPECT_EQ(p->pc_y, 1800);
    EXPECT_EQ(p->kaiwa_no, 4);
    EXPECT_EQ(p->kaiwa_cnt, 1) << "taps in the pause count for nothing";
    EXPECT_EQ(get_int("voice_event"), 184);
    EXPECT_TRUE(g.played("play_effect", g.data_folder() + "event184_1.mp3"));
    EXPECT_TRUE(p->nodes.voice_menu->visible()) << "the unseen voice has its replay button";
    EXPECT_FALSE(p->nodes.pc_event->visible()) << "and no portrait";
    // The chains hold the taps; each resumes its line.
    ASSERT_TRUE(step_to(p, "sid_leaves", 400, 0.5));
    // Sid's departure does not advance the stage; 126 comes only with the request for the railway
    // line.
    EXPECT_EQ(get_int("story_flg"), 125);
    g.advance_seconds(4.0);
    next();
    next();
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(last_request(), (SceneRequest{"Map97_1", 3, 3.0f}));
    EXPECT_EQ(get_int("story_flg"), 126);
    EXPECT_EQ(get_int("ktype_auto2"), 1);
}

}  // namespace
}  // namespace ril::test
