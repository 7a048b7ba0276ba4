// The balance curve on a fixed-seed sample of places: the party travels the whole story at the
// set pace on the real turn engine, and at a few places along it (one per stretch of the story)
// its random battles and story fights must meet the curve's targets.
#include <gtest/gtest.h>

#include "engine/random.hpp"
#include "engine/store.hpp"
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

}  // namespace
}  // namespace ril::balance
