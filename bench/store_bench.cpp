#include <benchmark/benchmark.h>

#include "engine/store.hpp"

static void BM_MemoryStoreSet(benchmark::State& state) {
    auto s = engine::make_memory_store();
    for (auto _ : state) s->set_int("now_hp1", 10);
}
BENCHMARK(BM_MemoryStoreSet);
