// One frame of a busy place: a 100 x 100 tile map in two layers, 20 walking figures and three
// labels, updated and drawn offscreen. Goal: under 2 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/engine.hpp"

using namespace engine;

namespace {

TileMapData busy_map() {
    TileMapData d;
    d.width = d.height = 100;
    d.tile_width = d.tile_height = 45;
    TileSet ts;
    ts.first_gid = 1;
    ts.name = "town";
    ts.image = "bench_tiles.png";
    ts.tile_width = ts.tile_height = 45;
    ts.columns = 8;
    ts.tile_count = 64;
    ts.image_width = ts.image_height = 45 * 8;
    d.tilesets.push_back(ts);
    TileLayerData ground{"ground", 100, 100, true, 1.0f, {}};
    TileLayerData deco{"deco", 100, 100, true, 1.0f, {}};
    TileLayerData meta{"meta", 100, 100, false, 1.0f, {}};
    for (int i = 0; i < 100 * 100; ++i) {
        ground.gids.push_back(1 + i % 64);
        deco.gids.push_back(i % 7 == 0 ? 1 + (i * 13) % 64 : 0);
        meta.gids.push_back(i % 5 == 0 ? 2 : 0);
    }
    d.layers = {ground, deco, meta};
    return d;
}

void BM_BusyFrame(benchmark::State& state) {
    Director& dir = Director::instance();
    dir.reset();
    TextureCache::instance().clear();
    AnimationCache::instance().add("bench_walk",
                                   Animation::from_pictures({"pc1_1.png", "pc1_2.png", "pc1_3.png", "pc1_4.png"}, 0.1f));
    auto* scene = Scene::create();
    auto* layer = Layer::create();
    scene->add_child(layer);
    auto* map = TileMap::create(busy_map());
    map->set_position(-1500, -1800);  // somewhere in the middle of the town
    layer->add_child(map, 0);
    for (int i = 0; i < 20; ++i) {
        auto* s = Sprite::create("pc1_1.png");
        s->set_position(40.0f + (i % 5) * 120.0f, 200.0f + (i / 5) * 200.0f);
        s->run_action(repeat_forever(animate("bench_walk")));
        s->run_action(repeat_forever(sequence(move_by(1.0, {45, 0}), move_by(1.0, {-45, 0}))));
        layer->add_child(s, 4);
    }
    const char* texts[3] = {"Rils 12345", "Welcome to the town!", "HP 120/120  MP 30/45"};
    for (int i = 0; i < 3; ++i) {
        auto* l = Label::create(texts[i], "Verdana-Bold", 26);
        l->set_position(320, 1000.0f - i * 60);
        layer->add_child(l, 100);
    }
    dir.run_scene(scene);
    Canvas canvas;
    dir.step_frame();
    dir.draw(canvas);  // warm the caches: textures, label renders
    long calls_before = canvas.draw_calls();
    for (auto _ : state) {
        dir.step_frame();
        dir.draw(canvas);
        benchmark::DoNotOptimize(canvas.pixels());
    }
    if (state.iterations() > 0)
        state.counters["draws_per_frame"] =
            static_cast<double>(canvas.draw_calls() - calls_before) / static_cast<double>(state.iterations());
    dir.reset();
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
