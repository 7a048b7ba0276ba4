/*
 * Times the drawing calls of engine::Canvas and engine::render_text without a scene or director:
 * whole frames of tiles, one full-frame fill and two kinds of text. The tile cases share one sheet
 * builder and one drawing loop, and differ only in the sheet's alpha and the horizontal offset, so
 * their times can be compared directly. Inputs are built before the timed loops, and results go
 * through DoNotOptimize so that the compiler cannot drop the work.
 */
#include <benchmark/benchmark.h>

#include "engine/render.hpp"

namespace {

engine::Texture tile_sheet(bool opaque) {
    const int w = 45 * 8, h = 45 * 8;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<std::uint8_t>(i * 7);
        px[i + 1] = static_cast<std::uint8_t>(i * 13);
        px[i + 2] = static_cast<std::uint8_t>(i * 3);
        // Coherent alpha as in drawn pictures: clear, solid and soft-edged patches.
        int x = static_cast<int>(i / 4) % w, y = static_cast<int>(i / 4) / w;
        // Patches are 9 pixels wide, so each 45-pixel tile holds 5 by 5 of them and mixes all
        // three alphas. At y = 0, x = 0 is clear, x = 9 solid and x = 18 has alpha 140.
        int patch = (x / 9 + y / 9) % 3;
        px[i + 3] = opaque ? 255 : static_cast<std::uint8_t>(patch == 0 ? 0 : patch == 1 ? 255 : 140);
    }
    return engine::Texture("sheet", w, h, std::move(px));
}

// A full 640 x 1136 frame of 45-point tiles, one blit per tile, as a map layer draws it.
void draw_tiles(benchmark::State& state, bool opaque, float ox) {
    engine::Canvas canvas;
    auto sheet = tile_sheet(opaque);
    for (auto _ : state) {
        canvas.clear({0, 0, 0, 255});
        int k = 0;
        // Row -1 covers the top 17 pixels left free by the vertical offset. The loops make 27 rows
        // of 15 columns, 405 blits a frame.
        for (int y = -1; y < 1136 / 45 + 1; ++y)
            for (int x = 0; x < 640 / 45 + 1; ++x, ++k) {
                // Steps through the sheet's 64 tiles in turn: k = 11 reads column 3, row 1, at
                // (135, 45).
                engine::Rect src{static_cast<float>((k % 8) * 45), static_cast<float>(((k / 8) % 8) * 45), 45, 45};
                canvas.draw_texture(sheet, src,
                                    engine::Affine::translate(x * 45.0f + ox, y * 45.0f + 17), 1);
            }
        benchmark::DoNotOptimize(canvas.pixels());
    }
}

void BM_CanvasFrameOfOpaqueTiles(benchmark::State& s) { draw_tiles(s, true, 0); }
void BM_CanvasFrameOfTranslucentTiles(benchmark::State& s) { draw_tiles(s, false, 0); }
void BM_CanvasFrameOfTilesAtFractionalOffset(benchmark::State& s) { draw_tiles(s, true, 0.4f); }
BENCHMARK(BM_CanvasFrameOfOpaqueTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasFrameOfTranslucentTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasFrameOfTilesAtFractionalOffset)->Unit(benchmark::kMicrosecond);

// The colour cover of a scene fade: a translucent fill over the whole frame.
void BM_CanvasFadeCover(benchmark::State& state) {
    engine::Canvas canvas;
    // Cleared once only, so each fill blends over the result of the one before.
    canvas.clear({90, 120, 30, 255});
    for (auto _ : state) {
        canvas.fill_rect(engine::Affine{}, {0, 0, engine::kDesignWidth, engine::kDesignHeight}, {0, 0, 0, 255}, 0.01f);
        benchmark::DoNotOptimize(canvas.pixels());
    }
}
BENCHMARK(BM_CanvasFadeCover)->Unit(benchmark::kMicrosecond);

// The typewriter re-renders the message line with one more character each frame.
void BM_TextMessageLine(benchmark::State& state) {
    engine::TextStyle st;
    st.size = 26;
    st.color = {0, 0, 0, 255};
    std::string line;
    for (int k = 0; k < 20; ++k) line += "\xE3\x81\x82\xE3\x82\xA2";  // あア
    line += "  \nThe party rests at the inn.";
    engine::render_text(line, st);  // fills the glyph cache
    std::size_t n = 3;
    for (auto _ : state) {
        // Steps of 3 bytes never split a character: the 40 kana take 3 bytes each and the
        // remaining 30 bytes are ASCII. At 150 bytes the prefix starts again from 3.
        n = n + 3 > line.size() ? 3 : n + 3;
        benchmark::DoNotOptimize(engine::render_text(std::string_view(line).substr(0, n), st));
    }
}
BENCHMARK(BM_TextMessageLine)->Unit(benchmark::kMicrosecond);

void BM_TextOutlinedLabel(benchmark::State& state) {
    engine::TextStyle st;
    st.size = 20;
    st.outline = 7;
    for (auto _ : state) benchmark::DoNotOptimize(engine::render_text("Download 3/14", st));
}
BENCHMARK(BM_TextOutlinedLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
