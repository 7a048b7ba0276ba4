// The balance curve on a fixed-seed sample of places: the party travels the whole story at the
// set pace on the real turn engine, and at a few places along it (one per stretch of the story)
// its random battles and story fights must meet the curve's targets.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/random.hpp"
#include "engine/store.hpp"
#include "game/battle/rules/EnemyTable.hpp"
#include "game/battle/rules/Formations.hpp"
#include "game/core/Common_data.hpp"
#include "game/core/Keys.hpp"
#include "tools/balance/BalanceSim.hpp"

namespace ril::balance {
namespace {

TEST(BalanceCurve, SampledPlacesMeetTheTargets) {
    Options o;
    o.seed = 7;
    o.random_runs = 40;
    o.fight_runs = 20;
    o.only = {"Map7_1", "Map20_1", "Map59_1", "Map68_1", "Map86_1", "Map103_1", "Map111_1"};
    std::vector<Row> rows = run(o);
    engine::set_store(engine::make_memory_store());
    engine::set_random_source(std::make_unique<engine::SeededRandom>(7));

    ASSERT_EQ(rows.size(), o.only.size()) << table_text(rows);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.place);
        EXPECT_GT(r.group, 0);
        EXPECT_GE(r.win_rate, kRandomWinTarget);
        EXPECT_GE(r.mean_turns, kMinTurns);
        EXPECT_LE(r.mean_turns, kMaxTurns);
        if (r.place == "Map111_1") continue;  // the last fights are out of reach (docs/balance.md)
        for (const FightResult& f : r.fights) EXPECT_GE(f.win_rate, kFightWinTarget) << f.label;
    }
    // The levels along the story only rise within a party's chapter.
    EXPECT_LT(rows[0].levels[0], rows[1].levels[0]);
    EXPECT_LT(rows[1].levels[0], rows[2].levels[0]);
    EXPECT_LT(rows[3].levels[0], rows[4].levels[0]);
    EXPECT_LT(rows[5].levels[0], rows[6].levels[0]);
    EXPECT_EQ(rows[6].fights.size(), 2u);  // both last fights
    if (HasFailure()) ADD_FAILURE() << table_text(rows);
}

// Before the last fights a member wears the pieces that halve the foes' spells over stronger plain
// ones, and a piece found in a chest is worn by one member only.
TEST(BalanceCurve, OutfitWearsSpellHalvingGearAndEachFindOnce) {
    engine::set_store(engine::make_memory_store());
    Common_data::newgame_dataset();
    set_int("story_flg", 128);
    flush();
    // Zuzize (6) wears by Sid's rules, so both could take the one shield found.
    const std::vector<int> party{1, 2, 6};
    Place shrine{"shrine", 256, 0, 128, party, 0, 245, {}, {313}};
    outfit(party, shrine);
    // Loussier: armour 227 (defence 78) halves both kinds of spell; 230 (99) halves none.
    EXPECT_EQ(get_int("pc_yoroi2"), 227);
    EXPECT_NE(get_int("pc_akuse2"), 0);  // an accessory from the shops
    EXPECT_EQ(get_int("pc_tate1"), 313);
    EXPECT_NE(get_int("pc_tate6"), 313);
    EXPECT_NE(get_int("pc_tate6"), 0);
    // Dressed again without the find, Sid keeps it, worn and in his bag.
    outfit({1}, Place{"town", 256, 0, 128, {1}, 0, 245, {}, {}});
    EXPECT_EQ(get_int("pc_tate1"), 313);
    int held = 0;
    for (int k = 1; k <= get_int("pc1_item_cnt"); ++k) held += get_int(keys::pc_item(1, k)) == 313;
    EXPECT_EQ(held, 1);
}

// The last two fights come one after the other as the game chains them: the second is met only
// when the first is won, with the HP, MP and potions that one left, never after a rest.
TEST(BalanceCurve, TheSecondLastFightFollowsTheFirstWithoutARest) {
    const Place* shrine = nullptr;
    for (const Place& p : journey())
        if (std::string(p.name) == "Map111_1") shrine = &p;
    ASSERT_NE(shrine, nullptr);
    ASSERT_EQ(shrine->fights.size(), 2u);
    EXPECT_FALSE(shrine->fights[0].chained);
    EXPECT_TRUE(shrine->fights[1].chained);

    Options o;
    o.seed = 3;
    o.random_runs = 1;
    o.fight_runs = 30;
    o.only = {"Map111_1"};
    std::vector<Row> rows = run(o);
    engine::set_store(engine::make_memory_store());
    engine::set_random_source(std::make_unique<engine::SeededRandom>(7));
    ASSERT_EQ(rows.size(), 1u);
    const FightResult& first = rows[0].fights[0];
    const FightResult& second = rows[0].fights[1];
    EXPECT_EQ(first.met, o.fight_runs);
    EXPECT_GT(second.met, 0);
    EXPECT_LT(second.met, o.fight_runs) << table_text(rows);  // some runs lose the first
}

// Crack's magic wakes at the temple (stage 48): from then his MP is the awakening's, by level, not
// what his level-ups alone would give (about half).
TEST(BalanceCurve, CracksMagicWakesAtTheTemple) {
    Options o;
    o.random_runs = 1;
    o.fight_runs = 1;
    o.only = {"Map111_1"};
    run(o);
    const int level = get_int("lv3"), mp = get_int("max_mp3");
    engine::set_store(engine::make_memory_store());
    engine::set_random_source(std::make_unique<engine::SeededRandom>(7));
    EXPECT_GT(level, 42);
    EXPECT_GT(mp, 5 * level) << "level " << level;
}

// The third chapter's mall is closed for rebuilding until stage 128: its shops' gear is worn only
// from then.
TEST(BalanceCurve, TheMallSellsOnlyOnceItOpens) {
    engine::set_store(engine::make_memory_store());
    Common_data::newgame_dataset();
    for (int stage : {127, 128}) {
        SCOPED_TRACE(stage);
        set_int("story_flg", stage);
        set_int("pc_akuse1", 0);
        flush();
        outfit({1}, Place{"town", 247, 0, stage, {1}, 0, 245, {}, {}});
        EXPECT_EQ(get_int("pc_akuse1") == 518, stage == 128);  // the mall's one accessory
    }
}

// A fight named after its foe meets that foe with the stage, map and keys the journey gives it, not
// whatever line-up the rules fall back on (the last boss's fights count only on the shrine's top
// floor).
TEST(BalanceCurve, EachNamedStoryFightMeetsItsOwnFoe) {
    engine::set_store(engine::make_memory_store());
    for (const Place& p : journey()) {
        for (const Fight& f : p.fights) {
            std::string name = f.label;
            if (std::islower(static_cast<unsigned char>(name[0]))) continue;  // "arena 1", "siege 1"
            name = name.substr(0, name.find(" x"));
            name = name.substr(0, name.find(" ("));
            SCOPED_TRACE(f.label);
            Common_data::newgame_dataset();
            for (auto [k, v] : f.keys) set_int(k, v);
            flush();
            const battle::Lineup l = battle::story_lineup(f.story, f.lastmap);
            const char* foe = battle::enemy_english_name(l.e5);
            ASSERT_NE(foe, nullptr);
            EXPECT_EQ(foe, name);
        }
    }
}

}  // namespace
}  // namespace ril::balance
