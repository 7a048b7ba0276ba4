/*
 * Draws plots into an opaque RGBA buffer that starts white, stored row by row from the top left
 * with four bytes a pixel. Lines are built of boxes and boxes of dots, so the bounds test in dot
 * clips them all, while text blends and clips its own pixels. Later drawing covers earlier, so
 * callers draw backgrounds first.
 */
#pragma once
// A plain RGBA picture to draw plots on: dots, boxes, lines and text, written as PNG.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render.hpp"

namespace ril::balance {

struct Image {
    int w, h;
    std::vector<std::uint8_t> px;
    Image(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_ * h_ * 4), 255) {}

    void dot(int x, int y, engine::Color4 c) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        auto* p = &px[static_cast<size_t>((y * w + x) * 4)];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }
    void rect(int x0, int y0, int x1, int y1, engine::Color4 c) {
        for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
            for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) dot(x, y, c);
    }
    // Steps once per pixel along the longer axis; equal end points give n = 0 and a single mark.
    // Each step reaches thick / 2 pixels to either side, so 1 draws one pixel wide and 2 and 3
    // both draw three.
    void line(int x0, int y0, int x1, int y1, engine::Color4 c, int thick = 1) {
        int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int k = 0; k <= n; ++k) {
            int x = n ? x0 + (x1 - x0) * k / n : x0;
            int y = n ? y0 + (y1 - y0) * k / n : y0;
            rect(x - thick / 2, y - thick / 2, x + thick / 2, y + thick / 2, c);
        }
    }
    // Text with its top-left corner at (x, y).
    void text(const std::string& s, int x, int y, float size, engine::Color4 c) {
        engine::TextStyle st;
        st.size = size;
        st.color = c;
        engine::TexturePtr t = engine::render_text(s, st);
        if (!t) return;
        for (int ty = 0; ty < t->height(); ++ty)
            for (int tx = 0; tx < t->width(); ++tx) {
                const std::uint8_t* s4 = t->pixels() + (ty * t->width() + tx) * 4;
                int X = x + tx, Y = y + ty;
                if (s4[3] == 0 || X < 0 || Y < 0 || X >= w || Y >= h) continue;
                auto* d = &px[static_cast<size_t>((Y * w + X) * 4)];
                // Mixes by the glyph's alpha, 255 replacing the pixel outright; the picture's own
                // alpha stays 255.
                for (int k = 0; k < 3; ++k) d[k] = static_cast<std::uint8_t>((s4[k] * s4[3] + d[k] * (255 - s4[3])) / 255);
            }
    }
};

}  // namespace ril::balance
