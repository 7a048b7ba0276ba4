// The princess's two errands: the storehouse's minister and his food, the hospital's doctor,
// the wounded Dyze at stage 62, and the two places' treasures.
#include "besieged_castle_fixture.hpp"

namespace ril::test {
namespace {

using Errands = BesiegedCastleTest;

TEST_F(Errands, TheMinisterSpeaksByStageAndHandsOverTheFoodAtFiftyNine) {
    // The row count also says whether he is there: 0 expects an empty slot 1, no talk and no mark.
    // Only the row for 59 changes the stage, to 60 after eight rows.
    struct Case {
        int stage;
        const char* tmx;
        int rows;       // rows of his talk; 0: no minister
        int stage_after;
    } cases[] = {
        {57, "map40_1.tmx", 2, 57}, {58, "map40_1.tmx", 2, 58}, {59, "map40_1.tmx", 8, 60},
        {60, "map40_1.tmx", 1, 60}, {61, "map40_2.tmx", 0, 61},
    };
    for (const Case& c : cases) {
        // Both entries must lead to the same square, picture and view, so the checks below take no
        // account of the entry.
        for (int entry : {0, 3}) {
            SCOPED_TRACE("stage " + std::to_string(c.stage) + " entry " + std::to_string(entry));
            place::ContentPlace* p = build("Map40_1", c.stage, entry);
            EXPECT_EQ(p->tmx, c.tmx);
            EXPECT_EQ(g.music(), "bgm_f3.mp3");
            EXPECT_EQ(get_int("lastmap"), 100);
            EXPECT_EQ(member(p, 1)->position(), at(787, 855));
            EXPECT_EQ(member(p, 1)->picture(), "pc1_9.png");
            EXPECT_EQ(p->position(), (engine::Vec2{-467, -287}));
            // The size is tested first so that slot 1 is read only when it exists; a short list
            // and an empty slot both count as no minister.
            EXPECT_EQ(p->record().hum.size() > 1 && p->record().hum[1] != nullptr, c.rows != 0);
            look(p, 787, 1170, 9);
            g.advance_seconds(0.3);
            EXPECT_EQ(p->kaiwa_no, c.rows ? 5 : 0);
            EXPECT_EQ(p->record().bikuri->visible(), c.rows != 0);
            // At stage 61 there is no talk to open, so the steps from ok() onwards do not apply.
            if (!c.rows) continue;
            EXPECT_EQ(p->kaiwa_max, c.rows);
            ok();
            // The voice scene and the held map are checked for the handover only; after any of the
            // talks eventstop must be 0.
            if (c.stage == 59) {
                EXPECT_EQ(get_int("voice_event"), 91);
                EXPECT_EQ(get_int("eventstop"), 1);
            }
            tap_out(p);
            EXPECT_EQ(get_int("story_flg"), c.stage_after);
            EXPECT_EQ(get_int("eventstop"), 0);
        }
    }
}

TEST_F(Errands, TheStorehouseIsLeftDownwardsBesideItsDoor) {
    place::ContentPlace* p = build("Map40_1", 59, 0);
    walk(p, kDown, 4);
    // The walk must already have led to a scene request before request() and arrival() are read.
    ASSERT_TRUE(until_request(0.5));
    EXPECT_EQ(request(), (SceneRequest{"Field6", 5, 2.0f}));
    EXPECT_EQ(arrival(), at(3127, 2880));
}

TEST_F(Errands, TheDoctorsWelcomeAtFiftyEightMovesTheStoryOnWithoutARebuild) {
    place::ContentPlace* p = build("Map41_1", 58, 0);
    EXPECT_EQ(g.music(), "bgm_f5.mp3");
    EXPECT_EQ(p->tmx, "map41_1.tmx");
    EXPECT_EQ(get_int("lastmap"), 101);
    look(p, 607, 1170, 9);
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 4);
    EXPECT_EQ(p->kaiwa_max, 15);
    ok();
    EXPECT_EQ(get_int("voice_event"), 90);
    EXPECT_EQ(get_int("eventstop"), 1);
    // Stops with the last line still on screen, which separates the two checks: 58 while it shows,
    // 59 after the closing tap.
    ASSERT_TRUE(tap_to_last(p));
    EXPECT_EQ(get_int("story_flg"), 58);
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("story_flg"), 59);
    EXPECT_EQ(get_int("eventstop"), 0);
    // The same build: now one line, from two steps to his side as well.
    look(p, 517, 1215, 13);
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 1);
    EXPECT_EQ(p->kaiwa_max, 1);
}

TEST_F(Errands, TheWoundedDyzesTalkStartsBeforeAnyStep) {
    place::ContentPlace* p = build("Map41_1", 62, 0);
    EXPECT_EQ(g.music(), "bgm_e9.mp3");
    EXPECT_EQ(p->tmx, "map41_2.tmx");
    EXPECT_EQ(p->record().hum[1]->figure()->position(), at(922, 1305));
    // Three members only, side by side 45 apart; when the talk is over they are all back on the
    // leader's square, (922, 1215).
    const engine::Vec2 by_the_bed[] = {at(922, 1215), at(967, 1215), at(1012, 1215)};
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(member(p, s)->position(), by_the_bed[s - 1]) << "slot " << s;
    g.advance_seconds(0.5);
    EXPECT_EQ(get_int("eventstop"), 1);
    EXPECT_EQ(p->position(), (engine::Vec2{-602, -647}));
    // Acts as a direction held down for two seconds. It goes back to 0 before the talk is tapped
    // through, or the leader would walk off once eventstop is released.
    set_int("move", kDown);
    g.advance_seconds(2.0);
    set_int("move", 0);
    EXPECT_EQ(p->pc_y, 1215) << "held while the talk leads in";
    // Nobody took a step or faced anyone: the talk opened by itself within the 2.5 seconds since
    // the build.
    ASSERT_EQ(p->kaiwa_no, 5);
    EXPECT_EQ(get_int("voice_event"), 95);
    ASSERT_TRUE(tap_to_last(p));
    EXPECT_EQ(get_int("story_flg"), 62);
    next();
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(get_int("story_flg"), 63);
    g.advance_seconds(1.0);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(member(p, s)->position(), at(922, 1215)) << "slot " << s;
    EXPECT_EQ(g.music(), "bgm_e9.mp3") << "until the hospital is left";
    // Built again at 63: the doctor by the bed, one line of comfort, no talk of its own.
    p = open_place("Map41_1", 0, 0);
    // As long as the talk at 62 was given to start, so a kaiwa_cnt of 0 here means that it does
    // not come again.
    g.advance_seconds(2.5);
    EXPECT_EQ(p->kaiwa_cnt, 0);
    EXPECT_EQ(g.music(), "bgm_f5.mp3");
}

TEST_F(Errands, TheHospitalStoreroomsTreasures) {
    place::ContentPlace* p = build("Map41_1", 59, 2);
    EXPECT_EQ(p->tmx, "map41_3.tmx");
    // A known sum makes the find readable: 100 becomes 3600, so the chest holds 3500.
    set_int("gold", 100);
    flush();
    look(p, 517, 900, 1);
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 2);
    ok();
    EXPECT_EQ(get_int("gold"), 3600);
    EXPECT_EQ(get_int("item41_1_2"), 1);
    next();
    // The same square and direction as before; with item41_1_2 at 1 it no longer answers.
    look(p, 517, 900, 1);
    g.advance_seconds(0.3);
    EXPECT_EQ(p->kaiwa_no, 0);
}

// Mended: the storeroom's chest without a sprite keeps its item while every bag is full.
TEST_F(Errands, TheSpritelessChestCountsAsTakenOnlyOnceGiven) {
    place::ContentPlace* p = build("Map41_1", 59, 2);
    // All four bags are filled to 15, so there is no one left to take the item.
    for (int pc = 1; pc <= 4; ++pc) bag(pc, 15, 1);
    look(p, 472, 990, 1);
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 5);
    ok();
    // The talk opens either way, but the flag stays 0 after a refusal, and that is what lets the
    // second visit find talk 5 again.
    EXPECT_EQ(get_int("item41_1_5"), 0);
    next();
    // One place is freed, in the third bag, so the item must pass over the two full bags before it
    // and land in slot 15 there.
    bag(3, 14, 1);
    look(p, 472, 990, 1);
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 5);
    ok();
    EXPECT_EQ(get_int("item41_1_5"), 1);
    EXPECT_EQ(get_int("pc3_item15"), 15);
}

}  // namespace
}  // namespace ril::test
