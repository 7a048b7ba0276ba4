// Software rasteriser: nearest-neighbour texture blits and rectangle fills with straight-alpha
// blending. A pixel is covered when its centre lies inside the shape, so tiles placed edge to edge
// neither overlap nor leave seams.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render.hpp"

namespace engine {

namespace {

// Divides by 255 with rounding, using shifts: 127 gives 0, 128 gives 1 and 32640 (255 * 128) gives
// 128. blend also passes negative differences, which >> shifts arithmetically.
inline int div255(int x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// Source colour (already tinted) with coverage alpha sa over the destination pixel.
inline void blend(std::uint8_t* d, int sr, int sg, int sb, int sa) {
    if (sa <= 0) return;
    if (sa >= 255) {
        d[0] = static_cast<std::uint8_t>(sr);
        d[1] = static_cast<std::uint8_t>(sg);
        d[2] = static_cast<std::uint8_t>(sb);
        d[3] = 255;
        return;
    }
    int da = d[3];
    // Over an opaque pixel the result stays opaque, so each channel moves towards the source by
    // sa/255: from 200 to 100 with sa 51 the step is -5100 / 255 = -20, giving 180.
    if (da == 255) {
        d[0] = static_cast<std::uint8_t>(d[0] + div255((sr - d[0]) * sa));
        d[1] = static_cast<std::uint8_t>(d[1] + div255((sg - d[1]) * sa));
        d[2] = static_cast<std::uint8_t>(d[2] + div255((sb - d[2]) * sa));
        return;
    }
    // Translucent destination: weight its colour by what shows through.
    int dw = div255(da * (255 - sa));
    // With da 128 and sa 128, dw is 64 and oa 192, so the new colour is two parts source to one
    // part old. Dividing by oa keeps the stored colour straight, not premultiplied.
    int oa = sa + dw;
    if (oa == 0) return;
    d[0] = static_cast<std::uint8_t>((sr * sa + d[0] * dw) / oa);
    d[1] = static_cast<std::uint8_t>((sg * sa + d[1] * dw) / oa);
    d[2] = static_cast<std::uint8_t>((sb * sa + d[2] * dw) / oa);
    d[3] = static_cast<std::uint8_t>(oa);
}

// Packed blend of a picture row (no opacity, no tint) over the canvas; the common case of
// pictures with transparent parts over an opaque frame.
inline void blend_px(const std::uint8_t* src, std::uint8_t* dst) {
    std::uint32_t a = src[3];
    if (a == 255) {
        std::memcpy(dst, src, 4);
    } else if (a != 0) {
        blend(dst, src[0], src[1], src[2], static_cast<int>(a));
    }
}

// Blends n pixels, in fours where SSE2 is built in. src and dst advance together with i, so the
// last loop carries on where the vector loop stopped, or does the whole row without SSE2.
inline void blend_row(const std::uint8_t* src, std::uint8_t* dst, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alpha_mask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i c128 = _mm_set1_epi16(128), c255 = _mm_set1_epi16(255);
    for (; i + 4 <= n; i += 4, src += 16, dst += 16) {
        // Unaligned loads, since a clipped row can start at any pixel.
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
        __m128i sa = _mm_and_si128(s, alpha_mask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, alpha_mask)) == 0xFFFF) {  // four solid pixels
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), s);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, zero)) == 0xFFFF) continue;  // four clear ones
        // mix ignores destination alpha, so if even one of the four canvas pixels is not opaque,
        // all four go through blend_px.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(d, alpha_mask), alpha_mask)) != 0xFFFF) {
            for (int k = 0; k < 4; ++k) blend_px(src + 4 * k, dst + 4 * k);
            continue;
        }
        // Copies each alpha into both 16-bit halves of its pixel; the unpacking doubles it again,
        // so the four channel lanes of a pixel all hold that pixel's alpha, pixels 0 and 1 in alo,
        // 2 and 3 in ahi.
        __m128i a = _mm_srli_epi32(s, 24);
        a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
        __m128i alo = _mm_unpacklo_epi32(a, a), ahi = _mm_unpackhi_epi32(a, a);
        auto mix = [&](__m128i sv, __m128i dv, __m128i av) {
            // The two weights add up to 255, so a sum is at most 65025. With the 128 for rounding
            // and the high byte added last it reaches 65407, which still fits an unsigned 16-bit
            // lane.
            __m128i t = _mm_add_epi16(_mm_mullo_epi16(sv, av), _mm_mullo_epi16(dv, _mm_sub_epi16(c255, av)));
            t = _mm_add_epi16(t, c128);
            return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
        };
        __m128i lo = mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), alo);
        __m128i hi = mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), ahi);
        // Alpha was mixed like a colour channel; the OR puts it back to 255, which is right
        // because these canvas pixels were opaque.
        __m128i out = _mm_or_si128(_mm_packus_epi16(lo, hi), alpha_mask);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
    }
#endif
    for (; i < n; ++i, src += 4, dst += 4) blend_px(src, dst);
}

// Pixel index range whose centres lie in [lo, hi) along x.
inline void span_x(float lo, float hi, int& p0, int& p1) {
    // A centre sits at p + 0.5, so p0 is the smallest p with p + 0.5 >= lo. For lo 2.5 and hi 4.5
    // the range is 2 to 4, end excluded: pixel 4, centred on hi, is left to the next shape.
    p0 = static_cast<int>(std::ceil(lo - 0.5f));
    p1 = static_cast<int>(std::ceil(hi - 0.5f));
}

// Row range (rows top to bottom) whose centres lie in design [lo, hi) along y (y up).
inline void span_y(int h, float lo, float hi, int& r0, int& r1) {
    // Row r has its centre at y = h - r - 0.5. Turning y over swaps which end is open, hence floor
    // plus one instead of ceil. With h 10, lo 2 and hi 4, r0 is 6 and r1 is 8: rows 6 and 7,
    // centred at 3.5 and 2.5.
    r0 = static_cast<int>(std::floor(h - hi - 0.5f)) + 1;
    r1 = static_cast<int>(std::floor(h - lo - 0.5f)) + 1;
}

// Two floats as one word, bit for bit (a move by the least step changes it).
std::uint64_t pair(float a, float b) {
    return (std::uint64_t{std::bit_cast<std::uint32_t>(a)} << 32) | std::bit_cast<std::uint32_t>(b);
}
std::uint64_t colour(Color4 c) {
    return std::uint64_t{c.r} | std::uint64_t{c.g} << 8 | std::uint64_t{c.b} << 16 | std::uint64_t{c.a} << 24;
}

// An infinite or NaN entry would reach the float-to-int casts in span_x and span_y, where the
// result is undefined.
bool finite_affine(const Affine& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

}  // namespace

// Negative sizes become 0 and the clip starts as the whole canvas. Clearing to opaque black lets
// the blends for opaque destinations apply from the start.
Canvas::Canvas(int width, int height)
    : w_(std::max(0, width)), h_(std::max(0, height)),
      rgba_(static_cast<std::size_t>(w_) * h_ * 4, 0), clip_{0, 0, w_, h_} {
    clear({0, 0, 0, 255});
}

// A probe has no pixel buffer: draws are still counted and folded, then return before touching
// rgba_. The same calls therefore give the same fingerprint on a probe as on a real canvas.
Canvas::Canvas(Probe, int width, int height)
    : w_(std::max(0, width)), h_(std::max(0, height)), probe_(true), clip_{0, 0, w_, h_} {
    clear({0, 0, 0, 255});
}

// Each call's kind comes first, so calls whose arguments happen to match still differ.
void Canvas::fold(std::initializer_list<std::uint64_t> words) {
    for (std::uint64_t w : words) {
        std::uint64_t z = (fingerprint_ + 0x9e3779b97f4a7c15u) ^ w;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        fingerprint_ = z ^ (z >> 31);
    }
}

void Canvas::clear(Color4 c) {
    // Restarting at 0 makes the fingerprint cover the calls from the latest clear on. draws_ and
    // the clip stack are not reset.
    fingerprint_ = 0;
    fold({1, colour(c)});
    if (probe_) return;
    std::uint32_t v;
    std::uint8_t b[4] = {c.r, c.g, c.b, c.a};
    std::memcpy(&v, b, 4);
    auto* p = reinterpret_cast<std::uint32_t*>(rgba_.data());
    std::fill(p, p + static_cast<std::size_t>(w_) * h_, v);
}

// Narrows the clip to its overlap with r and saves the old one for pop_clip. r is in design units
// with y up, while clip_ holds pixel columns and rows counted from the top.
void Canvas::push_clip(Rect r) {
    fold({2, pair(r.x, r.y), pair(r.w, r.h)});
    clips_.push_back(clip_);
    int x0, x1, y0, y1;
    span_x(r.x, r.x + r.w, x0, x1);
    span_y(h_, r.y, r.y + r.h, y0, y1);
    clip_.x0 = std::max(clip_.x0, x0);
    clip_.x1 = std::min(clip_.x1, x1);
    clip_.y0 = std::max(clip_.y0, y0);
    clip_.y1 = std::min(clip_.y1, y1);
    // Without an overlap the end falls before the start; pulling it back leaves an empty range,
    // and draws under this clip cover no pixel.
    if (clip_.x1 < clip_.x0) clip_.x1 = clip_.x0;
    if (clip_.y1 < clip_.y0) clip_.y1 = clip_.y0;
}

void Canvas::pop_clip() {
    fold({3});
    // A pop with no push to match falls back to the whole canvas.
    if (clips_.empty()) {
        clip_ = {0, 0, w_, h_};
        return;
    }
    clip_ = clips_.back();
    clips_.pop_back();
}

// x and y count pixels from the top left, unlike the y-up drawing coordinates. A probe, or a
// position outside, gives transparent black.
Color4 Canvas::pixel(int x, int y) const {
    if (probe_ || x < 0 || y < 0 || x >= w_ || y >= h_) return {0, 0, 0, 0};
    const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * w_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

bool Canvas::write_png(const std::string& path, std::string* error) const {
    if (probe_) {
        if (error) *error = "a probe canvas has no pixels";
        return false;
    }
    return engine::write_png(path, w_, h_, rgba_.data(), error);
}

void Canvas::draw_texture(const Texture& t, Rect src, const Affine& m, float opacity, Color4 tint) {
    ++draws_;
    // Folded before the early returns, so a call that ends up drawing nothing still changes the
    // fingerprint.
    fold({4, t.serial(), pair(src.x, src.y), pair(src.w, src.h), pair(m.a, m.b), pair(m.c, m.d), pair(m.tx, m.ty),
          pair(opacity, 0), colour(tint)});
    if (probe_) return;
    // Written as !(opacity > 0) so that NaN is turned away as well.
    if (!(opacity > 0) || tint.a == 0 || t.width() <= 0 || t.height() <= 0 || !finite_affine(m)) return;
    // Keep the source inside the picture.
    float sx0 = std::max(0.0f, src.x), sy0 = std::max(0.0f, src.y);
    float sx1 = std::min(static_cast<float>(t.width()), src.x + src.w);
    float sy1 = std::min(static_cast<float>(t.height()), src.y + src.h);
    if (!(sx1 > sx0) || !(sy1 > sy0)) return;
    // Clamping the source moves the local box's origin: local x grows with texture x, local y
    // grows against texture rows.
    float ox = sx0 - src.x, oy = (src.y + src.h) - sy1;
    float sw = sx1 - sx0, sh = sy1 - sy0;
    Affine mm = m * Affine::translate(ox, oy);

    // Opacity 0.5 with tint.a 255 gives lround(127.5) = 128.
    int alpha = static_cast<int>(std::lround(std::min(1.0f, opacity) * tint.a));
    bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
    const std::uint8_t* tex = t.pixels();
    const int tw = t.width();
    // The first and last texels a sample may use. Rounding in the mapping can land just outside
    // the source, and without the clamp a neighbouring texel would show at the edge.
    const int cmin = static_cast<int>(std::floor(sx0)), cmax = static_cast<int>(std::ceil(sx1)) - 1;
    const int rmin = static_cast<int>(std::floor(sy0)), rmax = static_cast<int>(std::ceil(sy1)) - 1;

    auto shade = [&](const std::uint8_t* s, std::uint8_t* d) {
        int sa = s[3];
        if (alpha != 255) sa = div255(sa * alpha);
        if (tinted)
            blend(d, div255(s[0] * tint.r), div255(s[1] * tint.g), div255(s[2] * tint.b), sa);
        else
            blend(d, s[0], s[1], s[2], sa);
    };

    // Without rotation or skew a canvas column reads the same texture column in each row, so the
    // columns are worked out once. A negative scale mirrors the picture; min and max then put the
    // edges back in order.
    if (mm.b == 0 && mm.c == 0) {
        if (mm.a == 0 || mm.d == 0) return;
        float xa = mm.tx, xb = mm.tx + mm.a * sw;
        float ya = mm.ty, yb = mm.ty + mm.d * sh;
        int p0, p1, r0, r1;
        span_x(std::min(xa, xb), std::max(xa, xb), p0, p1);
        span_y(h_, std::min(ya, yb), std::max(ya, yb), r0, r1);
        p0 = std::max(p0, clip_.x0);
        p1 = std::min(p1, clip_.x1);
        r0 = std::max(r0, clip_.y0);
        r1 = std::min(r1, clip_.y1);
        if (p0 >= p1 || r0 >= r1) return;
        const int n = p1 - p0;
        cols_.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            // The pixel centre in local x. At scale 2 with tx and sx0 0, pixels 0 and 1 give u
            // 0.25 and 0.75, both texel 0, and pixel 2 gives 1.25, texel 1.
            float u = (p0 + i + 0.5f - mm.tx) / mm.a;
            cols_[i] = std::clamp(static_cast<int>(std::floor(sx0 + u)), cmin, cmax);
        }
        // Unmirrored columns never decrease, so a first and last that are n - 1 apart mean one
        // texel per pixel, and the row can be read straight through. A plain copy also needs
        // nothing left to blend or tint.
        const bool contiguous = mm.a > 0 && cols_[n - 1] - cols_[0] == n - 1;
        const bool copy = contiguous && t.is_opaque() && alpha == 255 && !tinted;
        for (int r = r0; r < r1; ++r) {
            float v = (h_ - r - 0.5f - mm.ty) / mm.d;
            // Local y runs up and texture rows run down, hence sy1 - v: with sy1 8, v 0.5 reads
            // row 7, the lowest of the source.
            int tr = std::clamp(static_cast<int>(std::floor(sy1 - v)), rmin, rmax);
            const std::uint8_t* srow = tex + static_cast<std::size_t>(tr) * tw * 4;
            std::uint8_t* drow = rgba_.data() + (static_cast<std::size_t>(r) * w_ + p0) * 4;
            if (copy) {
                std::memcpy(drow, srow + static_cast<std::size_t>(cols_[0]) * 4, static_cast<std::size_t>(n) * 4);
            } else if (contiguous && alpha == 255 && !tinted) {
                blend_row(srow + static_cast<std::size_t>(cols_[0]) * 4, drow, n);
            } else if (contiguous) {
                const std::uint8_t* s = srow + static_cast<std::size_t>(cols_[0]) * 4;
                for (int i = 0; i < n; ++i, s += 4, drow += 4) shade(s, drow);
            } else {
                for (int i = 0; i < n; ++i, drow += 4) shade(srow + static_cast<std::size_t>(cols_[i]) * 4, drow);
            }
        }
        return;
    }

    // General affine: inverse-map every pixel of the bounding box.
    float det = mm.a * mm.d - mm.b * mm.c;
    // A matrix squashed almost to a line covers no real area, and its inverse would divide by
    // nearly zero.
    if (std::fabs(det) < 1e-12f) return;
    // The inverse of the 2x2 part: u = ia * X + ic * Y and v = ib * X + id * Y take a canvas
    // offset back into the box.
    float ia = mm.d / det, ib = -mm.b / det, ic = -mm.c / det, id = mm.a / det;
    // The four corners of the placed box; their extremes bound the pixels to test.
    float xs[4] = {mm.tx, mm.tx + mm.a * sw, mm.tx + mm.c * sh, mm.tx + mm.a * sw + mm.c * sh};
    float ys[4] = {mm.ty, mm.ty + mm.b * sw, mm.ty + mm.d * sh, mm.ty + mm.b * sw + mm.d * sh};
    int p0, p1, r0, r1;
    span_x(*std::min_element(xs, xs + 4), *std::max_element(xs, xs + 4), p0, p1);
    span_y(h_, *std::min_element(ys, ys + 4), *std::max_element(ys, ys + 4), r0, r1);
    p0 = std::max(p0, clip_.x0);
    p1 = std::min(p1, clip_.x1);
    r0 = std::max(r0, clip_.y0);
    r1 = std::min(r1, clip_.y1);
    for (int r = r0; r < r1; ++r) {
        float Y = h_ - r - 0.5f - mm.ty;
        std::uint8_t* d = rgba_.data() + (static_cast<std::size_t>(r) * w_ + std::max(p0, 0)) * 4;
        for (int p = p0; p < p1; ++p, d += 4) {
            float X = p + 0.5f - mm.tx;
            float u = ia * X + ic * Y, v = ib * X + id * Y;
            // The bounding box is larger than a turned box, so centres outside it are skipped. The
            // far edges are excluded, as in the spans.
            if (u < 0 || v < 0 || u >= sw || v >= sh) continue;
            int tc = std::clamp(static_cast<int>(std::floor(sx0 + u)), cmin, cmax);
            int tr = std::clamp(static_cast<int>(std::floor(sy1 - v)), rmin, rmax);
            shade(tex + (static_cast<std::size_t>(tr) * tw + tc) * 4, d);
        }
    }
}

// Fills rc, given in m's local units, with one colour. It splits as draw_texture does, but has no
// texels to sample, so an unrotated fill is either a plain overwrite or a packed blend.
void Canvas::fill_rect(const Affine& m, Rect rc, Color4 c, float opacity) {
    ++draws_;
    fold({5, pair(m.a, m.b), pair(m.c, m.d), pair(m.tx, m.ty), pair(rc.x, rc.y), pair(rc.w, rc.h), colour(c),
          pair(opacity, 0)});
    if (probe_) return;
    if (!(opacity > 0) || c.a == 0 || !(rc.w > 0) || !(rc.h > 0) || !finite_affine(m)) return;
    int sa = static_cast<int>(std::lround(std::min(1.0f, opacity) * c.a));
    Affine mm = m * Affine::translate(rc.x, rc.y);
    if (mm.b == 0 && mm.c == 0) {
        float xa = mm.tx, xb = mm.tx + mm.a * rc.w;
        float ya = mm.ty, yb = mm.ty + mm.d * rc.h;
        int p0, p1, r0, r1;
        span_x(std::min(xa, xb), std::max(xa, xb), p0, p1);
        span_y(h_, std::min(ya, yb), std::max(ya, yb), r0, r1);
        p0 = std::max(p0, clip_.x0);
        p1 = std::min(p1, clip_.x1);
        r0 = std::max(r0, clip_.y0);
        r1 = std::min(r1, clip_.y1);
        if (p0 >= p1 || r0 >= r1) return;
        if (sa == 255) {
            std::uint32_t v;
            std::uint8_t b[4] = {c.r, c.g, c.b, 255};
            std::memcpy(&v, b, 4);
            for (int r = r0; r < r1; ++r) {
                auto* d = reinterpret_cast<std::uint32_t*>(rgba_.data()) + static_cast<std::size_t>(r) * w_;
                std::fill(d + p0, d + p1, v);
            }
            return;
        }
        // Packed constant-colour blend (the fade cover is a translucent full-frame fill).
        const std::uint32_t ia = 255u - static_cast<std::uint32_t>(sa);
        // Red and blue share one word, 16 bits apart, and green has its own, so one multiply
        // serves two channels. These are the source's share, the same for each pixel. Red is taken
        // as the lowest byte, which means little-endian order.
        const std::uint32_t srb = ((static_cast<std::uint32_t>(c.b) << 16) | c.r) * static_cast<std::uint32_t>(sa);
        const std::uint32_t sg = (static_cast<std::uint32_t>(c.g) << 8) * static_cast<std::uint32_t>(sa);
        for (int r = r0; r < r1; ++r) {
            std::uint8_t* d = rgba_.data() + (static_cast<std::size_t>(r) * w_ + p0) * 4;
            int p = p0;
#if defined(__SSE2__)
            const __m128i zero = _mm_setzero_si128();
            const __m128i alpha_mask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
            // Source times alpha plus rounding, per 16-bit channel, for two pixels.
            const __m128i src = _mm_add_epi16(
                _mm_mullo_epi16(_mm_setr_epi16(c.r, c.g, c.b, 0, c.r, c.g, c.b, 0), _mm_set1_epi16(static_cast<short>(sa))),
                _mm_set1_epi16(128));
            const __m128i inv = _mm_set1_epi16(static_cast<short>(ia));
            for (; p + 4 <= p1; p += 4, d += 16) {
                __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
                // The packed sum holds for opaque pixels. The first group with a translucent one
                // ends the vector loop for this row, and the loop below finishes the row, testing
                // each pixel.
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(v, alpha_mask), alpha_mask)) != 0xFFFF) break;
                auto mix = [&](__m128i dv) {
                    __m128i t = _mm_add_epi16(_mm_mullo_epi16(dv, inv), src);
                    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
                };
                __m128i lo = mix(_mm_unpacklo_epi8(v, zero)), hi = mix(_mm_unpackhi_epi8(v, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_or_si128(_mm_packus_epi16(lo, hi), alpha_mask));
            }
#endif
            for (; p < p1; ++p, d += 4) {
                std::uint32_t v;
                std::memcpy(&v, d, 4);
                if ((v >> 24) != 255) {
                    blend(d, c.r, c.g, c.b, sa);
                    continue;
                }
                // The rounding of div255 on two channels at once, with the masks dropping bits
                // that stray into the other half. For red 200 under c.r 100 with sa 51: 200 * 204
                // + 100 * 51 + 128 = 46028, and adding its high byte 179 and shifting by 8 gives
                // 180.
                std::uint32_t rb = (v & 0xFF00FFu) * ia + srb + 0x800080u;
                rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
                std::uint32_t g = (v & 0x00FF00u) * ia + sg + 0x008000u;
                g = ((g + ((g >> 8) & 0x00FF00u)) >> 8) & 0x00FF00u;
                v = rb | g | 0xFF000000u;
                std::memcpy(d, &v, 4);
            }
        }
        return;
    }
    // A turned or skewed fill maps each centre in the bounding box back to (u, v) and blends those
    // inside rc.w by rc.h.
    float det = mm.a * mm.d - mm.b * mm.c;
    if (std::fabs(det) < 1e-12f) return;
    float ia = mm.d / det, ib = -mm.b / det, ic = -mm.c / det, id = mm.a / det;
    float xs[4] = {mm.tx, mm.tx + mm.a * rc.w, mm.tx + mm.c * rc.h, mm.tx + mm.a * rc.w + mm.c * rc.h};
    float ys[4] = {mm.ty, mm.ty + mm.b * rc.w, mm.ty + mm.d * rc.h, mm.ty + mm.b * rc.w + mm.d * rc.h};
    int p0, p1, r0, r1;
    span_x(*std::min_element(xs, xs + 4), *std::max_element(xs, xs + 4), p0, p1);
    span_y(h_, *std::min_element(ys, ys + 4), *std::max_element(ys, ys + 4), r0, r1);
    p0 = std::max(p0, clip_.x0);
    p1 = std::min(p1, clip_.x1);
    r0 = std::max(r0, clip_.y0);
    r1 = std::min(r1, clip_.y1);
    for (int r = r0; r < r1; ++r) {
        float Y = h_ - r - 0.5f - mm.ty;
        for (int p = p0; p < p1; ++p) {
            float X = p + 0.5f - mm.tx;
            float u = ia * X + ic * Y, v = ib * X + id * Y;
            if (u < 0 || v < 0 || u >= rc.w || v >= rc.h) continue;
            blend(rgba_.data() + (static_cast<std::size_t>(r) * w_ + p) * 4, c.r, c.g, c.b, sa);
        }
    }
}

}  // namespace engine
