// The new-game state write (about 2,500 keys and five flushes) on the SQLite store the game
// saves to, fresh and as a new game plus. Goal: under 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/store.hpp"
#include "game/core/Common_data.hpp"
#include "game/core/Keys.hpp"

namespace {

std::string bench_store_path() {
    auto dir = std::filesystem::temp_directory_path() / ("ril_newgame_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / "store.db").string();
}

void run(benchmark::State& state, bool plus) {
    const std::string path = bench_store_path();
    std::filesystem::remove(path);
    std::string why;
    auto s = engine::open_sqlite_store(path, &why);
    if (!s) {
        state.SkipWithError(why.c_str());
        return;
    }
    engine::set_store(std::move(s));
    ril::Common_data::newgame_dataset();  // a played store to start from
    ril::set_int("newgameplus", plus ? 1 : 0);
    ril::flush();
    for (auto _ : state) ril::Common_data::newgame_dataset();
    engine::set_store(engine::make_memory_store());
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

void BM_NewGameSqlite(benchmark::State& state) { run(state, false); }
void BM_NewGamePlusSqlite(benchmark::State& state) { run(state, true); }

void BM_NewGameMemory(benchmark::State& state) {
    engine::set_store(engine::make_memory_store());
    for (auto _ : state) ril::Common_data::newgame_dataset();
}

}  // namespace

BENCHMARK(BM_NewGameSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewGamePlusSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewGameMemory)->Unit(benchmark::kMillisecond);
