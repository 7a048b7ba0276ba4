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
    o.only = {"Map7_1", "Map20_1", "Map59_1", "Map68_1", "Map86_1", "Map103_1"};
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
        for (const FightResult& f : r.fights) EXPECT_GE(f.win_rate, kFightWinTarget) << f.label;
    }
    // The levels along the story only rise within a party's chapter.
    EXPECT_LT(rows[0].levels[0], rows[1].levels[0]);
    EXPECT_LT(rows[1].levels[0], rows[2].levels[0]);
    EXPECT_LT(rows[3].levels[0], rows[4].levels[0]);
    if (HasFailure()) ADD_FAILURE() << table_text(rows);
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
