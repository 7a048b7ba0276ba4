// Place pattern speed: building a world map on a 100 x 100 tile map (goal under 10 ms) and one
// walk tick (goal under 0.1 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/director.hpp"
#include "engine/files.hpp"
#include "engine/random.hpp"
#include "engine/store.hpp"
#include "engine/tilemap_data.hpp"
#include "game/core/Keys.hpp"
#include "harness/places.hpp"
#include "game/scenes/place/PlaceCore.hpp"

namespace {

using namespace ril;
using namespace ril::place;

// A view without a screen, so that the benchmarks using it time the core's own work. It remembers
// the party's positions because the core can ask for them back.
struct NullView : PlaceView {
    Point pos[4];
    Point party_position(int s) const override { return pos[s]; }
    void party_place(int s, Point p) override { pos[s] = p; }
    // The duration is ignored and the figure is at its target at once, so the next tick finds the
    // step finished.
    void party_move(int s, Point p, float) override { pos[s] = p; }
    void party_picture(int, const std::string& n) override { benchmark::DoNotOptimize(n.data()); }
    void party_z(int, int) override {}
    void party_visible(int, bool) override {}
    // Calls back before returning, since no frame runs here that could end a camera move later.
    // Whatever the core does on arrival is thus part of the timed call.
    void camera_move(ViewPoint, float, std::function<void()> arrived) override { arrived(); }
    void show(Overlay, bool) override {}
    void people_pause(bool) override {}
    void stop_walk_timer() override {}
    void restart_timers(bool) override {}
    void play_se(const std::string&) override {}
    void hide_map_layer(const std::string&) override {}
    void play_bgm(const std::string&) override {}
    void open_scene(const std::string&, int, float) override {}
    void open_battle(float) override {}
    bool warp(SpellGate) override { return false; }
    void refresh_ruby() override {}
};

engine::TileMapData big_map() {
    engine::TileMapData m;
    m.width = m.height = 100;
    m.tile_width = m.tile_height = 45;
    for (const char* name : {"ground", "meta", "encount", "topography"}) {
        engine::TileLayerData l;
        l.name = name;
        l.width = l.height = 100;
        l.visible = true;
        l.opacity = 1;
        // Each layer gets 10,000 gids. Ground is tile 1 throughout and the other three hold 0,
        // which means no tile, so this map has no walls, unlike the one write_big_tmx makes.
        l.gids.assign(100 * 100, std::string(name) == "ground" ? 1u : 0u);
        m.layers.push_back(std::move(l));
    }
    return m;
}

// A new memory store drops the keys an earlier benchmark left, and the fixed seed gives each run
// the same random numbers, so timings can be compared.
void setup_store() {
    engine::set_store(engine::make_memory_store());
    engine::set_random_source(std::make_unique<engine::SeededRandom>(1));
    set_int("member", 4);
    for (int i = 1; i <= 4; ++i) set_int(key("member%d", i), i);
    set_float("amove", 0.115f);
}

// The map is made once outside the loop, but grid_of runs inside the callback, so turning the map
// into a grid counts towards the build's time. The callback ignores the name it is given and
// answers with this same map.
void BM_WorldMapBuild100x100(benchmark::State& state) {
    setup_store();
    const engine::TileMapData map = big_map();
    NullView view;
    for (auto _ : state) {
        PlaceCore core(ril::test::def_of<"Field5">());
        core.attach(&view);
        core.build([&](const std::string&) { return std::optional<PlaceGrid>(grid_of(map)); });
        benchmark::DoNotOptimize(core.pc_x);
    }
}
BENCHMARK(BM_WorldMapBuild100x100)->Unit(benchmark::kMillisecond);

// The core is built once, before the loop, so the rounds share its state and each tick starts
// where the last one ended.
void BM_WalkTick(benchmark::State& state) {
    setup_store();
    set_int("start_pos", 0);
    const engine::TileMapData map = big_map();
    NullView view;
    PlaceCore core(ril::test::def_of<"Field5">());
    core.attach(&view);
    core.build([&](const std::string&) { return std::optional<PlaceGrid>(grid_of(map)); });
    set_int("encount_cancel", 1);  // walk back and forth without leaving for a battle
    int n = 0;
    for (auto _ : state) {
        // Turns round every four ticks: n 0 to 3 gives 4, n 4 to 7 gives 3, n 8 to 11 gives 4
        // again. The walker stays near its start, however many rounds are run.
        set_int("move", (n++ / 4) % 2 ? 3 : 4);
        core.moveupdate();
    }
}
BENCHMARK(BM_WalkTick)->Unit(benchmark::kMicrosecond);

// A 100 x 100 CSV map with walls round the edge, written once into a scratch asset folder.
std::string write_big_tmx() {
    auto dir = std::filesystem::temp_directory_path() / "ril-place-bench";
    std::filesystem::create_directories(dir);
    // Opening truncates the file, so a second call writes the same map afresh.
    std::ofstream f(dir / "field5_1.tmx");
    f << "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" width=\"100\" height=\"100\" "
         "tilewidth=\"45\" tileheight=\"45\">\n <tileset firstgid=\"1\" name=\"t\" tilewidth=\"45\" "
         "tileheight=\"45\"><image source=\"tiles.png\" width=\"450\" height=\"45\"/></tileset>\n";
    for (const char* name : {"ground", "meta", "encount", "topography"}) {
        f << " <layer name=\"" << name << "\" width=\"100\" height=\"100\"><data encoding=\"csv\">\n";
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                bool edge = x == 0 || y == 0 || x == 99 || y == 99;
                // The meta layer has 1 on the border and 0 inside: x 0, y 57 gets 1, and x 57, y
                // 57 gets 0. The other layers are 2 throughout.
                int gid = std::string(name) == "meta" ? (edge ? 1 : 0) : 2;
                // Commas run on across row ends, and the last of the 10,000 values gets a line
                // break instead, so the list doesn't end in an empty value.
                f << gid << (x == 99 && y == 99 ? "\n" : ",");
            }
        f << "</data></layer>\n";
    }
    f << "</map>\n";
    // The stream is closed, and its last bytes written, as the function returns, so the map is
    // complete before a caller loads it.
    return dir.string();
}

// The whole factory on the engine: tile map file, nodes, overlays; the previous build is
// released by the frame that follows.
void BM_WorldMapSceneBuild100x100(benchmark::State& state) {
    setup_store();
    // With the other folders gone, the scratch map can't be hidden by another file of the same
    // name.
    engine::clear_asset_paths();
    engine::add_asset_path(write_big_tmx());
    for (auto _ : state) {
        engine::director().run_scene(ril::test::scene_of<"Field5">(0));
        engine::director().step_frame();
        // Guards the measurement: a scene that came up without this map would be timed as a much
        // cheaper build. SkipWithError doesn't leave the loop by itself, hence the break.
        if (!place::ContentPlace::live_record() || place::ContentPlace::live_record()->tile_map->map_size().width != 100) {
            state.SkipWithError("the 100 x 100 map was not loaded");
            break;
        }
    }
    // The director and the asset paths are shared by the whole process, so both are put back
    // before the next benchmark.
    engine::director().reset();
    engine::clear_asset_paths();
}
BENCHMARK(BM_WorldMapSceneBuild100x100)->Unit(benchmark::kMillisecond);

// One walk tick on the built scene, with the frame that runs its moves.
void BM_SceneWalkTick(benchmark::State& state) {
    setup_store();
    engine::clear_asset_paths();
    engine::add_asset_path(write_big_tmx());
    engine::director().run_scene(ril::test::scene_of<"Field5">(0));
    set_int("encount_cancel", 1);
    auto* layer = static_cast<place::ContentPlace*>(place::ContentPlace::live_record()->field_layer);
    // Takes the scene's own walk timer off, or step_frame would add ticks to the one called by
    // hand. The cast matters because the timer is looked up by its target, and the PlaceCore part
    // of the layer may have another address than the layer itself.
    layer->unschedule(static_cast<PlaceCore*>(layer), &PlaceCore::moveupdate);
    int n = 0;
    for (auto _ : state) {
        set_int("move", (n++ / 4) % 2 ? 3 : 4);
        layer->moveupdate();
        // 0.2 s is longer than the 0.115 that setup_store writes as amove, so a move of that
        // length ends within its own round and doesn't pile up on the next.
        engine::director().step_frame(0.2);
    }
    engine::director().reset();
    engine::clear_asset_paths();
}
BENCHMARK(BM_SceneWalkTick)->Unit(benchmark::kMicrosecond);

}  // namespace
