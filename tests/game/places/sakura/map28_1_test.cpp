// Hinata Fudo Temple: Crowley's visit at stage 47 from the world map's event, the arrival and
// Crack's awakening at stage 48, the fight's returns, the farewell, and the inner room's stairs
// and chests.
#include "engine/random.hpp"
#include "game/battle/engine/BattleEngine.hpp"
#include "game/battle/engine/InstantView.hpp"
#include "game/places/sakura/Map28_1.hpp"
#include "sakura_fixture.hpp"

namespace ril::test {
namespace {

// Drives the temple on the store SakuraTest leaves, by taps and simulated seconds. A scene change
// puts another place live, so a test that crosses one takes its pointer anew from follow, walk_in
// or open instead of keeping the old one.
class Temple : public SakuraTest {
protected:
    // The base runs first because it writes "member3" 5, which the 3 here replaces; in the other
    // order the 5 would win.
    void SetUp() override {
        SakuraTest::SetUp();
        set_int("member3", 3);
        set_int("lv3", 1);
        // This title differs from those expected after an awakening or a lost fight, so those
        // checks can pass only if "job3" was written anew.
        set_string("job3", "Brother of Grand Sorcerer");
        flush();
    }
    // Taps (waiting out each staging) until row `id` / the last line of the open conversation shows.
    ::testing::AssertionResult tap_to(Map28_1* p, const char* id) { return step_to(p, id, 600, 0.1); }
    ::testing::AssertionResult tap_to_last(Map28_1* p) { return step_to_last(p, 600, 0.1); }
    int plays(const std::string& name) const {
        int n = 0;
        // A matching entry adds 1 and any other adds 0. Nothing is cleared here, so earlier plays
        // count too; a caller that wants the plays of one step subtracts a count taken before it.
        for (const engine::AudioEvent& a : g.audio()) n += a.kind == "play_effect" && a.name == name;
        return n;
    }
    // The party walks in at stage 48 (the world map wrote "map28flg2" 0).
    Map28_1* walk_in() {
        // Stage 48 with "map28flg2" 0 opens talk 3, the arrival. The same stage with the flag at 1
        // and entry 4 opens talk 4, the farewell, so both values must be in the store before the
        // place is built.
        set_int("story_flg", 48);
        set_int("map28flg2", 0);
        flush();
        Map28_1* p = open<Map28_1>(0, 0);
        g.advance(20);
        return p;
    }
    // Taps until "kaiwa_cnt" is 0, which means no talk is open. The limit of 50 keeps a stuck talk
    // from looping forever, but reaching it reports nothing, so the checks after the call must
    // notice.
    void tap_out(Map28_1* p) {
        for (int i = 0; i < 50 && p->kaiwa_cnt != 0; ++i) next();
    }
    // True only when all three members are invisible. A false result therefore proves just that at
    // least one of them shows, not that the whole party does.
    bool party_hidden() const {
        for (int s = 0; s < 3; ++s)
            if (m28_1->pc_sprite(s)->visible()) return false;
        return true;
    }
    // Follows the scene request the last step made (its fade) to the scene it opens.
    template <class Cls>
    Cls* follow(double seconds = 3.5) {
        // `seconds` has to outlast the fade of the request: the default 3.5 covers one of 3.0. The
        // 20 further frames let the new place start its talk before it is read. The result may be
        // null, so callers assert it before use.
        g.advance_seconds(seconds);
        g.advance(20);
        return live<Cls>();
    }
};

// One chain of scene changes: the world map asks for entry 1, the stairs for entry 5, the jewel
// for entry 3, and the last talk for the world map again. "map28flg" marks the way as 1, 2 and 3.
TEST_F(Temple, StageFortySevenCrowleysVisitFromTheWorldMapsEvent) {
    set_int("story_flg", 47);
    flush();
    open_place("Field4", 0, 0);
    ASSERT_TRUE([&] {
        // Stops at the frame that makes the request, or after 600 frames without one, which fails
        // the assertion. The 1.5 s given to follow are thus counted from the request itself.
        for (int f = 0; f < 600 && !requested("Map28_1", 1); ++f) g.advance();
        return requested("Map28_1", 1);
    }());
    Map28_1* p = follow<Map28_1>(1.5);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(get_int("map28flg"), 1);
    EXPECT_EQ(p->part, 1);
    EXPECT_EQ(p->tmx, "map28_1.tmx");
    EXPECT_EQ(p->pc_y, 1395);
    EXPECT_EQ(p->kaiwa_no, 1);
    EXPECT_TRUE(p->figure("crowley")->visible());
    EXPECT_TRUE(party_hidden());
    EXPECT_EQ(get_int("lastmap"), 403) << "a continue now opens the world map";
    next();
    EXPECT_EQ(get_int("voice_event"), 76);
    ASSERT_TRUE(tap_to(p, "down_stairs"));
    // Cleared before time runs, so a request found after the 4.5 s comes from the staging on the
    // stairs and not from the way in.
    clear_scene_requests();
    g.advance_seconds(4.5);  // down the hidden stairs
    EXPECT_TRUE(p->figure("stairs")->visible());
    EXPECT_EQ(get_int("map28flg"), 2);
    ASSERT_TRUE(requested("Map28_1", 5));

    // The inner room: the jewel, 7 s at its box whatever is touched.
    p = follow<Map28_1>(2.5);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->part, 2);
    EXPECT_EQ(p->kaiwa_no, 5);
    EXPECT_TRUE(party_hidden());
    EXPECT_TRUE(p->figure("crowley_room")->visible());
    EXPECT_EQ(p->figure("jewel")->picture(), "takara1.png");
    // The inner room leaves 403 in place, as the hall does afterwards, so quitting midway does not
    // change where a continue leads. From stage 48 the arrival expects 50 instead.
    EXPECT_EQ(get_int("lastmap"), 403);
    next();
    ASSERT_EQ(row_id(p), "jewel_found");
    g.advance_seconds(1.6);
    EXPECT_EQ(p->figure("jewel")->picture(), "takara2.png");
    EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
    // With the 1.6 s above, these six rounds bring the wait to at least 7.6 s. Row and flag must
    // still be unchanged then; the 3.0 s that follow, without a tap, bring flag 3 and the next
    // request.
    for (int i = 0; i < 6; ++i) {
        tap();
        g.advance_seconds(1.0);
    }
    EXPECT_EQ(row_id(p), "jewel_found");
    EXPECT_EQ(get_int("map28flg"), 2);
    clear_scene_requests();
    g.advance_seconds(3.0);
    EXPECT_EQ(get_int("map28flg"), 3);
    ASSERT_TRUE(requested("Map28_1", 3));

    // Back in the hall: Ihssane and Solvite, stage 48 and the world map beside the square.
    p = follow<Map28_1>(2.5);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->part, 1);
    EXPECT_EQ(p->pc_y, 1170);
    EXPECT_EQ(p->kaiwa_no, 2);
    EXPECT_EQ(get_int("voice_event"), 77);
    EXPECT_EQ(get_int("lastmap"), 403);
    EXPECT_TRUE(p->figure("stairs")->visible());
    clear_scene_requests();
    // No closing tap follows: stage 48 and the request for the world map are expected as soon as
    // the last line is reached.
    ASSERT_TRUE(tap_to_last(p));
    EXPECT_TRUE(p->figure("ihssane")->visible());
    EXPECT_TRUE(p->figure("solvite")->visible());
    EXPECT_EQ(get_int("story_flg"), 48);
    EXPECT_EQ(scene_requests().back(), (SceneRequest{"Field4", 3, 3.0f}));
}

TEST_F(Temple, StageFortyEightTheArrivalTheFlashesAndTheFightAfterTheAwakening) {
    // Level 43 brings the full list of 17 spells, the count checked at "magic_learned". With the
    // level 1 of SetUp it would be 1.
    set_int("lv3", 43);
    flush();
    Map28_1* p = walk_in();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kaiwa_no, 3);
    EXPECT_EQ(get_int("voice_event"), 78);
    EXPECT_EQ(get_int("lastmap"), 50) << "a continue restarts it here";
    EXPECT_TRUE(party_hidden());
    for (const char* f : {"crowley", "ihssane", "solvite", "sid", "lou", "crack", "stairs"})
        EXPECT_TRUE(p->figure(f)->visible()) << f;
    g.advance_seconds(1.5);  // the party comes in, the view with it
    EXPECT_EQ(p->figure("crack")->position(), (engine::Vec2{877, 990}));
    // The view follows the party as (320 - x, 568 - y): for (877, 990) that is 320 - 877 = -557
    // and 568 - 990 = -422.
    EXPECT_EQ(p->position(), (engine::Vec2{-557, -422}));
    next();
    ASSERT_EQ(row_id(p), "crowley_hurt");
    next();  // Crack: the look of his journey until the fight is won
    EXPECT_EQ(p->rec().pc_event->picture(), "pc3_event2.png");
    EXPECT_EQ(p->rec().pc_face->picture(), "face10_7.png");
    // Counted before the tap, since the tap starts the flashes and a later count would already
    // include some of them.
    int before = plays("efse35.mp3");
    next();
    ASSERT_EQ(row_id(p), "flashes");
    g.advance_seconds(1.5);
    EXPECT_EQ(plays("efse35.mp3") - before, 3) << "three flashes";
    EXPECT_EQ(p->figure("flash")->opacity(), 0);
    EXPECT_TRUE(p->rec().mes_window->visible());
    next();
    g.advance_seconds(3.2);  // Crowley fades away
    EXPECT_EQ(p->figure("crowley")->opacity(), 0);
    ASSERT_TRUE(tap_to(p, "magic_learned"));
    EXPECT_TRUE(p->figure("circle")->visible());
    EXPECT_EQ(get_int("pc3_mahoucnt"), 17);
    EXPECT_EQ(get_string("job3"), "魔道士");
    clear_scene_requests();
    // Fifteen taps half a second apart cover 7.5 s without a request; 0.6 s more bring it. Exactly
    // one request must then stand in the list, so the ignored taps have not queued a second fight.
    for (int i = 0; i < 15; ++i) {
        tap();
        g.advance_seconds(0.5);
    }
    EXPECT_TRUE(scene_requests().empty());
    EXPECT_EQ(row_id(p), "magic_learned");
    EXPECT_NE(p->figure("circle")->picture(), "kaku1.png") << "the circle turns";
    g.advance_seconds(0.6);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Battle", 0, 3.0f}));
    EXPECT_EQ(get_int("event_battle"), 1);
}

// Calls awaken directly, without playing the scene up to it. Each case first rewrites the level,
// the job and the values awaken changes, so that no case leans on the one before.
TEST_F(Temple, TheAwakeningRewritesCracksRecordByLevel) {
    // The order counts, because slot i + 1 is compared with element i. Lower levels get a front
    // part of this list: one spell at level 1, two at level 7, three at level 10.
    const std::vector<int> all = {30, 33, 66, 36, 72, 34, 65, 31, 67, 43, 37, 68, 44, 35, 32, 38, 39};
    struct Case {
        const char* what;
        // `bit` is the value of every random draw during the awakening. A 1 adds one MP per level:
        // 11 instead of 10 at level 1, and 55 + 20 instead of 55 + 10 at level 10 with a changed
        // job.
        int level, changed, plus, bit;
        std::vector<int> spells;
        int mp;
        // An unchanged job receives the new title, while a changed one keeps its own, here
        // "Healer".
        const char* job;
    } cases[] = {
        {"level 1", 1, 0, 0, 0, {30}, 10, "魔道士"},
        {"level 1, a bit", 1, 0, 0, 1, {30}, 11, "魔道士"},
        {"level 43", 43, 0, 0, 0, all, 274, "魔道士"},
        {"level 60", 60, 0, 0, 1, all, 358 + 60, "魔道士"},
        {"job changed", 10, 1, 0, 0, {30, 33, 66}, 55 + 10, "Healer"},
        {"job changed, a bit", 10, 1, 0, 1, {30, 33, 66}, 55 + 20, "Healer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set_int("lv3", c.level);
        set_bool("jobchange3", c.changed != 0);
        set_string("job3", c.changed ? "Healer" : "Brother of Grand Sorcerer");
        set_int("pc3_mahoucnt", 0);
        // Slot 18 lies just past the longest list of 17, so the 99 shows whether the writing runs
        // over its end.
        set_int("pc3_mahou18", 99);
        set_int("now_hp3", 1);
        flush();
        Map28_1* p = walk_in();
        // Installed after walk_in, so that building the place uses up none of the scripted draws;
        // the seeded source returns right after the call.
        engine::set_random_source(std::make_unique<engine::ScriptedRandom>(std::deque<std::uint32_t>(200, c.bit)));
        p->awaken();
        engine::set_random_source(std::make_unique<engine::SeededRandom>(1));
        ASSERT_EQ(get_int("pc3_mahoucnt"), static_cast<int>(c.spells.size()));
        for (std::size_t i = 0; i < c.spells.size(); ++i) EXPECT_EQ(get_int(key("pc3_mahou%zu", i + 1)), c.spells[i]) << i;
        EXPECT_EQ(get_int("pc3_mahou18"), 99) << "slots past the count keep what they held";
        EXPECT_EQ(get_int("max_mp3"), c.mp);
        EXPECT_EQ(get_int("old_mp3"), c.mp);
        EXPECT_EQ(get_int("now_mp3"), c.mp);
        EXPECT_EQ(get_int("now_hp3"), get_int("max_hp3"));
        EXPECT_EQ(get_string("job3"), c.job);
    }
    // The job title in the game's language.
    set_bool("jobchange3", false);
    set_int("english", 1);
    flush();
    walk_in()->awaken();
    EXPECT_EQ(get_string("job3"), "Sorcerer");
    // A new game plus only refills.
    set_int("newgameplus", 1);
    // "lv3" is still 10 from the last case, so a full awakening would leave 3 spells and the title
    // "Sorcerer". The 5, the 77 and the other title can survive only if those writes are skipped.
    set_int("pc3_mahoucnt", 5);
    set_int("max_mp3", 77);
    set_int("now_mp3", 2);
    set_int("now_hp3", 1);
    set_string("job3", "Grand Sorcerer");
    flush();
    walk_in()->awaken();
    EXPECT_EQ(get_int("pc3_mahoucnt"), 5);
    EXPECT_EQ(get_int("max_mp3"), 77);
    EXPECT_EQ(get_int("now_mp3"), 77);
    EXPECT_EQ(get_int("now_hp3"), get_int("max_hp3"));
    EXPECT_EQ(get_string("job3"), "Grand Sorcerer");
}

// The won half starts from the store a victory leaves; the lost half plays the awakening first,
// since the undoing needs something to undo.
TEST_F(Temple, AWonFightLeadsToTheFarewellALostOneUndoesTheAwakening) {
    // Won: the battle reopens the temple at entry 4 with "map28flg2" 1.
    set_int("story_flg", 48);
    set_int("map28flg2", 1);
    flush();
    Map28_1* p = open<Map28_1>(4, 4);
    g.advance(20);
    EXPECT_EQ(p->tmx, "map28_2.tmx");
    EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{877, 1125}));
    EXPECT_EQ(p->rec().pc_sprite1->picture(), "pc1_9.png");
    EXPECT_FALSE(party_hidden());
    EXPECT_EQ(p->kaiwa_no, 4);
    EXPECT_EQ(get_int("lastmap"), 50) << "a continue restarts it here";
    EXPECT_EQ(m28_1->pc_sprite(2)->picture(), "pc3_9.png");
    next();
    EXPECT_EQ(get_int("voice_event"), 79);
    EXPECT_EQ(p->rec().pc_event->picture(), "pc3_event.png") << "Crack's own look after the fight";
    EXPECT_EQ(p->rec().pc_face->picture(), "face3_9.png");
    clear_scene_requests();
    ASSERT_TRUE(tap_to_last(p));
    EXPECT_EQ(get_int("story_flg"), 49);
    ASSERT_EQ(scene_requests().size(), 1u);
    EXPECT_EQ(scene_requests()[0], (SceneRequest{"Map28_1", 4, 3.0f}));
    p = follow<Map28_1>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kaiwa_no, 0) << "no trigger at stage 49";
    EXPECT_EQ(p->pc_y, 1125);
    EXPECT_EQ(g.music(), "bgm_f6.mp3");

    // Lost: the battle takes back what the awakening wrote; the next walk-in replays it all.
    set_int("map28flg2", 0);
    set_int("lv3", 7);
    // Zero MP beforehand makes both directions visible: the awakening must raise it above 0, and
    // the defeat must bring it back to 0.
    set_int("max_mp3", 0);
    set_int("old_mp3", 0);
    flush();
    p = walk_in();
    ASSERT_TRUE(tap_to(p, "magic_learned"));
    ASSERT_EQ(get_int("pc3_mahoucnt"), 2);
    ASSERT_GT(get_int("max_mp3"), 0);
    // Outlasts the hold on "magic_learned", which ends about 8 s in, so the scene has already
    // asked for the fight when the engine below is set up.
    g.advance_seconds(8.5);
    battle::InstantView view;
    // View and engine point at each other: the view has to exist first, and its back pointer is
    // set before init runs. As locals they are destroyed in reverse, the engine before the view it
    // refers to.
    battle::BattleEngine e{&view};
    view.engine = &e;
    e.init();
    clear_scene_requests();
    e.Death_Retuen();
    EXPECT_EQ(get_int("story_flg"), 48);
    EXPECT_EQ(get_int("pc3_mahoucnt"), 0);
    EXPECT_EQ(get_int("max_mp3"), 0);
    EXPECT_EQ(get_int("old_mp3"), 0);
    // The Japanese title, not the English one SetUp stored: the defeat writes a title of its own
    // and does not restore the earlier text.
    EXPECT_EQ(get_string("job3"), "大魔道士の弟");
    set_int("eventstop", 0);
    set_int("animestop", 0);
    flush();
    p = walk_in();
    EXPECT_EQ(p->kaiwa_no, 3);
    EXPECT_EQ(p->kaiwa_cnt, 1);
}

TEST_F(Temple, TheInnerRoomsStairsAndChests) {
    // At 48 the stairs are only a tile.
    set_int("story_flg", 48);
    set_int("map28flg2", 1);
    set_int("eventstop", 0);
    flush();
    Map28_1* p = open<Map28_1>(1, 1);
    g.advance(20);
    // Talk and stop flag are cleared by hand so that the step below is free to happen; otherwise
    // the missing request could be due to a held party. The same step at stage 49 does make the
    // request.
    p->kaiwa_no = 0;
    set_int("eventstop", 0);
    clear_scene_requests();
    walk(p, 1, 1);
    g.advance_seconds(0.5);
    EXPECT_FALSE(requested("Map28_1", 5));

    set_int("story_flg", 49);
    flush();
    p = open<Map28_1>(1, 1);
    g.advance(20);
    EXPECT_EQ(p->pc_y, 1395);
    EXPECT_EQ(p->rec().pc_sprite1->picture(), "pc1_1.png");
    clear_scene_requests();
    walk(p, 1, 1);
    ASSERT_TRUE(requested("Map28_1", 5));
    p = follow<Map28_1>(2.5);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->part, 2);
    EXPECT_EQ(p->tmx, "map28_3.tmx");
    EXPECT_EQ(p->pc_x, 562);
    EXPECT_EQ(p->pc_y, 855);
    EXPECT_FALSE(party_hidden());

    // Chest 1: the Holy Stone, stage 50 with its key, 7 s of ignored taps, then it closes.
    put(p, 697, 900, 9);
    ASSERT_EQ(p->kaiwa_no, 6);
    ok();
    EXPECT_EQ(get_int("story_flg"), 50);
    EXPECT_EQ(get_int("item28_1_1"), 1);
    EXPECT_EQ(p->figure("chest1")->picture(), "takara2.png");
    // The talk is still open after six rounds of a tap and a second. The 1.5 s that follow pass 7
    // s, and it closes without another tap.
    for (int i = 0; i < 6; ++i) {
        tap();
        g.advance_seconds(1.0);
    }
    EXPECT_NE(p->kaiwa_cnt, 0) << "still held";
    g.advance_seconds(1.5);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("eventstop"), 0);
    EXPECT_EQ(g.music(), "bgm_f6.mp3");
    put(p, 697, 900, 9);
    EXPECT_EQ(p->kaiwa_no, 0) << "an open chest is nothing to talk to";

    // Chest 2: the crest of Rapido.
    put(p, 427, 810, 9);
    ASSERT_EQ(p->kaiwa_no, 7);
    ok();
    g.advance_seconds(7.5);
    EXPECT_EQ(get_int("hmj2"), 1);
    EXPECT_EQ(get_int("item28_1_2"), 1);
    EXPECT_EQ(p->kaiwa_cnt, 0);

    // Chest 3: item 13 into a bag.
    set_int("pc1_item_cnt", 0);
    flush();
    put(p, 697, 810, 9);
    ASSERT_EQ(p->kaiwa_no, 8);
    ok();
    tap_out(p);
    EXPECT_EQ(get_int("item28_1_3"), 1);
    EXPECT_EQ(get_int("pc1_item1"), 13);

    // Back up: the hall at the top of the stairs, facing down.
    put(p, 562, 855, 9);
    clear_scene_requests();
    walk(p, 1, 1);
    ASSERT_TRUE(requested("Map28_1", 1));
}

TEST_F(Temple, AnUnlistedEntryBuildsTheHallsDoor) {
    // A damaged save's entry is built as entry 0: the hall's door, its view.
    set_int("story_flg", 49);
    flush();
    Map28_1* p = open<Map28_1>(9, 9);
    EXPECT_EQ(p->part, 1);
    EXPECT_EQ(p->rec().pc_sprite1->position(), (engine::Vec2{877, 810}));
    // The same rule as in the arrival, now at y 810: 568 - 810 = -242. The view is thus built for
    // the door and not for the unknown entry.
    EXPECT_EQ(p->position(), (engine::Vec2{-557, -242}));
    EXPECT_EQ(get_int("lastmap"), 50);
}

}  // namespace
}  // namespace ril::test
