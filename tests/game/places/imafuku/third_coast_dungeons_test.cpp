// The third chapter's two coast dungeons, the south tower and the beach cave: floors by entry,
// a battle back to its floor with nothing firing before a real step, no roll while encounters
// are cancelled, the escape, and their chests as one table (items that wait for room, money
// chests that let monsters out, the rare finds with their fanfare).
#include <string>

#include "../komaba/komaba_fixture.hpp"
#include "game/scenes/place/FormRules.hpp"

namespace ril::test {
namespace {

// Checks the dungeons Map100_1 and Map103_1 at one shared stage, mostly through tables whose rows
// are a class, an entry and what must follow. A row is opened by entry, or by a return from battle
// that keeps the battle's square, and is then walked or talked to while scene requests, saved
// flags, gold and music are read. Requests and flags outlive a single row, so loops that depend on
// them clear them before building the next place. The last test asks the talk rules directly and
// builds no place.
constexpr int kStage = 127;

class CoastDungeons : public KomabaTest {
protected:
    place::ContentPlace* dungeon(const char* cls, int entry) { return at_stage(cls, kStage, entry); }
};

TEST_F(CoastDungeons, EntriesChooseTheFloorAndTheArrival) {
    struct Case {
        const char* cls;
        int entry, floor;
        const char* tmx;
        int x, y, dir, lastmap;
        const char* music;
    } cases[] = {
        {"Map100_1", 0, 1, "map70_1.tmx", 967, 855, 9, 232, "bgm_d4.mp3"},
        {"Map100_1", 1, 1, "map70_1.tmx", 1012, 1125, 5, 232, "bgm_d4.mp3"},
        {"Map100_1", 3, 2, "map70_2.tmx", 1102, 1125, 13, 233, "bgm_d4.mp3"},
        {"Map100_1", 6, 3, "map70_3.tmx", 1102, 1260, 1, 234, "bgm_d4.mp3"},
        {"Map100_1", 9, 4, "map70_4.tmx", 607, 990, 13, 235, "bgm_d4.mp3"},
        {"Map100_1", 11, 5, "map70_5.tmx", 967, 1395, 1, 236, "bgm_d4.mp3"},
        {"Map100_1", 12, 6, "map70_6.tmx", 967, 1530, 1, 237, "bgm_d4.mp3"},
        {"Map100_1", 13, 1, "map70_1.tmx", 967, 855, 9, 232, "bgm_d4.mp3"},  // no caller: floor 1's row
        {"Map103_1", 0, 1, "map73_1.tmx", 2047, 765, 9, 240, "bgm_d1.mp3"},
        {"Map103_1", 2, 2, "map73_2.tmx", 1327, 1575, 13, 241, "bgm_d1.mp3"},
        {"Map103_1", 4, 3, "map73_3.tmx", 1597, 1440, 1, 242, "bgm_d1.mp3"},
        {"Map103_1", 5, 3, "map73_3.tmx", 472, 945, 5, 242, "bgm_d1.mp3"},
        {"Map103_1", 6, 4, "map73_4.tmx", 967, 1620, 1, 243, "bgm_d1.mp3"},
        {"Map103_1", 7, 1, "map73_1.tmx", 2047, 765, 9, 240, "bgm_d1.mp3"},
    };
    // Several entries may share a floor and differ in square and facing, as 0 and 1 do on floor 1
    // of Map100_1. The lastmap number follows the floor: 231 + floor in Map100_1, so floor 3 gives
    // 234, and 239 + floor in Map103_1, so floor 3 gives 242.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.entry));
        place::ContentPlace* p = dungeon(c.cls, c.entry);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->part, c.floor);
        EXPECT_EQ(p->tmx, c.tmx);
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        EXPECT_EQ(p->record().pc_sprite(0)->picture(), "pc1_" + std::to_string(c.dir) + ".png");
        EXPECT_EQ(get_int("lastmap"), c.lastmap);
        EXPECT_EQ(g.music(), c.music);
    }
}

TEST_F(CoastDungeons, BattlesReturnToTheirFloorAndTheEscapeToTheMouth) {
    check_battle_return_and_escape("Map100_1", kStage, 6, 3, 1057, 1260, "Field13_2", 2);
    // Requests left by the first dungeon would otherwise still be there when the second one is
    // checked.
    clear_scene_requests();
    check_battle_return_and_escape("Map103_1", kStage, 4, 3, 1552, 1440, "Field13_3", 1);
}

// Back from a battle fought on the stairs, the party stands on them: neither the stairs nor a
// roll fires until it has taken a real step.
TEST_F(CoastDungeons, NothingFiresOnTheBattlePointBeforeARealStep) {
    struct Case { const char* cls; int entry, x, y; } cases[] = {
        {"Map100_1", 6, 832, 1305}, {"Map103_1", 4, 427, 945},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        // Encounters are allowed here on purpose: the silence must come from the party not having
        // stepped, and not from the cancel flag.
        set_int("encount_cancel", 0);
        set_int("start_pos", c.entry);
        back_from_battle(kStage, c.x, c.y, 5);
        // The square comes from the battle and not from the entry. Entry 6 of Map100_1 normally
        // arrives at 1102, 1260, but here the party must stand at 832, 1305.
        place::ContentPlace* p = open_place(c.cls, c.entry, 0);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->part, 3);
        g.advance_seconds(2);
        EXPECT_TRUE(scene_requests().empty());
        EXPECT_EQ(p->pc_x, c.x);
        EXPECT_EQ(p->pc_y, c.y);
        // Cancels encounters again once the row is checked, so the open place cannot roll while
        // the next one is prepared.
        set_int("encount_cancel", 1);
        flush();
    }
}

TEST_F(CoastDungeons, CancelledEncountersRollOnNoFloor) {
    // Each floor's arrival and the pad codes of a free walk to and fro beside it.
    struct Case { const char* cls; int entry, there, back; } cases[] = {
        {"Map100_1", 0, 1, 2},  {"Map100_1", 3, 1, 2},  {"Map100_1", 6, 3, 4},  {"Map100_1", 8, 1, 2},
        {"Map100_1", 10, 1, 2}, {"Map100_1", 12, 3, 4}, {"Map103_1", 0, 1, 2},  {"Map103_1", 2, 1, 2},
        {"Map103_1", 4, 3, 4},  {"Map103_1", 6, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.entry));
        // The walking loop ends as soon as a request exists, so one left from the previous row
        // would stop it before its first step.
        clear_scene_requests();
        set_int("encount_cancel", 1);
        place::ContentPlace* p = dungeon(c.cls, c.entry);
        const int x = p->pc_x, y = p->pc_y;
        int moved = 0;
        for (int i = 0; i < 120 && scene_requests().empty(); ++i) {
            // Even turns walk there and odd turns walk back, which keeps the party beside its
            // arrival and off the stairs.
            walk(p, i % 2 ? c.back : c.there, 1);
            // Adds one for each turn that ends away from the arrival. A free walk ends away on
            // every even turn, 60 of 120, so the limit of 50 allows a few lost steps yet fails
            // when a wall blocks the way.
            moved += p->pc_x != x || p->pc_y != y;
        }
        EXPECT_GT(moved, 50) << "a real walk, every step a roll's chance";
        EXPECT_TRUE(scene_requests().empty());
    }
}

TEST_F(CoastDungeons, ItemChestsGiveOnceAndWaitWhileTheBagsAreFull) {
    // The chest number is also the ending of its flag. Numbers missing here are covered by the
    // next two tests: in Map100_1 chests 4, 7 and 8 are money chests and 10 is the rare find; in
    // Map103_1 they are 1, 4, 8 and 11, with 12 as the rare find. A new chest belongs in just one
    // of the three tables.
    check_chests({
        {"Map100_1", kStage, 0, 607, 990, 1, "item100_1_1", 0, 16},
        {"Map100_1", kStage, 0, 1327, 1620, 2, "item100_1_2", 0, 13},
        {"Map100_1", kStage, 3, 832, 1260, 3, "item100_1_3", 0, 10},
        {"Map100_1", kStage, 6, 1327, 1665, 5, "item100_1_5", 0, 136},
        {"Map100_1", kStage, 6, 607, 945, 6, "item100_1_6", 0, 18},
        {"Map100_1", kStage, 10, 1327, 1665, 9, "item100_1_9", 0, 515},
        {"Map103_1", kStage, 0, 2677, 1800, 2, "item103_1_2", 0, 15},
        {"Map103_1", kStage, 0, 472, 1035, 3, "item103_1_3", 0, 16},
        {"Map103_1", kStage, 2, 607, 2070, 5, "item103_1_5", 0, 226},
        {"Map103_1", kStage, 2, 1822, 1620, 6, "item103_1_6", 0, 13},
        {"Map103_1", kStage, 2, 1867, 1620, 7, "item103_1_7", 0, 1},
        {"Map103_1", kStage, 4, 472, 1530, 9, "item103_1_9", 0, 18},
        {"Map103_1", kStage, 4, 697, 1215, 10, "item103_1_10", 0, 12},
    });
}

TEST_F(CoastDungeons, MoneyChestsPayAndOpenBeforeTheirMonstersAndStayOpen) {
    struct Case {
        const char* cls;
        int entry, chest, x, y;
        ChestBattle fight;
    } cases[] = {
        {"Map100_1", 6, 4, 607, 1665, {158, 0, 0, 0, 0, 0, 1}},
        {"Map100_1", 6, 7, 1327, 945, {153, 0, 0, 0, 0, 0, 1}},
        {"Map100_1", 10, 8, 607, 1665, {88, 88, 88, 6, 5, 7, 3}},
        {"Map103_1", 0, 1, 517, 2295, {158, 0, 0, 0, 0, 0, 1}},
        {"Map103_1", 0, 4, 2632, 855, {158, 0, 0, 0, 0, 0, 1}},
        {"Map103_1", 2, 8, 1192, 1035, {88, 88, 88, 6, 5, 7, 3}},
        {"Map103_1", 4, 11, 787, 900, {153, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        for (bool won : {true, false}) {
            // Turning one side into a std::string makes this compare the text; two const char
            // pointers would compare addresses. Chest 4 of Map100_1 gives item100_1_4.
            const std::string chest_key = std::string(c.cls == std::string("Map100_1") ? "item100_1_" : "item103_1_") +
                                          std::to_string(c.chest);
            SCOPED_TRACE(chest_key + (won ? " won" : " lost"));
            // The round before left this chest open and the gold at 3010, so without these resets
            // the lost round would find nothing to open.
            set_int(chest_key, 0);
            set_int("gold", 10);
            set_int("takara_battle", 0);
            set_int("battle_flg", 0);
            set_int("eventstop", 0);
            flush();
            clear_scene_requests();
            place::ContentPlace* p = dungeon(c.cls, c.entry);
            face_up_to(p, c.x, c.y);
            ASSERT_EQ(p->kaiwa_no, c.chest);
            ok();
            EXPECT_EQ(get_int(chest_key), 1) << "opened at the first line";
            // 10 + 3000 = 3010, paid at the first line and so before any fight can be lost.
            EXPECT_EQ(get_int("gold"), 3010);
            next();
            // The first tap only moves the talk on; the second one asks for the battle.
            EXPECT_TRUE(scene_requests().empty());
            next();
            expect_chest_battle(c.fight, c.entry);
            // Won or lost, the money stays paid and the chest comes back open.
            clear_scene_requests();
            set_int("eventstop", 0);
            set_int("takara_battle", 0);
            if (won) {
                // Larger y is further up, so c.y - 45 is the square below the chest, from which it
                // was opened: a chest at 1665 puts the party at 1620. A win returns through
                // open_place to that square, while a loss is followed by a new visit through the
                // entry.
                back_from_battle(kStage, c.x, c.y - 45);
                p = open_place(c.cls, c.entry, 0);
            } else {
                p = dungeon(c.cls, c.entry);
            }
            EXPECT_TRUE(g.shown(g.find_picture("takara2.png")));
            face_up_to(p, c.x, c.y);
            EXPECT_EQ(p->kaiwa_no, 0);
            EXPECT_EQ(get_int("gold"), 3010);
        }
    }
}

TEST_F(CoastDungeons, RareFindsStopTheMusicHoldTapsSevenSecondsAndBringItBack) {
    struct Case { const char* cls; int entry, chest, x, y; const char* key; int item; const char* music; } cases[] = {
        {"Map100_1", 12, 10, 967, 1305, "item100_1_10", 421, "bgm_d4.mp3"},
        {"Map103_1", 6, 12, 652, 900, "item103_1_12", 314, "bgm_d1.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        bag(1, 2, 1);
        place::ContentPlace* p = dungeon(c.cls, c.entry);
        face_up_to(p, c.x, c.y);
        ASSERT_EQ(p->kaiwa_no, c.chest);
        ok();
        EXPECT_EQ(get_int(c.key), 1);
        EXPECT_EQ(carried(1, c.item), 1);
        EXPECT_TRUE(g.played("play_effect", "se_rare.mp3"));
        EXPECT_EQ(g.music(), "");
        // Five rounds of 1.2 seconds make 6.0, each ending in a tap that must be lost. The 1.5
        // seconds after the loop make 7.5, and with no further tap the talk has to end by itself.
        for (int i = 0; i < 5; ++i) {
            g.advance_seconds(1.2);
            next();
        }
        EXPECT_EQ(p->kaiwa_cnt, 1) << "taps do nothing during the fanfare";
        EXPECT_EQ(g.music(), "");
        g.advance_seconds(1.5);
        EXPECT_EQ(p->kaiwa_cnt, 0) << "the notice closes itself";
        EXPECT_EQ(g.music(), c.music);
        EXPECT_EQ(get_int("animestop"), 0);
        // Both stops must be back at 0, or the party would stay held after the fanfare.
        EXPECT_EQ(get_int("eventstop"), 0);
        EXPECT_TRUE(g.shown(g.find_picture("takara2.png")));
    }
}

// The English typewriter takes "“" as one step in the tower and the town, byte by byte in the
// cave and the passage.
TEST(ThirdCoastTypewriter, TheOpenQuoteRuleByPlace) {
    using place::talk::QuoteRule;
    struct Case { const char* cls; QuoteRule rule; } cases[] = {
        {"Map100_1", QuoteRule::WithOpenQuote}, {"Map101_1", QuoteRule::WithOpenQuote},
        {"Map103_1", QuoteRule::WithoutOpenQuote}, {"Map104_1", QuoteRule::WithoutOpenQuote},
    };
    for (const Case& c : cases) EXPECT_EQ(place::form_talk_rules(c.cls).quotes, c.rule) << c.cls;
}

}  // namespace
}  // namespace ril::test
