#include "tools/pictures/Cutter.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <sstream>
#include <tuple>

#include "engine/files.hpp"
#include "engine/render.hpp"
#include "render/image.hpp"

#define RIL_STB_ENCODE
#include "render/stb_coders.hpp"

namespace pictures {

namespace {

constexpr int kStep = 45;                  // one square of the places
constexpr int kFrameW = 45, kFrameH = 90;  // a walk frame: two squares tall
constexpr int kScreenW = 640, kScreenH = 1136;
constexpr int kEffectFrames = 10;  // the longest effect in a battle shows frames 1-10

std::vector<std::string> tokens(const std::string& line, bool& ok) {
    std::vector<std::string> out;
    ok = true;
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        if (line[i] == '"') {
            auto end = line.find('"', i + 1);
            if (end == std::string::npos) {
                ok = false;
                return out;
            }
            // Quoted labels keep a leading quote so they cannot be read as another token.
            out.push_back("\"" + line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        std::size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
        out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

bool whole(const std::string& s, int& v) {
    if (s.empty() || s.size() > 6) return false;
    for (char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    v = std::stoi(s);
    return true;
}

// "sheet.png:x,y" or "sheet.png:x,y,w,h", a mark with a leading "+".
bool parse_cell(std::string t, Cell& c) {
    c.mark = !t.empty() && t[0] == '+';
    if (c.mark) t.erase(0, 1);
    auto colon = t.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    c.sheet = t.substr(0, colon);
    std::vector<int> v;
    std::stringstream ss(t.substr(colon + 1));
    std::string part;
    while (std::getline(ss, part, ',')) {
        int n;
        if (!whole(part, n)) return false;
        v.push_back(n);
    }
    if (v.size() != 2 && v.size() != 4) return false;
    c.x = v[0], c.y = v[1];
    if (v.size() == 4) c.w = v[2], c.h = v[3];
    return c.w > 0 && c.h > 0;
}

// The kinds of row, each with what it makes (the table beside make_row).
struct Kind;
const Kind* kind_of(const std::string& name);
bool drawn_kind(const Kind& k);

std::string where(const Row& r) { return "table line " + std::to_string(r.line) + " (" + r.kind + " " + r.name + ")"; }

void fill(Image& im, int x0, int y0, int x1, int y1, engine::Color4 c) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, im.w), y1 = std::min(y1, im.h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            std::uint8_t* p = im.at(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
}

void frame(Image& im, int x0, int y0, int x1, int y1, int t, engine::Color4 c) {
    fill(im, x0, y0, x1, y0 + t, c);
    fill(im, x0, y1 - t, x1, y1, c);
    fill(im, x0, y0, x0 + t, y1, c);
    fill(im, x1 - t, y0, x1, y1, c);
}

// `src` repeated from its top-left corner over the rectangle.
void tile(Image& dst, const Image& src, int x0, int y0, int w, int h) {
    if (src.w <= 0 || src.h <= 0) return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int dx = x0 + x, dy = y0 + y;
            if (dx < 0 || dy < 0 || dx >= dst.w || dy >= dst.h) continue;
            const std::uint8_t* s = src.at(x % src.w, y % src.h);
            std::uint8_t* d = dst.at(dx, dy);
            std::copy(s, s + 4, d);
        }
}

Image text_image(const std::string& s, float size, engine::Color4 color, float box_w, float outline = -1) {
    engine::TextStyle st;
    st.size = size;
    st.color = color;
    st.h_align = engine::HAlign::Center;
    st.box_width = box_w;
    st.outline = outline >= 0 ? outline : size >= 40 ? 3.0f : 0.0f;
    auto t = engine::render_text(s, st);
    Image im(t->width(), t->height());
    std::copy(t->pixels(), t->pixels() + im.rgba.size(), im.rgba.begin());
    return im;
}

// The figure standing on the lower square of a walk frame, lifted by `lift` points.
Image walk_frame(const Image& fig, int lift) {
    Image f(kFrameW, kFrameH);
    blit(f, fig, (kFrameW - fig.w) / 2, kFrameH - fig.h - 6 - lift);
    return f;
}

// A quarter turn clockwise: a figure lying on its side.
Image turned(const Image& im) {
    Image out(im.h, im.w);
    for (int y = 0; y < im.h; ++y)
        for (int x = 0; x < im.w; ++x) std::copy(im.at(x, y), im.at(x, y) + 4, out.at(im.h - 1 - y, x));
    return out;
}

// The figure two thirds as tall, its feet where they were: down on one knee.
Image squat(const Image& im) {
    Image out(im.w, std::max(1, im.h * 2 / 3));
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < im.w; ++x) std::copy(im.at(x, y * im.h / out.h), im.at(x, y * im.h / out.h) + 4, out.at(x, y));
    return out;
}

struct Facings {
    Image down, left, up, right;
};

// The sheets show one side of a figure; the other side is its mirror.
Facings facings(const Image& fig, bool faces_right) {
    Image other = flipped(fig);
    Facings f{fig, faces_right ? other : fig, fig, faces_right ? fig : other};
    // The back: the figure a shade darker, so a turn is seen.
    Image back = fig;
    for (std::size_t i = 0; i < back.rgba.size(); i += 4)
        for (int k = 0; k < 3; ++k) back.rgba[i + k] = static_cast<std::uint8_t>(back.rgba[i + k] * 3 / 4);
    f.up = back;
    return f;
}

struct Style {
    engine::Color4 ground, border, text;
};

// The panel styles by name; the first is the default.
struct NamedStyle {
    const char* name;
    Style style;
};
constexpr NamedStyle kStyles[] = {
    {"window", {{24, 30, 64, 235}, {200, 200, 220, 255}, {255, 255, 255, 255}}},
    {"light", {{226, 216, 190, 255}, {112, 84, 48, 255}, {40, 28, 16, 255}}},
    {"button", {{58, 84, 138, 255}, {210, 190, 120, 255}, {255, 255, 255, 255}}},
    {"red", {{200, 40, 40, 255}, {60, 10, 10, 255}, {255, 255, 255, 255}}},
    {"blue", {{40, 90, 220, 255}, {10, 20, 60, 255}, {255, 255, 255, 255}}},
    // A pale red under dark text: a warning that still reads (what a member cannot wear).
    {"rose", {{236, 184, 172, 255}, {120, 30, 30, 255}, {40, 16, 16, 255}}},
    // The opaque cover the maps fade in: black to its edge.
    {"cover", {{0, 0, 0, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
    {"plate", {{92, 52, 36, 255}, {210, 190, 120, 255}, {255, 240, 200, 255}}},
    // A frame alone, clear inside: a selection laid over what it marks.
    {"frame", {{0, 0, 0, 0}, {255, 220, 90, 255}, {255, 255, 255, 255}}},
    {"flash", {{255, 255, 255, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}}},
};

const NamedStyle* named_style(const std::string& s) {
    for (const NamedStyle& n : kStyles)
        if (s == n.name) return &n;
    return nullptr;
}

Style style_of(const std::string& s) {
    const NamedStyle* n = named_style(s);
    return (n ? *n : kStyles[0]).style;
}

// The words that set a flag of a row.
constexpr std::pair<const char*, bool Row::*> kFlags[] = {
    {"flip", &Row::flip},   {"dark", &Row::dark},       {"named", &Row::named}, {"round", &Row::round},
    {"top", &Row::top},     {"pointer", &Row::pointer}, {"thin", &Row::thin},   {"twinkle", &Row::twinkle},
};

bool Row::* flag_of(const std::string& s) {
    for (const auto& [word, flag] : kFlags)
        if (s == word) return flag;
    return nullptr;
}

// A round panel: a disc whose ground thins out to its rim, the floor showing through, ringed in
// the border colour twice (a magic circle); the cover style's disc is a darkness, dense at its heart.
void disc(Image& im, const Style& st, bool cover) {
    const float cx = im.w / 2.0f, cy = im.h / 2.0f, r = std::min(im.w, im.h) / 2.0f;
    const float t = std::max(2.0f, r / 14);
    for (int y = 0; y < im.h; ++y)
        for (int x = 0; x < im.w; ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (d > r) continue;
            std::uint8_t* p = im.at(x, y);
            bool ring = !cover && (d > r - t || std::abs(d - r * 0.72f) < t / 2);
            engine::Color4 c = ring ? st.border : st.ground;
            float a = ring ? 255.0f : cover ? 255.0f * (1.0f - 0.6f * d / r) : 70.0f;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = static_cast<std::uint8_t>(a);
        }
}

// Paints colour c at opacity a (0-255) over what the pixel holds.
void over(Image& im, int x, int y, engine::Color4 c, float a) {
    if (x < 0 || y < 0 || x >= im.w || y >= im.h || a <= 0) return;
    Image dot(1, 1);
    std::uint8_t* p = dot.at(0, 0);
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = static_cast<std::uint8_t>(std::clamp(a, 0.0f, 255.0f));
    blit(im, dot, x, y);
}

// A pointer: a triangle as wide as the panel, its tip at the foot's middle, edged `t` thick.
void pointer(Image& im, const Style& st, int t) {
    const float half = im.w / 2.0f;
    for (int y = 0; y < im.h; ++y) {
        // The half-width of the triangle at this row, and of its inside.
        const float w = half * (1.0f - (y + 0.5f) / static_cast<float>(im.h));
        const float inner = w - static_cast<float>(t) * 1.4f;
        for (int x = 0; x < im.w; ++x) {
            const float d = std::abs(x + 0.5f - half);
            if (d > w) continue;
            engine::Color4 c = d > inner || y < t ? st.border : st.ground;
            std::uint8_t* p = im.at(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
}

Image panel(const Row& r, bool pressed);

// A panel drawn inside its blank margins, the margins clear.
Image inset_panel(const Row& r, bool pressed) {
    Row inner = r;
    inner.w = r.w - r.blank[0] - r.blank[2];
    inner.h = r.h - r.blank[1] - r.blank[3];
    std::fill(std::begin(inner.blank), std::end(inner.blank), 0);
    Image im(r.w, r.h);
    blit(im, panel(inner, pressed), r.blank[0], r.blank[1]);
    return im;
}

Image panel(const Row& r, bool pressed) {
    if (std::any_of(std::begin(r.blank), std::end(r.blank), [](int b) { return b > 0; })) return inset_panel(r, pressed);
    Image im(r.w, r.h);
    Style st = style_of(r.style);
    int t = r.thin ? 2 : std::clamp(std::min(r.w, r.h) / 16, 2, 6);
    if (r.round) {
        disc(im, st, r.style == "cover");
    } else if (r.pointer) {
        pointer(im, st, t);
    } else {
        fill(im, 0, 0, r.w, r.h, st.ground);
        frame(im, 0, 0, r.w, r.h, t, st.border);
        frame(im, t, t, r.w - t, r.h - t, 1, {0, 0, 0, 160});
    }
    std::string label = r.english;
    if (!r.japanese.empty()) label += label.empty() ? r.japanese : "\n" + r.japanese;
    if (!label.empty()) {
        // Sized to stand inside the panel, no English word broken across two lines (Japanese
        // breaks between any two characters).
        float size = std::clamp(static_cast<float>(r.h) / 3.2f, 10.0f, 26.0f);
        Image text = text_image(label, size, st.text, static_cast<float>(r.w - 2 * t - 4));
        auto widest_word = [&](float at) {
            int widest = 0;
            std::stringstream words(label);
            for (std::string w; words >> w;)
                if (std::all_of(w.begin(), w.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
                    widest = std::max(widest, text_image(w, at, st.text, 0).w);
            return widest;
        };
        while ((text.h > r.h - 2 * t || text.w > r.w - 2 * t || widest_word(size) > r.w - 2 * t - 4) && size > 7) {
            size -= 1;
            text = text_image(label, size, st.text, static_cast<float>(r.w - 2 * t - 4));
        }
        // A prompt's label stands in its upper part, over the buttons laid on its lower part.
        blit(im, text, (r.w - text.w) / 2, r.top ? r.h / 6 : (r.h - text.h) / 2);
    }
    if (pressed || r.dark) darken(im);
    return im;
}

// Frame k of an effect: a burst that swells from the middle, bright at first, then fading.
Image burst(const Row& r, int k, float turn = 0) {
    Image im(r.w, r.h);
    const Style st = style_of(r.style);
    const float cx = r.w / 2.0f, cy = r.h / 2.0f, full = std::min(r.w, r.h) / 2.0f;
    const float f = static_cast<float>(k) / kEffectFrames;
    const float radius = full * (0.25f + 0.75f * f), fade = f < 0.5f ? 1.0f : 2.0f * (1.0f - f) + 0.1f;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy, d = std::hypot(dx, dy);
            if (d > radius) continue;
            // Eight rays over a glow that thins to the edge.
            float ray = std::pow(std::abs(std::cos(4.0f * std::atan2(dy, dx) + turn)), 8.0f);
            float a = std::min(1.0f, (1.0f - d / radius) * 0.8f + ray * 0.6f) * fade;
            bool core = d < radius * 0.3f;
            engine::Color4 c = core ? engine::Color4{255, 255, 255, 255} : st.ground;
            std::uint8_t* p = im.at(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = static_cast<std::uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255);
        }
    return im;
}

Image backdrop(const Image& cell, const Row& r) {
    int w = r.w ? r.w : kScreenW, h = r.h ? r.h : kScreenH;
    Image im(w, h);
    tile(im, scaled(cell, std::max(1, r.scale)), 0, 0, w, h);
    // Dark: a deep veil, so light text reads on it (a page of white and gold words).
    if (r.dark)
        for (std::size_t i = 0; i < im.rgba.size(); i += 4)
            for (int k = 0; k < 3; ++k) im.rgba[i + k] = static_cast<std::uint8_t>(im.rgba[i + k] / 4);
    // A style frames it (a photo on a page).
    if (!r.style.empty()) frame(im, 0, 0, w, h, 6, style_of(r.style).border);
    if (!r.named) return im;
    // A veil, so the name stands out whatever the ground is.
    for (std::size_t i = 0; i < im.rgba.size(); i += 4)
        for (int k = 0; k < 3; ++k) im.rgba[i + k] = static_cast<std::uint8_t>(im.rgba[i + k] / 2);
    Image name = text_image("Ril", 120, {255, 232, 160, 255}, 0);
    blit(im, name, (w - name.w) / 2, h / 3 - name.h / 2);
    std::string sub = r.english;
    if (!r.japanese.empty()) sub += sub.empty() ? r.japanese : "\n" + r.japanese;
    if (!sub.empty()) {
        Image s = text_image(sub, 30, {255, 255, 255, 255}, static_cast<float>(w - 40));
        blit(im, s, (w - s.w) / 2, h / 3 + name.h);
    }
    return im;
}

// The label of the name's language: NAME_eng.png reads English, any other name Japanese.
const std::string& words_of(const Row& r) {
    std::string base = r.name.substr(0, r.name.rfind('.'));
    bool english = base.size() > 4 && base.compare(base.size() - 4, 4, "_eng") == 0;
    return english ? r.english : r.japanese;
}

// A group's pictures all stand on one point, so each sets its words in its own row.
int row_middle(const Row& r) {
    constexpr int kRowStep = 120;
    return r.h / 2 + (2 * r.row - r.rows - 1) * kRowStep / 2;
}

// A flourish across the middle: a line thinning to its ends in a soft glow, a diamond at its
// heart and a dot to either side.
void ornament(Image& im, int cy, const Style& st) {
    const float cx = im.w / 2.0f, half = im.w * 0.3f;
    const engine::Color4 white{255, 255, 255, 255};
    for (int y = std::max(0, cy - 24); y < std::min(im.h, cy + 24); ++y)
        for (int x = 0; x < im.w; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy, along = std::abs(dx) / half;
            if (along < 1.0f) {
                float fall = 1.0f - along * along;
                over(im, x, y, st.border, 80.0f * fall * std::max(0.0f, 1.0f - std::abs(dy) / 20.0f));
                if (std::abs(dy) < 1.5f) over(im, x, y, st.border, 255.0f * fall);
            }
            float diamond = std::abs(dx) + std::abs(dy) * 1.4f;
            if (diamond < 16) over(im, x, y, diamond < 7 ? white : st.border, 255);
            for (float side : {-1.0f, 1.0f})
                if (std::hypot(dx - side * half * 0.62f, dy) < 4.5f) over(im, x, y, st.border, 255);
        }
}

Image caption(const Row& r) {
    Image im(r.w, r.h);
    const std::string& words = words_of(r);
    const int middle = row_middle(r);
    if (words.empty()) {
        ornament(im, middle, style_of(r.style.empty() ? "plate" : r.style));
        return im;
    }
    // Light words ringed in dark, read over any ground; a line is never broken, only made smaller.
    float size = std::clamp(static_cast<float>(std::min(r.h, 120)) / 3.2f, 12.0f, 34.0f);
    Image text = text_image(words, size, {255, 255, 255, 255}, 0, 3);
    while ((text.w > r.w - 8 || text.h > std::min(r.h, 240)) && size > 8) {
        size -= 1;
        text = text_image(words, size, {255, 255, 255, 255}, 0, 3);
    }
    blit(im, text, (r.w - text.w) / 2, middle - text.h / 2);
    return im;
}

// A four-pointed glint.
void glint(Image& im, int cx, int cy, int radius) {
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x) {
            float dx = std::abs(x - cx) / static_cast<float>(radius), dy = std::abs(y - cy) / static_cast<float>(radius);
            float a = 1.0f - (std::sqrt(dx) + std::sqrt(dy));
            if (a > 0) over(im, x, y, {255, 250, 220, 255}, 255.0f * std::min(1.0f, a * 2.5f));
        }
}

// A staff-roll picture: the heading large and golden, the lines under it; an empty label is a gap.
Image roll(const Row& r, int frame_no) {
    Image im(r.w, r.h);
    if (!r.style.empty()) {
        Style st = style_of(r.style);
        st.ground.a = 170;
        fill(im, 0, 0, r.w, r.h, st.ground);
        frame(im, 0, 0, r.w, r.h, 2, st.border);
    }
    for (float scale = 1.0f; scale > 0.3f; scale -= 0.1f) {
        std::vector<Image> parts;
        int total = 0;
        for (std::size_t i = 0; i < r.lines.size(); ++i) {
            const std::string& line = r.lines[i];
            if (line.empty()) {
                parts.emplace_back(1, static_cast<int>(18 * scale));
            } else if (i == 0) {
                parts.push_back(text_image(line, 52 * scale, {255, 226, 150, 255}, 0, 3));
            } else {
                parts.push_back(text_image(line, 26 * scale, {255, 255, 255, 255}, 0, 2));
            }
            total += parts.back().h + (i == 0 ? 16 : 4);
        }
        bool wide = std::any_of(parts.begin(), parts.end(), [&](const Image& p) { return p.w > r.w - 16; });
        if ((total > r.h - 40 || wide) && scale > 0.4f) continue;
        int y = (r.h - total) / 2;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            blit(im, parts[i], (r.w - parts[i].w) / 2, y);
            y += parts[i].h + (i == 0 ? 16 : 4);
        }
        break;
    }
    if (frame_no > 0) {
        // The glints trade corners from one frame to the next.
        int m = 22;
        bool first = frame_no == 1;
        glint(im, first ? m : r.w - m, m, 14);
        glint(im, first ? r.w - m : m, r.h - m, 14);
        glint(im, first ? r.w - m : m, m, 6);
        glint(im, first ? m : r.w - m, r.h - m, 6);
    }
    return im;
}

// A critical hit: the fullest burst, the striker enlarged at its heart, the words across it.
Image banner(const Row& r, const std::vector<Image>& cells) {
    // Frame N of M turns the rays by N/M of the step between two of them.
    const float turn = 3.14159265f * static_cast<float>(r.row - 1) / static_cast<float>(r.rows);
    Image im = burst(r, kEffectFrames / 2, turn);
    if (!cells.empty()) {
        Image fig = scaled(cells[0], r.scale);
        blit(im, fig, (r.w - fig.w) / 2, (r.h - fig.h) / 2 - r.h / 10);
    }
    std::string label = r.english;
    if (!r.japanese.empty()) label += label.empty() ? r.japanese : "  " + r.japanese;
    if (!label.empty()) {
        Image text = text_image(label, 44, {255, 240, 120, 255}, static_cast<float>(r.w - 20), 4);
        blit(im, text, (r.w - text.w) / 2, r.h - text.h - r.h / 12);
    }
    return im;
}

// The pad as the places lay it out, seen in the lower band of the screen: the four arrows, OK,
// and the menu's button on the other side of the arrows.
Image pad_preview(const Row& r) {
    Row ground = r;
    ground.english.clear(), ground.japanese.clear();
    Image im = panel(ground, false);
    const float k = r.w / static_cast<float>(kScreenW);
    const int shift = r.side == "left" ? -100 : r.side == "right" ? 100 : 0;
    const int ok_x = r.side == "left" ? 105 : r.side == "right" ? 535 : 435;
    const int menu_x = r.side == "left" ? 335 : r.side == "right" ? 305 : 205;
    const Style key = style_of("button");
    // Design points (y up from the screen's foot) to the preview's pixels.
    auto at = [&](int x, int y) { return std::pair<int, int>{static_cast<int>(x * k), static_cast<int>(r.h - y * k)}; };
    auto button = [&](int x, int y) {
        auto [px, py] = at(x, y);
        int hw = static_cast<int>(60 * k), hh = static_cast<int>(30 * k);
        fill(im, px - hw, py - hh, px + hw, py + hh, key.ground);
        frame(im, px - hw, py - hh, px + hw, py + hh, 2, key.border);
        return std::pair<int, int>{px, py};
    };
    struct Arrow { int x, y, dx, dy; };
    for (Arrow a : {Arrow{320, 300, 0, -1}, Arrow{320, 80, 0, 1}, Arrow{435, 190, 1, 0}, Arrow{205, 190, -1, 0}}) {
        auto [px, py] = button(a.x + shift, a.y);
        // A triangle pointing the arrow's way.
        const int t = static_cast<int>(14 * k);
        for (int v = -t; v <= t; ++v)
            for (int u = 0; u <= t; ++u) {
                if (std::abs(v) > t - u) continue;
                int x = px + (a.dx ? a.dx * (u - t / 2) : v), y = py + (a.dy ? a.dy * (u - t / 2) : v);
                over(im, x, y, key.text, 255);
            }
    }
    for (auto [x, text] : {std::pair{ok_x, "OK"}, std::pair{menu_x, "Menu"}}) {
        auto [px, py] = button(x, 410);
        Image t = text_image(text, 12, key.text, 0);
        blit(im, t, px - t.w / 2, py - t.h / 2);
    }
    return im;
}

// The ground shaking: jagged cracks across a clear ground, each in a haze of dust.
Image quake(const Row& r) {
    Image im(r.w, r.h);
    const Style st = style_of(r.style);
    constexpr int kGap = 90;
    for (int line = 0; line * kGap + kGap / 2 < r.h; ++line) {
        const int base = line * kGap + kGap / 2;
        for (int x = 0; x < r.w; ++x) {
            // A zigzag whose teeth change with the line, so no two cracks match.
            int period = 36 + (line * 11) % 20;
            int phase = (x + line * 17) % period;
            int tooth = std::abs(phase - period / 2) - period / 4;
            int y0 = base + tooth * (8 + line % 3 * 3) / (period / 4);
            for (int dy = -14; dy <= 14; ++dy) {
                bool crack = std::abs(dy) <= 2;
                float a = crack ? 255.0f : 110.0f * (1.0f - std::abs(dy) / 14.0f);
                over(im, x, y0 + dy, crack ? st.border : st.ground, a);
            }
        }
    }
    return im;
}

}  // namespace

bool jpeg_name(const std::string& name) {
    auto ends = [&](const char* e) {
        std::size_t n = std::strlen(e);
        return name.size() > n && name.compare(name.size() - n, n, e) == 0;
    };
    return ends(".jpg") || ends(".jpeg");
}

bool write_picture(const std::string& path, const Image& im, std::string& error) {
    if (!jpeg_name(path)) return engine::write_png(path, im.w, im.h, im.rgba.data(), &error);
    // A JPEG holds no transparency: the picture is laid on black.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(im.w) * im.h * 3);
    for (std::size_t i = 0, n = static_cast<std::size_t>(im.w) * im.h; i < n; ++i)
        for (int k = 0; k < 3; ++k) rgb[i * 3 + k] = static_cast<std::uint8_t>(im.rgba[i * 4 + k] * im.rgba[i * 4 + 3] / 255);
    std::vector<std::uint8_t> bytes;
    auto sink = [](void* ctx, void* data, int size) {
        auto* b = static_cast<std::vector<std::uint8_t>*>(ctx);
        b->insert(b->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    };
    if (!stbi_write_jpg_to_func(sink, &bytes, im.w, im.h, 3, rgb.data(), 92)) {
        error = "cannot encode a JPEG";
        return false;
    }
    if (!engine::write_file_atomic(path, bytes.data(), bytes.size())) {
        error = "cannot be written";
        return false;
    }
    return true;
}

std::optional<Table> parse_table(const std::string& text, std::string& error) {
    Table table;
    std::stringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        bool ok;
        auto t = tokens(line, ok);
        auto fail = [&](const std::string& why) {
            error = "table line " + std::to_string(n) + ": " + why;
            return std::nullopt;
        };
        if (!ok) return fail("a label's quote is not closed");
        if (t.empty()) continue;
        if (t.size() < 2) return fail("a kind and a name are needed");
        Row r;
        r.line = n;
        r.kind = t[0];
        r.name = t[1];
        const Kind* kind = kind_of(r.kind);
        if (!kind) return fail("unknown kind \"" + r.kind + "\"");
        int labels = 0;
        for (std::size_t i = 2; i < t.size(); ++i) {
            const std::string& s = t[i];
            Cell c;
            int v;
            auto x = s.find('x');
            if (s[0] == '"') {
                if (labels < 2) (labels == 0 ? r.english : r.japanese) = s.substr(1);
                r.lines.push_back(s.substr(1));
                ++labels;
            } else if (bool Row::* flag = flag_of(s)) {
                r.*flag = true;
            } else if (s.rfind("blank", 0) == 0) {
                std::stringstream parts(s.substr(5));
                std::string part;
                int k = 0;
                while (std::getline(parts, part, ',') && k < 4 && whole(part, r.blank[k])) ++k;
                if (k != 4 || !parts.eof()) return fail("bad blank \"" + s + "\" (blankL,T,R,B)");
            } else if (s == "left" || s == "middle" || s == "right") {
                r.side = s;
            } else if ((s.rfind("row", 0) == 0 || s.rfind("frame", 0) == 0) && s.find('/') != std::string::npos) {
                auto slash = s.find('/');
                std::size_t from = s[0] == 'r' ? 3 : 5;
                if (!whole(s.substr(from, slash - from), r.row) || !whole(s.substr(slash + 1), r.rows) || r.row < 1 ||
                    r.row > r.rows || r.rows > 8)
                    return fail("bad row \"" + s + "\" (rowN/M or frameN/M, N at most M, M at most 8)");
            } else if (s.size() > 1 && s[0] == 'x' && whole(s.substr(1), v) && v >= 1 && v <= 16) {
                r.scale = v;
            } else if (x != std::string::npos && whole(s.substr(0, x), r.w) && whole(s.substr(x + 1), r.h)) {
                if (r.w < 4 || r.h < 4) return fail("a panel needs at least 4 x 4 points");
            } else if (s.find(':') != std::string::npos) {
                if (!parse_cell(s, c)) return fail("bad cell \"" + s + "\" (sheet.png:x,y or sheet.png:x,y,w,h)");
                r.cells.push_back(c);
            } else if (named_style(s)) {
                r.style = s;
            } else {
                return fail("cannot read \"" + s + "\"");
            }
        }
        if (labels > 2 && r.kind != "roll") return fail("at most two labels: English, then Japanese");
        if (!drawn_kind(*kind) && r.cells.empty()) return fail("no cell");
        if (r.kind != "ground" && r.cells.size() > 1) return fail("one cell only");
        bool marks = std::any_of(r.cells.begin(), r.cells.end(), [](const Cell& c) { return c.mark; });
        if (marks && (r.kind != "ground" || r.cells[0].mark)) return fail("a mark cell (+) stands on a ground's first cell");
        if ((r.kind == "panel" || r.kind == "effect" || r.kind == "burst" || r.kind == "pad" || r.kind == "quake") &&
            (r.w == 0 || r.style.empty()))
            return fail("a " + r.kind + " needs a size and a style");
        if (r.kind == "pad" && r.side.empty()) return fail("a pad needs its side: left, middle or right");
        if ((r.kind == "caption" || r.kind == "roll") && r.w == 0) r.w = kScreenW, r.h = kScreenH;
        if (r.w > 4096 || r.h > 4096) return fail("at most 4096 x 4096 points");
        const bool blank = std::any_of(std::begin(r.blank), std::end(r.blank), [](int b) { return b > 0; });
        if (blank && (r.kind != "panel" || r.blank[0] + r.blank[2] > r.w - 4 || r.blank[1] + r.blank[3] > r.h - 4))
            return fail("a panel's blank margins leave at least 4 x 4 points");
        if (r.kind == "figure" && r.name.rfind("pc", 0) != 0) return fail("a figure is named pcN");
        int number;
        if ((r.kind == "enemy" || r.kind == "effect") && !whole(r.name, number))
            return fail("an " + r.kind + " is named by its number");
        table.rows.push_back(std::move(r));
    }
    return table;
}

std::optional<Image> crop(const Image& sheet, const Cell& c) {
    if (c.x < 0 || c.y < 0 || c.w <= 0 || c.h <= 0 || c.x + c.w > sheet.w || c.y + c.h > sheet.h) return std::nullopt;
    Image out(c.w, c.h);
    for (int y = 0; y < c.h; ++y) std::copy(sheet.at(c.x, c.y + y), sheet.at(c.x, c.y + y) + c.w * 4, out.at(0, y));
    return out;
}

Image scaled(const Image& im, int scale) {
    scale = std::max(1, scale);
    Image out(im.w * scale, im.h * scale);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) std::copy(im.at(x / scale, y / scale), im.at(x / scale, y / scale) + 4, out.at(x, y));
    return out;
}

Image flipped(const Image& im) {
    Image out(im.w, im.h);
    for (int y = 0; y < im.h; ++y)
        for (int x = 0; x < im.w; ++x) std::copy(im.at(x, y), im.at(x, y) + 4, out.at(im.w - 1 - x, y));
    return out;
}

void blit(Image& dst, const Image& src, int ox, int oy) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            int dx = ox + x, dy = oy + y;
            if (dx < 0 || dy < 0 || dx >= dst.w || dy >= dst.h) continue;
            const std::uint8_t* s = src.at(x, y);
            std::uint8_t* d = dst.at(dx, dy);
            int a = s[3], da = d[3];
            int oa = a + da * (255 - a) / 255;
            if (oa == 0) continue;
            for (int k = 0; k < 3; ++k) d[k] = static_cast<std::uint8_t>((s[k] * a + d[k] * da * (255 - a) / 255) / oa);
            d[3] = static_cast<std::uint8_t>(oa);
        }
}

void darken(Image& im) {
    for (std::size_t i = 0; i < im.rgba.size(); i += 4)
        for (int k = 0; k < 3; ++k) im.rgba[i + k] = static_cast<std::uint8_t>(im.rgba[i + k] * 3 / 5);
}

namespace {

using Pictures = std::map<std::string, Image>;

std::string numbered(const std::string& base, int n) { return base + "_" + std::to_string(n) + ".png"; }

// A person's 2 x 4 sheet (rows from the top: front, right, back, left; two frames across) and,
// with `frames`, its single frames and the ninth, struck down and lying on the ground.
void people_sheet(const Row& r, const Image& cell, const std::string& name, bool frames, Pictures& out) {
    Image fig = scaled(cell, r.scale);
    Facings f = facings(fig, r.flip);
    const Image* rows[4] = {&f.down, &f.right, &f.up, &f.left};
    Image sheet(2 * kFrameW, 4 * kFrameH);
    int k = 0;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) {
            Image frame_im = walk_frame(*rows[row], col);
            blit(sheet, frame_im, col * kFrameW, row * kFrameH);
            ++k;
            if (frames) out[numbered(name, k)] = std::move(frame_im);
        }
    out[name + ".png"] = std::move(sheet);
    if (frames) out[numbered(name, 9)] = walk_frame(turned(fig), 0);
}

// The walk frames by walk code, and the story's poses beside the walk: 0 a member not yet
// walking, 17 and 21 lying on the ground, 22 kneeling, 18 and 19 standing still, 20 in a rage.
void member_walk(const Row& r, const Image& cell, Pictures& out) {
    Image fig = scaled(cell, r.scale);
    Facings f = facings(fig, r.flip);
    const Image* by_code[4] = {&f.down, &f.left, &f.up, &f.right};
    for (int d = 0; d < 4; ++d)
        for (int k = 0; k < 4; ++k) out[numbered(r.name, d * 4 + k + 1)] = walk_frame(*by_code[d], k % 2);
    Image lying = walk_frame(turned(fig), 0), standing = walk_frame(f.down, 0);
    for (int code : {0, 18, 19}) out[numbered(r.name, code)] = standing;
    out[numbered(r.name, 17)] = lying;
    out[numbered(r.name, 21)] = std::move(lying);
    out[numbered(r.name, 22)] = walk_frame(squat(f.down), 0);
    Image rage = standing;
    for (std::size_t i = 0; i < rage.rgba.size(); i += 4)
        rage.rgba[i + 1] = static_cast<std::uint8_t>(rage.rgba[i + 1] / 2), rage.rgba[i + 2] = static_cast<std::uint8_t>(rage.rgba[i + 2] / 2);
    out[numbered(r.name, 20)] = std::move(rage);
}

// A member's portraits, faces, battle card, menu window, shop button and fallen button.
void member_cards(const Row& r, const Image& cell, Pictures& out) {
    Image portrait = scaled(cell, 4);
    out[r.name + "_event.png"] = portrait;
    out[r.name + "_event2.png"] = portrait;  // a member's second look (Crack's)
    // Faces: the figure enlarged in a framed square.
    Image face(104, 104);
    fill(face, 0, 0, 104, 104, {236, 226, 200, 255});
    frame(face, 0, 0, 104, 104, 4, {112, 84, 48, 255});
    blit(face, scaled(cell, 3), 4, 4);
    std::string n = r.name.substr(2);  // "pc12" -> "12"
    for (int k = 1; k <= 28; ++k) out["face" + n + "_" + std::to_string(k) + ".png"] = face;
    // The battle panel's portrait.
    Image card(140, 160);
    fill(card, 0, 0, 140, 160, {40, 48, 90, 255});
    frame(card, 0, 0, 140, 160, 3, {210, 190, 120, 255});
    blit(card, portrait, (140 - portrait.w) / 2, 160 - portrait.h - 8);
    out["bc_img" + n + ".png"] = std::move(card);
    // The member's window in the menus and the shop's target button.
    // The window's foot is left clear: the member's HP stands just under it.
    for (auto [prefix, cw, ch, foot] : {std::tuple{"c_win", 150, 90, 14}, std::tuple{"sc_btn", 140, 140, 0}}) {
        Image c(cw, ch);
        const int drawn = ch - foot;
        fill(c, 0, 0, cw, drawn, {58, 84, 138, 255});
        frame(c, 0, 0, cw, drawn, 3, {210, 190, 120, 255});
        Image f = scaled(cell, 2);
        Image inside(cw - 6, drawn - 6);
        blit(inside, f, (inside.w - f.w) / 2, inside.h - f.h - 3);
        blit(c, inside, 3, 3);
        out[prefix + n + ".png"] = c;
        darken(c);
        out[std::string(prefix) + "_pu" + n + ".png"] = std::move(c);
    }
    // The church's button for a fallen member: the figure lying, on a grey ground.
    Image ng(140, 140);
    fill(ng, 0, 0, 140, 140, {88, 88, 96, 255});
    frame(ng, 0, 0, 140, 140, 3, {160, 160, 160, 255});
    Image down = turned(scaled(cell, 2));
    blit(ng, down, (140 - down.w) / 2, 140 - down.h - 10);
    out["sc_btn_ng" + n + ".png"] = std::move(ng);
}

void make_figure(const Row& r, const std::vector<Image>& cells, Pictures& out) {
    member_walk(r, cells[0], out);
    member_cards(r, cells[0], out);
    // A party member standing among the people of a place (a person row's sheet).
    people_sheet(r, cells[0], r.name, false, out);
}

void make_people(const Row& r, const std::vector<Image>& cells, Pictures& out) { people_sheet(r, cells[0], r.name, true, out); }

void make_enemy(const Row& r, const std::vector<Image>& cells, Pictures& out) {
    Image fig = scaled(cells[0], r.scale);
    out["enemy" + r.name + ".png"] = r.flip ? flipped(fig) : fig;
}

void make_picture(const Row& r, const std::vector<Image>& cells, Pictures& out) {
    Image im = scaled(cells[0], r.scale);
    if (r.flip) im = flipped(im);
    if (r.dark) darken(im);
    out[r.name] = std::move(im);
}

// One square a cell: the cell repeated over it, or a mark cell drawn once, in the middle of the
// first cell's ground.
void make_ground(const Row& r, const std::vector<Image>& cells, Pictures& out) {
    Image im(kStep * static_cast<int>(cells.size()), kStep);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int x = static_cast<int>(i) * kStep;
        Image c = r.scale > 1 ? scaled(cells[i], r.scale) : cells[i];
        if (!r.cells[i].mark) {
            tile(im, c, x, 0, kStep, kStep);
            continue;
        }
        tile(im, r.scale > 1 ? scaled(cells[0], r.scale) : cells[0], x, 0, kStep, kStep);
        Image mark(kStep, kStep);
        blit(mark, c, (kStep - c.w) / 2, (kStep - c.h) / 2);
        blit(im, mark, x, 0);
    }
    out["ground_" + r.name + ".png"] = std::move(im);
}

void make_panel(const Row& r, const std::vector<Image>&, Pictures& out) {
    out[r.name] = panel(r, false);
    // The pressed variant of a button, when the scenes ask for one.
    auto dot = r.name.rfind('.');
    if (dot != std::string::npos && r.style != "cover")
        for (const char* suffix : {"_pushed", "_push"}) out[r.name.substr(0, dot) + suffix + r.name.substr(dot)] = panel(r, true);
}

void make_effect(const Row& r, const std::vector<Image>&, Pictures& out) {
    for (int k = 1; k <= kEffectFrames; ++k) out["ef" + r.name + "_" + std::to_string(k) + ".png"] = burst(r, k);
}

void make_roll(const Row& r, const std::vector<Image>&, Pictures& out) {
    if (!r.twinkle) {
        out[r.name] = roll(r, 0);
        return;
    }
    for (int f = 1; f <= 2; ++f) out[r.name + "_" + std::to_string(f) + ".png"] = roll(r, f);
}

using Maker = void (*)(const Row&, const std::vector<Image>&, Pictures&);

// The kinds of row and what each makes; `drawn` when it needs no cell.
struct Kind {
    const char* name;
    Maker make;
    bool drawn;
};
constexpr Kind kKinds[] = {
    {"figure", make_figure, false},
    {"people", make_people, false},
    {"enemy", make_enemy, false},
    {"picture", make_picture, false},
    {"ground", make_ground, false},
    {"panel", make_panel, true},
    {"effect", make_effect, true},
    {"backdrop", [](const Row& r, const std::vector<Image>& c, Pictures& out) { out[r.name] = backdrop(c[0], r); }, false},
    {"caption", [](const Row& r, const std::vector<Image>&, Pictures& out) { out[r.name] = caption(r); }, true},
    {"roll", make_roll, true},
    {"burst", [](const Row& r, const std::vector<Image>& c, Pictures& out) { out[r.name] = banner(r, c); }, true},
    {"pad", [](const Row& r, const std::vector<Image>&, Pictures& out) { out[r.name] = pad_preview(r); }, true},
    {"quake", [](const Row& r, const std::vector<Image>&, Pictures& out) { out[r.name] = quake(r); }, true},
};

const Kind* kind_of(const std::string& name) {
    for (const Kind& k : kKinds)
        if (name == k.name) return &k;
    return nullptr;
}

bool drawn_kind(const Kind& k) { return k.drawn; }

// The row's cells cut from their sheets; false with the fault in `error`.
bool cut_cells(const Row& r, const SheetLoader& load, std::vector<Image>& cells, std::string& error) {
    for (const Cell& c : r.cells) {
        std::string why;
        auto sheet = load(c.sheet, why);
        if (!sheet) {
            error = where(r) + ": sheet " + c.sheet + ": " + why;
            return false;
        }
        auto im = crop(*sheet, c);
        if (!im) {
            error = where(r) + ": cell " + std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.w) +
                    "x" + std::to_string(c.h) + " lies outside " + c.sheet + " (" + std::to_string(sheet->w) + "x" +
                    std::to_string(sheet->h) + ")";
            return false;
        }
        cells.push_back(std::move(*im));
    }
    return true;
}

}  // namespace

bool make_row(const Row& r, const SheetLoader& load, std::map<std::string, Image>& out, std::string& error) {
    std::vector<Image> cells;
    if (!cut_cells(r, load, cells, error)) return false;
    if (const Kind* k = kind_of(r.kind)) k->make(r, cells, out);
    return true;
}

std::vector<std::string> row_names(const Row& r) {
    std::vector<std::string> out;
    auto num = [&](const std::string& base, int n) { out.push_back(base + "_" + std::to_string(n) + ".png"); };
    if (r.kind == "figure") {
        for (int k = 0; k <= 22; ++k) num(r.name, k);
        out.push_back(r.name + "_event.png");
        out.push_back(r.name + "_event2.png");
        const std::string n = r.name.substr(2);
        for (int k = 1; k <= 28; ++k) out.push_back("face" + n + "_" + std::to_string(k) + ".png");
        out.push_back(r.name + ".png");
        for (const char* prefix : {"bc_img", "c_win", "c_win_pu", "sc_btn", "sc_btn_pu", "sc_btn_ng"})
            out.push_back(prefix + n + ".png");
    } else if (r.kind == "people") {
        for (int k = 1; k <= 9; ++k) num(r.name, k);
        out.push_back(r.name + ".png");
    } else if (r.kind == "enemy") {
        out.push_back("enemy" + r.name + ".png");
    } else if (r.kind == "ground") {
        out.push_back("ground_" + r.name + ".png");
    } else if (r.kind == "effect") {
        for (int k = 1; k <= kEffectFrames; ++k) num("ef" + r.name, k);
    } else if (r.kind == "roll" && r.twinkle) {
        for (int f = 1; f <= 2; ++f) num(r.name, f);
    } else {
        out.push_back(r.name);
        auto dot = r.name.rfind('.');
        if (r.kind == "panel" && dot != std::string::npos && r.style != "cover")
            for (const char* suffix : {"_pushed", "_push"}) out.push_back(r.name.substr(0, dot) + suffix + r.name.substr(dot));
    }
    return out;
}

std::vector<std::string> check_cells(const Table& table, const SheetLoader& load) {
    std::vector<std::string> faults;
    for (const Row& r : table.rows)
        for (const Cell& c : r.cells) {
            std::string why;
            auto sheet = load(c.sheet, why);
            if (!sheet)
                faults.push_back(where(r) + ": sheet " + c.sheet + ": " + why);
            else if (!crop(*sheet, c))
                faults.push_back(where(r) + ": cell " + std::to_string(c.x) + "," + std::to_string(c.y) +
                                 " lies outside " + c.sheet);
        }
    return faults;
}

SheetLoader folder_loader(const std::string& dir) {
    auto cache = std::make_shared<std::map<std::string, Image>>();
    return [dir, cache](const std::string& sheet, std::string& error) -> std::optional<Image> {
        if (auto it = cache->find(sheet); it != cache->end()) return it->second;
        auto img = engine::render::load_image_file(dir + "/" + sheet, &error);
        if (!img) return std::nullopt;
        Image im;
        im.w = img->w, im.h = img->h, im.rgba = std::move(img->rgba);
        (*cache)[sheet] = im;
        return im;
    };
}

}  // namespace pictures
