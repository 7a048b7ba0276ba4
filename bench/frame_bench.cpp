// One frame of a busy place: a 100 x 100 tile map in two layers, 20 walking figures and three
// labels, updated and drawn offscreen. Goal: under 2 ms.
// The same place standing still, as a window's loop runs it: drawn every frame, or only when the
// frame changed (a still screen is not drawn again).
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

// The place's scene, running; its layer holds the map, the figures (z 4) and the labels (z 100).
Layer* run_town(bool walking) {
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
        if (walking) {
            s->run_action(repeat_forever(animate("bench_walk")));
            s->run_action(repeat_forever(sequence(move_by(1.0, {45, 0}), move_by(1.0, {-45, 0}))));
        }
        layer->add_child(s, 4);
    }
    const char* texts[3] = {"Rils 12345", "Welcome to the town!", "HP 120/120  MP 30/45"};
    for (int i = 0; i < 3; ++i) {
        auto* l = Label::create(texts[i], "Verdana-Bold", 26);
        l->set_position(320, 1000.0f - i * 60);
        layer->add_child(l, 100);
    }
    dir.run_scene(scene);
    return layer;
}

// Steps and draws the running scene as a window's loop does: every frame, or only a changed one.
void run_frames(benchmark::State& state, bool only_changed) {
    Director& dir = Director::instance();
    Canvas canvas;
    dir.step_frame();
    dir.draw(canvas);  // warm the caches: textures, label renders
    const long calls_before = canvas.draw_calls();
    const std::uint64_t drawn_before = dir.frames_drawn();
    for (auto _ : state) {
        dir.step_frame();
        if (only_changed)
            dir.draw_if_changed(canvas);
        else
            dir.draw(canvas);
        benchmark::DoNotOptimize(canvas.pixels());
    }
    if (state.iterations() > 0) {
        const auto frames = static_cast<double>(state.iterations());
        state.counters["draws_per_frame"] = static_cast<double>(canvas.draw_calls() - calls_before) / frames;
        state.counters["drawn_per_frame"] = static_cast<double>(dir.frames_drawn() - drawn_before) / frames;
    }
    dir.reset();
}

void BM_BusyFrame(benchmark::State& state) {
    run_town(true);
    run_frames(state, false);
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

void BM_StillFrame(benchmark::State& state) {
    Layer* layer = run_town(false);
    // The place's walk tick: every frame it sets what is already there.
    layer->schedule("tick", [layer](float) {
        for (Node* n : layer->children()) {
            n->set_position(n->position());
            if (auto* l = dynamic_cast<Label*>(n)) l->set_text(l->text());
        }
    }, 0);
    run_frames(state, state.range(0) != 0);
}
BENCHMARK(BM_StillFrame)->ArgName("only_changed")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
