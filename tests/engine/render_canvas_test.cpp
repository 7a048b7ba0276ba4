#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/render.hpp"
#include "render/image.hpp"

using engine::Affine;
using engine::Canvas;
using engine::Color4;
using engine::Rect;
using engine::Texture;

namespace {

bool same(Color4 a, Color4 b, int tol = 1) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
           std::abs(a.a - b.a) <= tol;
}

// 2 x 2 picture: red, green on the top row; blue, white below.
Texture quad() {
    return Texture("quad", 2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
}

const Color4 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

}  // namespace

TEST(Canvas, DesignYIsUpAndPicturesKeepTheirOrientation) {
    Canvas c(4, 4);
    c.clear(kBlack);
    c.fill_rect(Affine{}, Rect{0, 0, 4, 1}, kGreen, 1);  // the bottom design row is the last pixel row
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(same(c.pixel(x, 3), kGreen));
    EXPECT_TRUE(same(c.pixel(0, 2), kBlack));

    Texture t = quad();
    c.clear(kBlack);
    c.draw_texture(t, Rect{0, 0, 2, 2}, Affine::translate(1, 1), 1);
    // Local box (0,0)-(2,2) lands on design x 1..3, y 1..3, i.e. pixel rows 1..2.
    EXPECT_TRUE(same(c.pixel(1, 1), kRed));
    EXPECT_TRUE(same(c.pixel(2, 1), kGreen));
    EXPECT_TRUE(same(c.pixel(1, 2), kBlue));
    EXPECT_TRUE(same(c.pixel(2, 2), kWhite));
    EXPECT_TRUE(same(c.pixel(0, 0), kBlack));
    EXPECT_TRUE(same(c.pixel(3, 3), kBlack));
}

TEST(Canvas, SourceRectScaleAndRotation) {
    Texture t = quad();
    Canvas c(4, 4);
    // The top-right texel alone, scaled to the whole canvas.
    c.clear(kBlack);
    c.draw_texture(t, Rect{1, 0, 1, 1}, Affine::scale(4, 4), 1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_TRUE(same(c.pixel(x, y), kGreen)) << x << "," << y;
    // Nearest-neighbour 2x: each texel becomes a 2 x 2 block.
    c.clear(kBlack);
    c.draw_texture(t, Rect{0, 0, 2, 2}, Affine::scale(2, 2), 1);
    EXPECT_TRUE(same(c.pixel(1, 1), kRed));
    EXPECT_TRUE(same(c.pixel(2, 0), kGreen));
    EXPECT_TRUE(same(c.pixel(0, 3), kBlue));
    EXPECT_TRUE(same(c.pixel(3, 2), kWhite));
    // A quarter turn counter-clockwise about the origin, moved back into view.
    c.clear(kBlack);
    Affine rot{0, 1, -1, 0, 2, 0};
    c.draw_texture(t, Rect{0, 0, 2, 2}, rot, 1);
    // x' = 2 - v, y' = u: the red texel (u 0..1, v 1..2) lands on design x 0..1, y 0..1.
    EXPECT_TRUE(same(c.pixel(0, 3), kRed));
    EXPECT_TRUE(same(c.pixel(0, 2), kGreen));
    EXPECT_TRUE(same(c.pixel(1, 3), kBlue));
    EXPECT_TRUE(same(c.pixel(1, 2), kWhite));
    EXPECT_TRUE(same(c.pixel(3, 0), kBlack));
}

TEST(Canvas, BlendingOpacityAndTint) {
    Canvas c(2, 1);
    c.clear(kBlue);
    c.fill_rect(Affine{}, Rect{0, 0, 1, 1}, Color4{255, 0, 0, 128}, 1);
    c.fill_rect(Affine{}, Rect{1, 0, 1, 1}, kRed, 0.25f);
    EXPECT_TRUE(same(c.pixel(0, 0), Color4{128, 0, 127, 255}, 2));
    EXPECT_TRUE(same(c.pixel(1, 0), Color4{64, 0, 191, 255}, 2));

    Texture half("half", 1, 1, {255, 255, 255, 128});
    c.clear(kBlack);
    c.draw_texture(half, Rect{0, 0, 1, 1}, Affine{}, 0.5f, Color4{255, 0, 0, 255});
    EXPECT_TRUE(same(c.pixel(0, 0), Color4{64, 0, 0, 255}, 2));
    EXPECT_TRUE(same(c.pixel(1, 0), kBlack));
    // Nothing is drawn at zero opacity, and a fully transparent canvas takes the source as is.
    c.draw_texture(half, Rect{0, 0, 1, 1}, Affine{}, 0.0f);
    EXPECT_TRUE(same(c.pixel(0, 0), Color4{64, 0, 0, 255}, 2));
    c.clear({0, 0, 0, 0});
    c.draw_texture(half, Rect{0, 0, 1, 1}, Affine{}, 1);
    EXPECT_TRUE(same(c.pixel(0, 0), Color4{255, 255, 255, 128}, 1));
}

TEST(Canvas, ClippingAndOffCanvasDrawing) {
    Canvas c(4, 4);
    c.clear(kBlack);
    c.push_clip(Rect{1, 1, 3, 3});
    c.push_clip(Rect{0, 0, 2, 2});  // intersects to design x 1..2, y 1..2: one pixel
    c.fill_rect(Affine{}, Rect{0, 0, 4, 4}, kGreen, 1);
    c.pop_clip();
    int green = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) green += same(c.pixel(x, y), kGreen);
    EXPECT_EQ(green, 1);
    EXPECT_TRUE(same(c.pixel(1, 2), kGreen));
    c.fill_rect(Affine{}, Rect{0, 0, 4, 4}, kRed, 1);  // back to the outer clip
    EXPECT_TRUE(same(c.pixel(3, 0), kRed));
    EXPECT_TRUE(same(c.pixel(0, 3), kBlack));
    c.pop_clip();

    // Pictures partly or wholly outside the canvas, huge or degenerate transforms: no writes out of bounds.
    Texture t = quad();
    c.draw_texture(t, Rect{0, 0, 2, 2}, Affine::translate(-1, 3), 1);
    EXPECT_TRUE(same(c.pixel(0, 0), kWhite));  // only the bottom-right texel is on the canvas
    EXPECT_TRUE(same(c.pixel(1, 0), kRed));
    c.draw_texture(t, Rect{0, 0, 2, 2}, Affine::translate(-1000, -1000), 1);
    c.draw_texture(t, Rect{-5, -5, 20, 20}, Affine::scale(1e6f, 1e6f), 1);
    c.draw_texture(t, Rect{0, 0, 2, 2}, Affine::scale(0, 1), 1);
    c.draw_texture(t, Rect{0, 0, 2, 2}, Affine{1, 1, 1, 1, 0, 0}, 1);
    c.fill_rect(Affine{0.5f, 0.5f, -0.5f, 0.5f, 1e9f, -1e9f}, Rect{0, 0, 3, 3}, kRed, 1);
}

TEST(Canvas, EdgeToEdgeShapesCoverEachPixelOnce) {
    // Two translucent rectangles meeting at a fractional x: every pixel blended exactly once.
    Canvas c(5, 1);
    c.clear(kBlack);
    Color4 grey{255, 255, 255, 128};
    c.fill_rect(Affine::translate(0.3f, 0), Rect{0, 0, 2.0f, 1}, grey, 1);
    c.fill_rect(Affine::translate(2.3f, 0), Rect{0, 0, 2.0f, 1}, grey, 1);
    for (int x = 0; x < 4; ++x) EXPECT_TRUE(same(c.pixel(x, 0), Color4{128, 128, 128, 255}, 1)) << x;
    EXPECT_TRUE(same(c.pixel(4, 0), kBlack));
}

TEST(Canvas, PngRoundTrip) {
    Canvas c(3, 2);
    c.clear({10, 20, 30, 255});
    c.fill_rect(Affine{}, Rect{0, 1, 1, 1}, Color4{200, 100, 50, 255}, 1);
    auto path = (std::filesystem::temp_directory_path() / "ril_canvas_roundtrip.png").string();
    std::string err;
    ASSERT_TRUE(c.write_png(path, &err)) << err;
    auto img = engine::render::load_image_file(path, &err);
    std::filesystem::remove(path);
    ASSERT_TRUE(img) << err;
    ASSERT_EQ(img->w, 3);
    ASSERT_EQ(img->h, 2);
    EXPECT_EQ(std::vector<std::uint8_t>(c.pixels(), c.pixels() + 3 * 2 * 4), img->rgba);

    EXPECT_FALSE(c.write_png("/nonexistent-dir/x.png", &err));
    EXPECT_NE(err.find("/nonexistent-dir/x.png"), std::string::npos);
    std::uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(engine::render::decode_image(junk, sizeof junk, &err));
}

TEST(Canvas, WideRowsBlendLikeSinglePixels) {
    // Rows wide enough for the vector path, with every kind of alpha, over opaque and translucent canvases.
    const std::uint8_t alphas[] = {0, 255, 128, 64, 200, 1, 254, 128, 77, 255, 255, 255, 255, 0, 0, 0, 0};
    const int n = sizeof alphas;
    std::vector<std::uint8_t> px;
    for (int i = 0; i < n; ++i) {
        px.insert(px.end(), {static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(255 - i * 11),
                             static_cast<std::uint8_t>(i * 5), alphas[i]});
    }
    Texture row("row", n, 1, px);
    for (Color4 bg : {Color4{90, 40, 200, 255}, Color4{90, 40, 200, 100}}) {
        Canvas whole(n, 1), single(n, 1);
        whole.clear(bg);
        single.clear(bg);
        whole.draw_texture(row, Rect{0, 0, static_cast<float>(n), 1}, Affine{}, 1);
        for (int i = 0; i < n; ++i)
            single.draw_texture(row, Rect{static_cast<float>(i), 0, 1, 1}, Affine::translate(static_cast<float>(i), 0), 1);
        for (int i = 0; i < n; ++i) EXPECT_TRUE(same(whole.pixel(i, 0), single.pixel(i, 0), 0)) << i;
        EXPECT_TRUE(same(whole.pixel(1, 0), Color4{37, 244, 5, 255}, 0));
        // A translucent fill across the row against one fill per pixel.
        whole.fill_rect(Affine{}, Rect{0, 0, static_cast<float>(n), 1}, Color4{10, 200, 90, 255}, 0.3f);
        for (int i = 0; i < n; ++i)
            single.fill_rect(Affine::translate(static_cast<float>(i), 0), Rect{0, 0, 1, 1}, Color4{10, 200, 90, 255}, 0.3f);
        for (int i = 0; i < n; ++i) EXPECT_TRUE(same(whole.pixel(i, 0), single.pixel(i, 0), 0)) << "fill " << i;
    }
}
