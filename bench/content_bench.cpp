// Scene content: start-up to the first frame with all content present (no file is read), a
// place's first build with its content (its compiled file read, as on a first visit), a town
// built with its content already read, reading every built-in file, and parsing a made-up
// 1,000-line conversation file from its text. Goals: start-up to the first frame <= 60 ms; a
// place's first build <= 10 ms (Map2_1 included); all content read in <= 50 ms.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>

#include "engine/director.hpp"
#include "engine/random.hpp"
#include "engine/store.hpp"
#include "game/core/Common_data.hpp"
#include "game/AppDelegate.hpp"
#include "game/core/Keys.hpp"
#include "harness/places.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/core/compiled/Embedded.hpp"

namespace {

void town_state() {
    engine::set_store(engine::make_memory_store());
    engine::set_random_source(std::make_unique<engine::SeededRandom>(3));
    ril::Common_data::newgame_dataset();
    ril::set_int("story_flg", 2);
}

// The host's start-up: the app's launch (every scene registered) and its first frame.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        engine::set_store(engine::make_memory_store());
        engine::director().reset();
        auto app = ril::make_app_delegate();
        app->did_finish_launching();
        engine::director().step_frame();
        benchmark::DoNotOptimize(app);
    }
    engine::director().reset();
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

// A place's first build: its file parsed, its form and tables made, the scene built and drawn
// once. Each round builds a class of its own name with that file, so each is a first.
void BM_FirstBuildWithContent(benchmark::State& state, const char* path) {
    town_state();
    static std::deque<std::string> names;  // class names outlive the registry's tables
    const ril::content::EmbeddedFile* f = ril::content::find_embedded(path);
    engine::Director& dir = engine::director();
    dir.reset();
    for (auto _ : state) {
        names.push_back("FirstBuild" + std::to_string(names.size()));
        ril::content::put_content(names.back(), ril::content::read_content(f->path, f->tree));
        engine::Scene* s = ril::place::ContentPlace::create_named(names.back().c_str(), 0);
        dir.run_scene(s);
        dir.step_frame();
        benchmark::DoNotOptimize(s);
    }
    dir.reset();
}
BENCHMARK_CAPTURE(BM_FirstBuildWithContent, Map1, "game/places/world/Map1.yaml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstBuildWithContent, Map2_1, "game/places/homeland/Map2_1.yaml")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstBuildWithContent, Field5, "game/places/world/Field5.yaml")->Unit(benchmark::kMillisecond);

// A build of the first town (its content parsed once, before the loop, as after the first visit).
void BM_TownBuildWithContent(benchmark::State& state) {
    town_state();
    engine::Director& dir = engine::director();
    dir.reset();
    for (auto _ : state) {
        engine::Scene* s = ril::test::scene_of<"Map1">(0);
        dir.run_scene(s);
        dir.step_frame();
        benchmark::DoNotOptimize(s);
    }
    dir.reset();
}
BENCHMARK(BM_TownBuildWithContent)->Unit(benchmark::kMillisecond);

// Reading the first town's compiled file, as its first build does.
void BM_ParseTownContent(benchmark::State& state) {
    const ril::content::EmbeddedFile* f = ril::content::find_embedded("game/places/world/Map1.yaml");
    for (auto _ : state) benchmark::DoNotOptimize(ril::content::read_content(f->path, f->tree));
}
BENCHMARK(BM_ParseTownContent)->Unit(benchmark::kMillisecond);

// Every built-in content file, as the content check reads them.
void BM_ParseAllContent(benchmark::State& state) {
    for (auto _ : state)
        for (const ril::content::EmbeddedFile& f : ril::content::embedded_files())
            benchmark::DoNotOptimize(ril::content::read_content(f.path, f.tree));
}
BENCHMARK(BM_ParseAllContent)->Unit(benchmark::kMillisecond);

// A file of one 1,000-line conversation from its YAML text, as a test's made-up file is read (speakers, both languages, an effect every tenth line).
void BM_ParseThousandLineTalk(benchmark::State& state) {
    std::string text = "class: Map1\ntalks:\n  long:\n";
    for (int i = 0; i < 1000; ++i) {
        text += "    - {who: sid " + std::to_string(i % 20 + 1) + ", ja: \"これは" + std::to_string(i) +
                "行目の台詞です。  \\n二行目もあります。\", en: \"This is line " + std::to_string(i) +
                ".\\nIt has a second row.\"";
        if (i % 10 == 0) text += ", do: [{set: {voice_event: " + std::to_string(i) + "}}]";
        text += "}\n";
    }
    for (auto _ : state) benchmark::DoNotOptimize(ril::content::parse_content("long.yaml", text));
}
BENCHMARK(BM_ParseThousandLineTalk)->Unit(benchmark::kMillisecond);

}  // namespace
