// One frame of a busy town: the first town built from a new game's state (its people walking, the
// pad, the money display, the menu button), updated and drawn offscreen. Goal: under 2 ms.
#include <benchmark/benchmark.h>

#include "engine/director.hpp"
#include "engine/random.hpp"
#include "engine/render.hpp"
#include "engine/store.hpp"
#include "game/core/Common_data.hpp"
#include "game/core/Keys.hpp"
#include "harness/places.hpp"

namespace {

void BM_TownFrame(benchmark::State& state) {
    engine::set_store(engine::make_memory_store());
    engine::set_random_source(std::make_unique<engine::SeededRandom>(3));
    ril::Common_data::newgame_dataset();
    ril::set_int("story_flg", 3);
    ril::set_int("encount_cancel", 1);
    engine::Director& dir = engine::director();
    dir.reset();
    dir.run_scene(ril::test::scene_of<"Map1">(0));
    engine::Canvas canvas;
    for (int i = 0; i < 120; ++i) dir.step_frame();  // settle: lead-ins and fades done
    for (auto _ : state) {
        dir.step_frame();
        dir.draw(canvas);
        benchmark::DoNotOptimize(canvas.pixels());
    }
    dir.reset();
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMillisecond);

}  // namespace
