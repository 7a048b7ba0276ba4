// Kaya Shrine: the way in and its arrival talk, the music by story step and floor, the illusion
// floor's talk, the chests (monsters, rare finds, full bags), the healing spots, the floor that
// rolls no battle, and a continue after the last fight won that opens its end again.
#include <string>

#include "../nishi/nishi_fixture.hpp"
#include "engine/audio.hpp"
#include "game/battle/rules/Formations.hpp"

namespace ril::test {
namespace {

// Fixture for one dungeon at story step 128. The party() figures after the member list are full
// HP, current HP, full MP and current MP, as the healing test shows: it passes 500, 20, 100, 5 and
// expects 500 and 100 afterwards. Tests that need another state overwrite the keys before they
// build.
class FinalDungeon : public NishiTest {
protected:
    void SetUp() override {
        NishiTest::SetUp();
        party({1, 2, 3, 4}, 500, 500, 100, 100);
        set_int("story_flg", 128);
        // Step 2 means the arrival talk has been seen, so shrine(0) leaves the party free. Tests
        // about that talk set the key back to 1.
        set_int("map111flg", 2);
        flush();
    }
    // The build reads the story keys, so set them first. A test that calls this again has to take
    // the new pointer, as the loops below do.
    place::PlaceLayer* shrine(int entry) {
        return build("Map111_1", 128, entry);
    }
};

TEST_F(FinalDungeon, TheDoorOpensTheFirstFloorWhereTheArrivalTalkPlaysUntilItsLastLine) {
    // Step 1 leaves the arrival talk still to come. The loop below depends on it staying 1 until
    // the talk is closed.
    set_int("map111flg", 1);
    place::PlaceLayer* f = build("Field8", 128, 0);
    stand(f, 1237, 2700);
    walk(f, 1, 1);
    ASSERT_TRUE(until_request(1.5));
    EXPECT_EQ(last_request(), (SceneRequest{"Map111_1", 0, 2.0f}));

    // Twice: an app closed in the middle of the talk plays it again from its start.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // Both keys are left over from the previous pass: the build sets the first to 1, and a
        // talk dropped halfway has not released the second. Clearing them makes the checks below
        // speak for this build.
        set_int("ruura_check35", 0);
        set_int("eventstop", 0);
        place::PlaceLayer* p = shrine(0);
        EXPECT_EQ(p->pc_x, 967);
        EXPECT_EQ(p->pc_y, 765);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc1_9.png") << "facing up";
        EXPECT_EQ(get_int("ruura_check35"), 1);
        EXPECT_EQ(get_int("lastmap"), 256);
        g.advance_seconds(1.5);
        EXPECT_EQ(p->kaiwa_cnt, 0) << "the screen is held 2 s first";
        g.advance_seconds(0.7);
        ASSERT_EQ(p->kaiwa_no, 22);
        ASSERT_EQ(p->kaiwa_cnt, 1);
        EXPECT_EQ(get_int("voice_event"), 204);
        if (attempt == 0) {
            ASSERT_TRUE(tap_to(p, "last_job"));
            EXPECT_EQ(get_int("map111flg"), 1);
            continue;
        }
        // Reaching the last line is not enough: the step is still 1 here, and the tap that closes
        // the talk moves it to 2.
        ASSERT_TRUE(tap_to_last(p));
        EXPECT_EQ(get_int("map111flg"), 1);
        next();
        EXPECT_EQ(get_int("map111flg"), 2);
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("eventstop"), 0);
    }
    // Seen once, the floor is free to walk.
    place::PlaceLayer* p = shrine(0);
    // Longer than the 2 s hold, so a talk that was going to start would be up by now.
    g.advance_seconds(2.5);
    EXPECT_EQ(p->kaiwa_cnt, 0);
}

TEST_F(FinalDungeon, TheEscapeSpellComesOutBesideTheDoor) {
    shrine(24);
    // The key works as a request: the place picks it up while running, asks for the field and puts
    // the key back to 0.
    set_int("riremito", 1);
    flush();
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(last_request(), (SceneRequest{"Field8", 6, 3.0f}));
    EXPECT_EQ(get_int("riremito"), 0);
}

TEST_F(FinalDungeon, MusicFollowsTheStoryStepAndTheFloor) {
    // The entry alone does not decide the track. Entry 38 has bgm_e13 at step 1 but bgm_d1 at
    // steps 2 and 3, while at step 3 moving from entry 38 to 39 changes bgm_d1 to bgm_e6.
    struct Case { int flg, entry; const char* music; } cases[] = {
        {0, 30, "bgm_e13.mp3"}, {1, 12, "bgm_e13.mp3"}, {1, 38, "bgm_e13.mp3"},
        {2, 0, "bgm_d1.mp3"},   {2, 28, "bgm_d1.mp3"},  {2, 38, "bgm_d1.mp3"},
        {2, 30, ""},            {2, 33, ""},            {3, 37, ""},             {4, 36, ""},
        {3, 39, "bgm_e6.mp3"},  {3, 38, "bgm_d1.mp3"},  {4, 40, "bgm_e7.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.flg) + " at entry " + std::to_string(c.entry));
        // Without this, a build that starts no track would still report the one left by the case
        // before.
        engine::stop_music();
        set_int("map111flg", c.flg);
        set_int("map111flg2", 1);
        shrine(c.entry);
        EXPECT_EQ(g.music(), c.music);
    }
}

TEST_F(FinalDungeon, TheIllusionFloorSpeaksOnceToThoseComingFromFloorTen) {
    // The first row meets all three conditions; each later row breaks one of them: the entry, the
    // talk already heard, the story step.
    struct Case { int flg, flg2, entry; bool talks; } cases[] = {
        {2, 0, 31, true}, {2, 0, 30, false}, {2, 1, 31, false}, {1, 0, 31, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.flg) + "/" + std::to_string(c.flg2) + " at " + std::to_string(c.entry));
        set_int("eventstop", 0);
        set_int("map111flg", c.flg);
        set_int("map111flg2", c.flg2);
        place::PlaceLayer* p = shrine(c.entry);
        g.advance_seconds(0.5);
        // One check serves both outcomes: talk 26 has to be open exactly when the row says so.
        EXPECT_EQ(p->kaiwa_no == 26, c.talks);
        if (!c.talks) continue;
        EXPECT_EQ(get_int("voice_event"), 205);
        ASSERT_TRUE(tap_to_last(p));
        // Unlike the arrival talk, this one writes its key as soon as the last line is up, before
        // the closing tap.
        EXPECT_EQ(get_int("map111flg2"), 1);
        next();
        EXPECT_EQ(p->kaiwa_cnt, 0);
        EXPECT_EQ(get_int("eventstop"), 0);
        // A second build with the same step and entry: the key written above is now what keeps the
        // talk away.
        p = shrine(c.entry);
        g.advance_seconds(0.5);
        EXPECT_EQ(p->kaiwa_no, 0) << "once";
    }
}

TEST_F(FinalDungeon, PlainChestsOpenOnce) {
    // After the key come the money and then the item. A row fills one of the two and leaves the
    // other 0, so the chest with 2500 gives money and the one with 12 gives an item.
    check_chests({{"Map111_1", 128, 2, 1192, 2520, 1, "item111_1_1", 0, 12},
                  {"Map111_1", 128, 4, 787, 2115, 3, "item111_1_3", 2500, 0},
                  {"Map111_1", 128, 14, 3037, 2160, 6, "item111_1_6", 0, 16},
                  {"Map111_1", 128, 14, 562, 900, 9, "item111_1_9", 3150, 0},
                  {"Map111_1", 128, 20, 697, 1620, 11, "item111_1_11", 2950, 0},
                  {"Map111_1", 128, 32, 1687, 1845, 21, "item111_1_21", 0, 10}});
}

TEST_F(FinalDungeon, MonsterChestsPayThenFightAndStayOpenedWhateverTheFightGives) {
    struct Row { int entry, x, y, talk; const char* key; ChestBattle battle; } rows[] = {
        {14, 2317, 2655, 5, "item111_1_5", {158, 158, 158, 6, 5, 7, 3}},
        {20, 1147, 1620, 13, "item111_1_13", {158, 158, 158, 6, 5, 7, 3}},
        {20, 1372, 855, 16, "item111_1_16", {130, 91, 91, 6, 7, 0, 3}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        // The previous row ended by asking for a battle. That request has to go, or it could pass
        // for this row's.
        clear_scene_requests();
        set_int("gold", 100);
        set_int("eventstop", 0);
        place::PlaceLayer* p = shrine(r.entry);
        face_up_to(p, r.x, r.y);
        ASSERT_EQ(p->kaiwa_no, r.talk);
        ok();
        // 100 + 5000: the money is paid on the first line, before the fight is asked for.
        EXPECT_EQ(get_int("gold"), 5100);
        EXPECT_EQ(get_int(r.key), 1) << "opened on its first line";
        next();
        next();
        expect_chest_battle(r.battle, r.entry);
        // The rebuild plays the return from the fight, whose result is not set at all. The chest's
        // key was written before the battle, so facing the chest again opens no talk.
        set_int("eventstop", 0);
        p = shrine(r.entry);
        face_up_to(p, r.x, r.y);
        EXPECT_EQ(p->kaiwa_no, 0);
    }
}

TEST_F(FinalDungeon, RareFindsHoldTouchesSevenSecondsThenTheMusicComesBackButNotOnTheDeepestFind) {
    struct Row { int entry, x, y, talk; const char* key; const char* music; } rows[] = {
        {14, 1597, 2655, 4, "item111_1_4", "bgm_d1.mp3"},   {14, 1282, 900, 10, "item111_1_10", "bgm_d1.mp3"},
        {20, 472, 855, 14, "item111_1_14", "bgm_d1.mp3"},   {26, 1417, 1710, 17, "item111_1_17", "bgm_d1.mp3"},
        {26, 2092, 1215, 18, "item111_1_18", "bgm_d1.mp3"}, {26, 517, 1035, 19, "item111_1_19", "bgm_d1.mp3"},
        {30, 3622, 3600, 20, "item111_1_20", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        // Two per bag leaves room for the find; the full-bag test below uses 15.
        fill_bags({1, 2, 3, 4}, 2);
        // Forgets the sounds of the row before, so the fanfare found below belongs to this chest.
        g.clear_audio();
        place::PlaceLayer* p = shrine(r.entry);
        face_up_to(p, r.x, r.y);
        ASSERT_EQ(p->kaiwa_no, r.talk);
        ok();
        EXPECT_EQ(get_int(r.key), 1);
        EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
        // Five rounds of 1.2 s make 6 s of ignored taps. The further 1.5 s brings it to 7.5 s,
        // past the seven-second hold, and the talk then closes without another tap.
        for (int i = 0; i < 5; ++i) {
            g.advance_seconds(1.2);
            next();
            ASSERT_EQ(p->kaiwa_no, r.talk) << "touches wait out the fanfare";
        }
        g.advance_seconds(1.5);
        EXPECT_EQ(p->kaiwa_no, 0);
        EXPECT_EQ(g.music(), r.music);
        EXPECT_EQ(get_int("animestop"), 0);
    }
    EXPECT_EQ(get_int("hmj4"), 1) << "the crest of the ninth floor";
}

TEST_F(FinalDungeon, ARareFindInFullBagsPlaysNoFanfareAndStaysInTheChest) {
    fill_bags({1, 2, 3, 4}, 15);
    g.clear_audio();
    place::PlaceLayer* p = shrine(14);
    face_up_to(p, 1597, 2655);
    ASSERT_EQ(p->kaiwa_no, 4);
    ok();
    EXPECT_FALSE(g.played("play_effect", "se_rare.mp3"));
    tap_out(p);
    // The key stays 0, so the find can still be fetched once there is room.
    EXPECT_EQ(get_int("item111_1_4"), 0);
    EXPECT_EQ(g.music(), "bgm_d1.mp3");
}

TEST_F(FinalDungeon, TheHealingSpotsRefillOnlyTheLivingForNothing) {
    for (int entry : {0, 30}) {
        SCOPED_TRACE(entry);
        // Everyone starts at 20 of 500 HP and 5 of 100 MP, then the second member is set to 0 HP.
        // A refill that ignored the dead would show up in now_hp2.
        party({1, 2, 3, 4}, 500, 20, 100, 5);
        set_int("now_hp2", 0);
        set_int("gold", 40);
        flush();
        place::PlaceLayer* p = shrine(entry);
        // The two healing spots are on different floors but open the same talk, 27.
        const int x = entry == 0 ? 967 : 922, y = entry == 0 ? 1845 : 3465;
        face_up_to(p, x, y);
        ASSERT_EQ(p->kaiwa_no, 27);
        ok();
        tap_out(p);
        EXPECT_EQ(get_int("now_hp1"), 500);
        EXPECT_EQ(get_int("now_mp4"), 100);
        EXPECT_EQ(get_int("now_hp2"), 0) << "the dead stay dead";
        EXPECT_EQ(get_int("gold"), 40);
    }
}

TEST_F(FinalDungeon, TheLastFloorRollsNoBattleWhereTheFloorAboveDoes) {
    struct Case { int entry, x, y; bool rolls; } cases[] = {{37, 1372, 855, true}, {38, 1102, 1125, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        clear_scene_requests();
        set_int("encount_cancel", 0);
        place::PlaceLayer* p = shrine(c.entry);
        // The loop ends at the first battle asked for. Entry 38 has to get through all 300 steps
        // without one, while entry 37 needs one within that number.
        for (int i = 0; i < 300 && scene_requests().empty(); ++i) {
            // Goes back to the same square before each step, so the party does not wander across
            // the floor or off it.
            stand(p, c.x, c.y, 9);
            walk(p, 1, 1);
        }
        EXPECT_EQ(!scene_requests().empty(), c.rolls);
        // A battle rolled while walking records the floor's entry here. The story fight in a later
        // test leaves this key alone.
        if (c.rolls) { EXPECT_EQ(get_int("start_pos"), c.entry); }
    }
}

TEST_F(FinalDungeon, AContinueAfterTheLastFightWonOpensItsEndAgain) {
    // The saved step outranks the entry: at step 4, entry 0 opens map 270 at (1102, 2520) instead
    // of the first floor, map 256. Steps 3 and 2 get the ordinary start.
    struct Case { int flg, floor_x, floor_y; } cases[] = {{4, 1102, 2520}, {3, 967, 765}, {2, 967, 765}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flg);
        set_int("map111flg", c.flg);
        set_int("start_pos", 0);
        place::PlaceLayer* p = shrine(0);
        EXPECT_EQ(p->pc_x, c.floor_x);
        EXPECT_EQ(p->pc_y, c.floor_y);
        EXPECT_EQ(get_int("lastmap"), c.flg == 4 ? 270 : 256);
    }
}

TEST_F(FinalDungeon, TheLastFloorsFoeSpeaksOnceThePartyComesUpToItAndFightsWithoutALineUp) {
    // Twice: a lost first fight leaves the step as it was, and the talk starts again from line 1.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        clear_scene_requests();
        set_int("eventstop", 0);
        set_int("start_pos", 38);
        // The first pass writes these keys, so they are cleared to make the second pass prove that
        // it writes them too.
        for (const char* k : {"event_battle", "battle_flg", "bposx", "bposy", "bmove"}) set_int(k, 0);
        flush();
        place::PlaceLayer* p = shrine(38);
        // The cast is to a reference, so a place of another type throws here instead of giving a
        // null pointer.
        ASSERT_NE(dynamic_cast<place::talk::TalkPlace&>(*p).figure("foe"), nullptr);
        // A step is 45 points. The first one ends at y 2205, where nothing happens; the second
        // reaches 2250, the row that starts the talk.
        stand(p, 1102, 2160, 9);
        walk(p, 1, 1);
        g.advance_seconds(0.2);
        EXPECT_EQ(p->kaiwa_no, 0) << "short of the row";
        walk(p, 1, 1);
        g.advance_seconds(0.2);
        ASSERT_EQ(p->kaiwa_no, 23);
        EXPECT_EQ(p->kaiwa_cnt, 1);
        EXPECT_EQ(get_int("voice_event"), 206);
        // Line 1 waits for the party's walk in; touches meanwhile count for nothing.
        EXPECT_EQ(get_int("animestop"), 1);
        next();
        EXPECT_EQ(p->kaiwa_cnt, 1);
        g.advance_seconds(1.6);
        EXPECT_EQ(get_int("animestop"), 0);
        // The talk itself walks the party on from y 2250 to 2475, which is five squares.
        EXPECT_EQ(p->pc_y, 2475);
        // Two later beats hold touches the same way.
        for (const char* beat : {"wait_please", "flash"}) {
            SCOPED_TRACE(beat);
            ASSERT_TRUE(tap_to(p, beat));
            EXPECT_EQ(get_int("animestop"), 1);
            next();
            // The tap made during the hold must not have moved the talk off this row.
            EXPECT_EQ(row_id(p), beat);
            wait_out_action(3);
            EXPECT_EQ(get_int("animestop"), 0);
        }
        EXPECT_EQ(g.music(), "bgm_e6.mp3");
        ASSERT_TRUE(tap_to_last(p));
        // A marker value that nothing else here uses: if it is still 77 after the closing tap, the
        // fight did not write the key.
        set_int("start_pos", 77);
        next();
        EXPECT_EQ(get_int("event_battle"), 1);
        EXPECT_EQ(get_int("battle_flg"), 1);
        EXPECT_EQ(get_int("bposx"), 1102);
        // One square beyond where the party stands, and the same spot where a continue at step 4
        // opens.
        EXPECT_EQ(get_int("bposy"), 2520);
        EXPECT_EQ(get_int("bmove"), 9);
        EXPECT_EQ(get_int("start_pos"), 77) << "the fight's return is the story's, not the floor's";
        EXPECT_EQ(get_int("lastmap"), 270);
        ASSERT_TRUE(until_request(3.5));
        EXPECT_EQ(last_request(), (SceneRequest{"Battle", 0, 3.0f}));
        // The opponent is looked up by story step and map number, which is why lastmap has to be
        // 270 before the battle opens.
        EXPECT_EQ(battle::story_lineup(128, 270), (battle::Lineup{224, 0, 0}));
        EXPECT_EQ(get_int("map111flg"), 2);
    }
}

TEST_F(FinalDungeon, TheFoesLineFiftyFourPlaysItsVoiceWithoutAPortrait) {
    for (int line = 52; line <= 55; ++line) g.put_data_file("event206_" + std::to_string(line) + ".mp3");
    place::PlaceLayer* p = shrine(38);
    stand(p, 1102, 2205, 9);
    walk(p, 1, 1);
    // Lets the party's walk in finish, since taps made before that are ignored.
    g.advance_seconds(2);
    struct Case { int line; bool voiced; } cases[] = {{52, false}, {53, false}, {54, true}, {55, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        tap_to(p, c.line);
        ASSERT_EQ(p->kaiwa_cnt, c.line);
        EXPECT_EQ(g.shown(p->record().voice_menu), c.voiced);
    }
}

}  // namespace
}  // namespace ril::test
