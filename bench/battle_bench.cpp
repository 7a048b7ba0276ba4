// One battle turn with all seven actors (four members, three enemies), without animation waits:
// the timed steps of the screen complete at once.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/random.hpp"
#include "engine/store.hpp"
#include "game/battle/engine/BattleEngine.hpp"
#include "game/battle/engine/InstantView.hpp"
#include "game/core/Common_data.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/content/BattleReturns.hpp"

namespace {

using namespace ril;
using namespace ril::battle;

void BM_BattleTurn(benchmark::State& state) {
    engine::set_store(engine::make_memory_store());
    engine::set_random_source(std::make_unique<engine::SeededRandom>(3));
    Common_data::newgame_dataset();
    for (int s = 1; s <= 4; ++s) set_int(key("member%d", s), s);
    set_int("member", 4);
    set_int("takara_battle", 1);
    set_int("eno5", 1), set_int("eno6", 1), set_int("eno7", 1);
    set_int("egr1", 6), set_int("egr2", 5), set_int("egr3", 7);
    set_int("enemy_cnt", 3);
    flush();
    for (auto _ : state) {
        state.PauseTiming();
        InstantView view;
        auto e = std::make_unique<BattleEngine>(&view);
        view.engine = e.get();
        e->init();
        for (int s = 1; s <= 7; ++s) {
            e->b.now_hp[static_cast<size_t>(s)] = e->b.max_hp[static_cast<size_t>(s)] = 9999;
            e->b.e_hp[static_cast<size_t>(s)] = e->b.e_max_hp[static_cast<size_t>(s)] = 9999;
        }
        e->touch_began();
        state.ResumeTiming();
        e->PushMenu(3);
        view.settle();
        while (e->b.phase != 0) {
            e->touch_began();
            view.settle();
        }
        benchmark::DoNotOptimize(e->b.turn_cnt);
    }
}
BENCHMARK(BM_BattleTurn)->Unit(benchmark::kMicrosecond);

// The story returns read from every content file's section, as the first story fight's return
// reads them.
void BM_StoryReturnRowsRead(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ril::content::read_built_in_battle_returns());
}
BENCHMARK(BM_StoryReturnRowsRead)->Unit(benchmark::kMillisecond);

// One return's choice among the rows (read before the loop).
void BM_StoryReturnChosen(benchmark::State& state) {
    engine::set_store(engine::make_memory_store());
    set_int("lastmap", 218);
    ril::content::built_in_battle_returns();
    for (auto _ : state) benchmark::DoNotOptimize(ril::content::battle_return_for(123));
}
BENCHMARK(BM_StoryReturnChosen)->Unit(benchmark::kMicrosecond);

}  // namespace
