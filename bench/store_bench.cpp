// The save under a game-like write pattern: a state of 3,000 keys, then 2,500 sets with a flush
// after every 10. The SQLite store against a baseline that rewrites its whole file at each flush.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/store.hpp"
#include "store/cached_store.hpp"

namespace {

// Baseline: the whole store serialised and written out again at every flush (bench only).
class RewriteStore final : public engine::CachedStore {
public:
    explicit RewriteStore(std::string path) : path_(std::move(path)) {}

protected:
    bool commit(std::string*) override {
        std::string text;
        for (const auto& e : entries()) {
            text += e.key;
            text += '\t';
            text += engine::value_type_name(e.type);
            text += '\t';
            text += e.value;
            text += '\n';
        }
        std::string tmp = path_ + ".tmp";
        std::FILE* f = std::fopen(tmp.c_str(), "wb");
        if (!f) return false;
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        return std::rename(tmp.c_str(), path_.c_str()) == 0;
    }

private:
    std::string path_;
};

struct BenchDir {
    BenchDir() {
        path = std::filesystem::temp_directory_path().string() + "/ril-bench-XXXXXX";
        if (!::mkdtemp(path.data())) path = ".";
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

constexpr int kStateKeys = 3000;
constexpr int kSets = 2500;
constexpr int kSetsPerFlush = 10;

void populate(engine::Store& s) {
    char key[32];
    for (int i = 0; i < kStateKeys; ++i) {
        std::snprintf(key, sizeof key, "pc%d_item%d", i % 4 + 1, i);
        s.set_int(key, i);
    }
    s.flush();
}

void run_sequence(engine::Store& s) {
    char key[32];
    for (int i = 0; i < kSets; ++i) {
        std::snprintf(key, sizeof key, "pc%d_item%d", i % 4 + 1, (i * 7) % kStateKeys);
        s.set_int(key, i);
        if ((i + 1) % kSetsPerFlush == 0) s.flush();
    }
}

std::unique_ptr<engine::Store> make_store(int kind, const std::string& dir, int round) {
    std::string path = dir + "/save" + std::to_string(round);
    if (kind == 0) return engine::open_sqlite_store(path + ".db");
    return std::make_unique<RewriteStore>(path + ".txt");
}

double time_sequence(int kind, const std::string& dir, int round) {
    auto s = make_store(kind, dir, round);
    populate(*s);
    auto t0 = std::chrono::steady_clock::now();
    run_sequence(*s);
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

void BM_StoreSequence(benchmark::State& state, int kind) {
    BenchDir dir;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto s = make_store(kind, dir.path, round++);
        populate(*s);
        state.ResumeTiming();
        run_sequence(*s);
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_StoreSequence, sqlite, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StoreSequence, rewrite_baseline, 1)->Unit(benchmark::kMillisecond);

// Both stores in one run, side by side: the counters give each one's time and the ratio.
void BM_StoreSequenceRatio(benchmark::State& state) {
    BenchDir dir;
    double sqlite_ms = 0, baseline_ms = 0;
    int round = 0, n = 0;
    for (auto _ : state) {
        sqlite_ms += time_sequence(0, dir.path, round++);
        baseline_ms += time_sequence(1, dir.path, round++);
        ++n;
    }
    state.counters["sqlite_ms"] = sqlite_ms / n;
    state.counters["baseline_ms"] = baseline_ms / n;
    state.counters["ratio"] = sqlite_ms > 0 ? baseline_ms / sqlite_ms : 0;
}
BENCHMARK(BM_StoreSequenceRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

// Bytes this process has handed to write calls so far (the save's log is nearly all of them).
long long bytes_written() {
    std::FILE* f = std::fopen("/proc/self/io", "r");
    if (!f) return 0;
    char line[128];
    long long n = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "wchar: %lld", &n) == 1) break;
    std::fclose(f);
    return n;
}

// One action as the game makes it: ten sets, each followed by its flush, half of them of the value
// the key already holds; alone (a commit a flush) or in a batch (one commit). The counter gives
// the bytes one action writes to the save.
void BM_StoreAction(benchmark::State& state, bool batched) {
    BenchDir dir;
    auto s = engine::open_sqlite_store(dir.path + "/save.db");
    populate(*s);
    char key[32];
    int round = 0;
    const long long before = bytes_written();
    for (auto _ : state) {
        ++round;
        std::optional<engine::StoreBatch> batch;
        if (batched) batch.emplace(*s);
        for (int k = 0; k < 10; ++k) {
            std::snprintf(key, sizeof key, "pc%d_item%d", k % 4 + 1, k);
            s->set_int(key, k % 2 ? k : round);
            s->flush();
        }
    }
    state.counters["bytes_per_action"] =
        static_cast<double>(bytes_written() - before) / static_cast<double>(std::max<long>(1, round));
}
BENCHMARK_CAPTURE(BM_StoreAction, flush_by_flush, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StoreAction, one_batch, true)->Unit(benchmark::kMicrosecond);

void BM_MemoryStoreSet(benchmark::State& state) {
    auto s = engine::make_memory_store();
    for (auto _ : state) s->set_int("now_hp1", 10);
}
BENCHMARK(BM_MemoryStoreSet);

}  // namespace
