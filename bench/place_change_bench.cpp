// A change of place from the first world map into the first town, with real pictures: every
// picture either place shows is a generated PNG of its placeholder size in an asset folder.
// Goal: under 10 ms. "Kept" is the game as it runs (decoded pictures stay within the cache's
// budget); "Decoded" has no budget, so each entry decodes the town's pictures again, as before.
// The menu's first frame in the town decodes its full-screen background: under the same goal.
// The cache's decoded bytes are reported after the change of place and after a run of
// full-screen pictures swapped on one sprite (as the staff roll does).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/director.hpp"
#include "engine/sprite.hpp"
#include "engine/files.hpp"
#include "engine/random.hpp"
#include "engine/render.hpp"
#include "engine/store.hpp"
#include "game/core/Common_data.hpp"
#include "game/core/Keys.hpp"
#include "game/services/MenuLayer.hpp"
#include "harness/places.hpp"

namespace {

namespace fs = std::filesystem;

// Textured pictures (shaded bands and a little noise), so they compress and decode like drawings.
void write_picture(const std::string& path, int w, int h, std::uint32_t seed) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    std::uint32_t r = seed | 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            r ^= r << 13, r ^= r >> 17, r ^= r << 5;
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = static_cast<std::uint8_t>((x * 255) / w + (r & 7));
            p[1] = static_cast<std::uint8_t>((y * 255) / h + ((r >> 3) & 7));
            p[2] = static_cast<std::uint8_t>(((x / 16 + y / 16) & 1) ? 180 : 60);
            p[3] = (x + y) % 97 == 0 ? 0 : 255;
        }
    engine::write_png(path, w, h, px.data());
}

void collect_pictures(const engine::Node* n, std::set<std::string>& names) {
    if (!n) return;
    if (std::string p = n->picture(); !p.empty()) names.insert(p);
    for (const engine::Node* c : n->children()) collect_pictures(c, names);
}

double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

void report_cache(benchmark::State& state) {
    const auto u = engine::TextureCache::instance().usage();
    state.counters["held_MB"] = megabytes(u.held_bytes);
    state.counters["idle_MB"] = megabytes(u.idle_bytes);
}

class TownWithPictures {
public:
    TownWithPictures() {
        dir_ = fs::temp_directory_path() / ("ril-bench-pictures-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        engine::set_store(engine::make_memory_store());
        engine::set_random_source(std::make_unique<engine::SeededRandom>(3));
        ril::Common_data::newgame_dataset();
        ril::set_int("story_flg", 3);
        ril::set_int("encount_cancel", 1);
        // Build once without pictures to learn their names, then write each at its placeholder size.
        engine::clear_asset_paths();
        engine::TextureCache::instance().clear();
        ril::set_int("opning", 5);
        engine::director().reset();
        engine::director().run_scene(ril::test::scene_of<"Field1">(0));
        engine::director().step_frame();
        engine::director().replace_scene(ril::test::scene_of<"Map1">(0));
        engine::director().step_frame();
        std::uint32_t seed = 1;
        // The cache's names, and the pictures its sprites will decode when first shown.
        std::set<std::string> names;
        for (const auto& name : engine::TextureCache::instance().names()) names.insert(name);
        collect_pictures(engine::director().running_scene(), names);
        for (const auto& name : names) {
            if (name.find('#') != std::string::npos || name.find('/') != std::string::npos) continue;
            auto t = engine::TextureCache::instance().get(name);
            if (!t->is_placeholder()) continue;
            write_picture((dir_ / name).string(), t->width(), t->height(), seed++);
            ++pictures_;
            bytes_ += fs::file_size(dir_ / name);
        }
        engine::director().reset();
        engine::TextureCache::instance().clear();
        engine::add_asset_path(dir_.string());
    }
    ~TownWithPictures() {
        engine::director().reset();
        engine::TextureCache::instance().clear();
        engine::TextureCache::instance().set_unused_budget(engine::TextureCache::kDefaultUnusedBudget);
        engine::clear_asset_paths();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    int pictures() const { return pictures_; }
    const fs::path& dir() const { return dir_; }
    double megabytes() const { return static_cast<double>(bytes_) / (1 << 20); }

private:
    fs::path dir_;
    int pictures_ = 0;
    std::uintmax_t bytes_ = 0;
};

void change_of_place(benchmark::State& state, bool kept) {
    TownWithPictures town;
    engine::Director& dir = engine::director();
    auto& cache = engine::TextureCache::instance();
    if (!kept) cache.set_unused_budget(0);
    dir.run_scene(ril::test::scene_of<"Field1">(0));
    dir.step_frame();
    for (auto _ : state) {
        dir.replace_scene(ril::test::scene_of<"Map1">(0));
        dir.step_frame();  // the world map goes, the town takes its first frame
        state.PauseTiming();
        dir.replace_scene(ril::test::scene_of<"Field1">(0));
        dir.step_frame();
        state.ResumeTiming();
    }
    state.counters["pictures"] = town.pictures();
    state.counters["png_MB"] = town.megabytes();
    report_cache(state);
    dir.reset();
}

// Opening the menu in the town: the press and the first frame drawn, which decodes the menu's
// background (dropped from the cache before each opening).
void BM_MenuFirstFrame(benchmark::State& state) {
    TownWithPictures town;
    engine::Director& dir = engine::director();
    auto& cache = engine::TextureCache::instance();
    engine::Canvas canvas;
    for (auto _ : state) {
        state.PauseTiming();
        dir.replace_scene(ril::test::scene_of<"Map1">(0));
        dir.step_frame();
        cache.drop_unused();
        state.ResumeTiming();
        ril::ml.layer->PushMenu(nullptr);
        dir.step_frame();
        dir.draw(canvas);
    }
    const engine::TexturePtr& back = ril::ml.back_img->texture();
    state.counters["back_decoded"] = back && !back->is_placeholder() ? 1 : 0;
    dir.reset();
}

// Full-screen pictures swapped on one sprite, each let go as the next shows: the cache keeps
// those let go within its budget.
void BM_PictureSwap(benchmark::State& state) {
    TownWithPictures town;
    constexpr int kPictures = 40;
    for (int i = 0; i < kPictures; ++i)
        write_picture((town.dir() / ("swap" + std::to_string(i) + ".png")).string(), 640, 1136, 100u + i);
    auto* s = engine::Sprite::create("swap0.png");
    s->retain();
    int next = 1;
    for (auto _ : state) {
        s->set_texture("swap" + std::to_string(next) + ".png");
        next = (next + 1) % kPictures;
    }
    report_cache(state);
    s->release();
}

void BM_ChangeOfPlaceKept(benchmark::State& state) { change_of_place(state, true); }
void BM_ChangeOfPlaceDecoded(benchmark::State& state) { change_of_place(state, false); }
BENCHMARK(BM_ChangeOfPlaceKept)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeOfPlaceDecoded)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureSwap)->Unit(benchmark::kMillisecond);

}  // namespace
