// Textures by name and the labelled placeholders that stand in for pictures we do not have.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <cstring>
#include <list>
#include <unordered_map>
#include <unordered_set>

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/render.hpp"
#include "render/image.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

Texture::Texture(std::string name, int w, int h, std::vector<std::uint8_t> rgba, bool placeholder)
    : name_(std::move(name)), w_(std::max(0, w)), h_(std::max(0, h)), rgba_(std::move(rgba)),
      placeholder_(placeholder) {
    static std::atomic<std::uint64_t> made{0};
    serial_ = ++made;
    rgba_.resize(static_cast<std::size_t>(w_) * h_ * 4, 0);
    opaque_ = true;
    for (std::size_t i = 3; i < rgba_.size(); i += 4)
        if (rgba_[i] != 255) {
            opaque_ = false;
            break;
        }
}

Rect Texture::drawn_rect() const {
    if (drawn_known_) return drawn_;
    drawn_known_ = true;
    if (opaque_) return drawn_ = {0, 0, float(w_), float(h_)};
    int x0 = w_, y0 = h_, x1 = -1, y1 = -1;
    for (int y = 0; y < h_; ++y) {
        const std::uint8_t* row = &rgba_[static_cast<std::size_t>(y) * w_ * 4];
        for (int x = 0; x < w_; ++x)
            if (row[x * 4 + 3] != 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    if (x1 >= 0) drawn_ = {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
    return drawn_;
}

namespace {

std::uint32_t fnv1a(std::string_view s, std::uint32_t h = 2166136261u) {
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

// A light colour picked from the name, light enough for black writing on it.
Color4 name_color(std::string_view name, std::uint32_t salt = 0) {
    std::uint32_t h = fnv1a(name, 2166136261u ^ salt);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    float hue = static_cast<float>(h % 360u);
    float s = 0.35f + static_cast<float>((h >> 9) % 40u) / 100.0f;
    float v = 0.80f + static_cast<float>((h >> 17) % 20u) / 100.0f;
    float c = v * s, x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    int sector = static_cast<int>(hue / 60.0f) % 6;
    switch (sector) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    auto u8 = [](float f) { return static_cast<std::uint8_t>(std::clamp(std::lround(f * 255), 0L, 255L)); };
    return {u8(r + m), u8(g + m), u8(b + m), 255};
}

struct Pixels {
    int w, h;
    std::vector<std::uint8_t> rgba;
    Pixels(int w_, int h_) : w(w_), h(h_), rgba(static_cast<std::size_t>(w_) * h_ * 4, 0) {}

    void fill(int x0, int y0, int x1, int y1, Color4 c) {
        x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, w), y1 = std::min(y1, h);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * w + x) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
    }
    void frame(int x0, int y0, int x1, int y1, int t, Color4 c) {
        fill(x0, y0, x1, y0 + t, c);
        fill(x0, y1 - t, x1, y1, c);
        fill(x0, y0, x0 + t, y1, c);
        fill(x1 - t, y0, x1, y1, c);
    }
    // Writes a text texture centred in the box, over what is there.
    void write(const Texture& t, int bx, int by, int bw, int bh) {
        int ox = bx + (bw - t.width()) / 2, oy = by + (bh - t.height()) / 2;
        for (int y = 0; y < t.height(); ++y) {
            int yy = oy + y;
            if (yy < by || yy >= by + bh || yy < 0 || yy >= h) continue;
            for (int x = 0; x < t.width(); ++x) {
                int xx = ox + x;
                if (xx < bx || xx >= bx + bw || xx < 0 || xx >= w) continue;
                const std::uint8_t* s = t.pixels() + (static_cast<std::size_t>(y) * t.width() + x) * 4;
                std::uint8_t* d = &rgba[(static_cast<std::size_t>(yy) * w + xx) * 4];
                int a = s[3];
                for (int k = 0; k < 3; ++k) d[k] = static_cast<std::uint8_t>((s[k] * a + d[k] * (255 - a)) / 255);
            }
        }
    }
};

Color4 darker(Color4 c) {
    return {static_cast<std::uint8_t>(c.r / 2), static_cast<std::uint8_t>(c.g / 2), static_cast<std::uint8_t>(c.b / 2),
            255};
}

TexturePtr make_placeholder(const std::string& name, int w, int h) {
    Pixels px(w, h);
    Color4 c = name_color(name);
    px.fill(0, 0, w, h, c);
    int border = std::max(1, std::min(w, h) / 30);
    px.frame(0, 0, w, h, border, darker(c));
    TextStyle st;
    st.color = {0, 0, 0, 255};
    st.h_align = HAlign::Center;
    // Small enough that the game's own text drawn over a large box stays readable.
    st.size = std::clamp(static_cast<float>(std::min(w, h)) / 5.0f, 9.0f, 18.0f);
    st.box_width = static_cast<float>(std::max(1, w - 2 * border - 2));
    auto label = render_text(name, st);
    // Tall boxes (windows, backgrounds) carry their name along the top edge, out of the way of
    // the text and buttons the game puts in their middle.
    int label_h = h > 120 && w > 120 ? std::min(h - 2 * border, label->height() + 4) : h - 2 * border;
    px.write(*label, border, border, w - 2 * border, label_h);
    return std::make_shared<Texture>(name, w, h, std::move(px.rgba), true);
}

// Cell i of the sheet shows tile indices[i] of the missing picture: its own colour and number.
TexturePtr make_tile_sheet(const std::string& name, int tw, int th, const std::vector<int>& indices, int columns) {
    int rows = static_cast<int>((indices.size() + columns - 1) / columns);
    Pixels px(tw * columns, th * rows);
    px.fill(0, 0, px.w, px.h, {40, 40, 40, 255});
    TextStyle st;
    st.color = {0, 0, 0, 255};
    st.size = std::clamp(static_cast<float>(std::min(tw, th)) / 3.0f, 7.0f, 16.0f);
    const bool numbered = tw >= 8 && th >= 8;  // a number in a smaller tile cannot be read
    for (std::size_t i = 0; i < indices.size(); ++i) {
        int x = static_cast<int>(i % columns) * tw, y = static_cast<int>(i / columns) * th;
        Color4 c = name_color(name, static_cast<std::uint32_t>(indices[i] + 1) * 0x9E3779B9u);
        px.fill(x, y, x + tw, y + th, c);
        px.frame(x, y, x + tw, y + th, 1, darker(c));
        if (numbered) px.write(*render_text(std::to_string(indices[i]), st), x + 1, y + 1, tw - 2, th - 2);
    }
    return std::make_shared<Texture>(name, px.w, px.h, std::move(px.rgba), true);
}

std::string lower_base(std::string_view name) {
    auto slash = name.find_last_of('/');
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    std::string s(name);
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// "pc12_3.png" style: prefix, digits, '_', digits, ".png".
bool numbered_frame(const std::string& s, const char* prefix) {
    std::size_t n = std::strlen(prefix);
    if (s.compare(0, n, prefix) != 0) return false;
    std::size_t i = n, d0 = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i == d0 || i >= s.size() || s[i] != '_') return false;
    std::size_t d1 = ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    return i > d1 && s.compare(i, std::string::npos, ".png") == 0;
}

bool numbered_sheet(const std::string& s, const char* prefix) {
    std::size_t n = std::strlen(prefix);
    if (s.compare(0, n, prefix) != 0) return false;
    std::size_t i = n, d0 = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    return i > d0 && s.compare(i, std::string::npos, ".png") == 0;
}

bool starts(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }
bool ends(const std::string& s, const char* p) {
    std::size_t n = std::strlen(p);
    return s.size() >= n && s.compare(s.size() - n, n, p) == 0;
}

std::span<const PlaceholderRule>& placeholder_rules() {
    static std::span<const PlaceholderRule> rules;
    return rules;
}

bool matches(const PlaceholderRule& r, const std::string& s) {
    using M = PlaceholderRule::Match;
    const char* prefix = r.prefix ? r.prefix : "";
    switch (r.match) {
        case M::Exact: return s == prefix;
        case M::Prefix: return starts(s, prefix) && (!r.suffix || ends(s, r.suffix));
        case M::Suffix: return r.suffix && ends(s, r.suffix);
        case M::Digit: {
            const std::size_t n = std::strlen(prefix);
            return starts(s, prefix) && s.size() > n && std::isdigit(static_cast<unsigned char>(s[n]));
        }
        case M::Frame: return numbered_frame(s, prefix);
        case M::Sheet: return numbered_sheet(s, prefix);
    }
    return false;
}

}  // namespace

void TextureCache::set_placeholder_sizes(std::span<const PlaceholderRule> rules) { placeholder_rules() = rules; }
std::span<const PlaceholderRule> TextureCache::placeholder_sizes() { return placeholder_rules(); }

void TextureCache::placeholder_size(std::string_view name, int& w, int& h) {
    const std::string s = lower_base(name);
    for (const auto& r : placeholder_rules())
        if (matches(r, s)) {
            w = r.w;
            h = r.h;
            return;
        }
    w = 120;
    h = 60;
}

namespace {

// Pictures are the program's large blocks. Mapped each on its own, a dropped picture's pages go
// back to the system at once; left alone, glibc raises its threshold with every large free and
// keeps later pictures in a heap it seldom returns.
void map_large_blocks() {
#if defined(__GLIBC__)
    static const bool once = mallopt(M_MMAP_THRESHOLD, 256 << 10) != 0;
    (void)once;
#endif
}

// Once drops have freed much: what the heap still keeps free goes back too.
constexpr std::size_t kGiveBackBytes = 2u << 20;
void give_back() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

std::size_t texture_bytes(const Texture& t) { return static_cast<std::size_t>(t.width()) * t.height() * 4; }

}  // namespace

// Each entry keeps its texture; what it hands out is a handle sharing the pixels, whose last copy
// tells the cache the picture was let go. Idle pictures (no handle) wait in the order they were
// let go, and their bytes are a running count, so holding the budget costs nothing while under it.
struct TextureCache::Impl : std::enable_shared_from_this<TextureCache::Impl> {
    struct Entry {
        TexturePtr texture;
        std::weak_ptr<Texture> handle;             // live while a node holds the picture
        std::list<std::string>::iterator idle_at;  // its place in `idle` while no node does
        bool idle = false;
    };
    // The last handle's deleter. It keeps the pixels for the holders even when the cache forgets
    // the name (cleared, or put again).
    struct Release {
        std::weak_ptr<Impl> cache;
        std::string key;
        TexturePtr texture;
        void operator()(Texture*) {
            TexturePtr mine = std::move(texture);
            if (auto m = cache.lock()) m->let_go(key, mine.get());
        }
    };

    std::unordered_map<std::string, Entry> textures;
    std::list<std::string> idle;  // least recently let go first
    std::size_t idle_bytes = 0;
    std::size_t freed_since_give_back = 0;
    std::unordered_set<std::string> reported;
    std::size_t budget = kDefaultUnusedBudget;
    // Sizes read from headers for sprites that decode later: each file is read once.
    std::unordered_map<std::string, std::pair<int, int>> sizes;

    Impl() { map_large_blocks(); }

    void report(const std::string& name, const std::string& why, int w, int h) {
        // Marked only when said, so a run with the traces off leaves none unsaid for a later one.
        if (engine::log_enabled() && reported.insert(name).second)
            engine::log("picture %s: %s, placeholder %dx%d", name.c_str(), why.c_str(), w, h);
    }

    void make_idle(const std::string& key, Entry& e) {
        e.idle = true;
        e.idle_at = idle.insert(idle.end(), key);
        idle_bytes += texture_bytes(*e.texture);
    }
    void make_held(Entry& e) {
        if (!e.idle) return;
        idle.erase(e.idle_at);
        idle_bytes -= texture_bytes(*e.texture);
        e.idle = false;
    }

    TexturePtr handle(const std::string& key, Entry& e) {
        if (TexturePtr h = e.handle.lock()) return h;
        make_held(e);
        TexturePtr h(e.texture.get(), Release{weak_from_this(), key, e.texture});
        e.handle = h;
        return h;
    }
    // The cached picture, handed out, or null when the name is not cached.
    TexturePtr find(const std::string& key) {
        auto it = textures.find(key);
        return it == textures.end() ? nullptr : handle(key, it->second);
    }
    // Caches a texture under a name, replacing what was there; it starts idle.
    Entry& store(const std::string& key, TexturePtr t) {
        auto [it, fresh] = textures.try_emplace(key);
        Entry& e = it->second;
        TexturePtr old;  // let go only once the entry is whole again
        if (!fresh) {
            make_held(e);
            old = std::move(e.texture);
            e.handle.reset();
        }
        e.texture = std::move(t);
        make_idle(key, e);
        return e;
    }
    TexturePtr store_and_hand_out(const std::string& key, TexturePtr t) { return handle(key, store(key, std::move(t))); }

    void let_go(const std::string& key, const Texture* t) {
        auto it = textures.find(key);
        if (it == textures.end() || it->second.texture.get() != t || it->second.idle) return;
        it->second.handle.reset();
        make_idle(key, it->second);
        trim(budget);
    }

    // Drops idle textures, least recently let go first, until those left take at most `keep` bytes.
    void trim(std::size_t keep) {
        std::size_t freed = 0;
        while (idle_bytes > keep && !idle.empty()) {
            auto it = textures.find(idle.front());
            const std::size_t bytes = texture_bytes(*it->second.texture);
            idle.pop_front();
            idle_bytes -= bytes;
            freed += bytes;
            TexturePtr gone = std::move(it->second.texture);
            textures.erase(it);
        }
        // Small pictures dropped one by one leave holes in the heap that add up.
        freed_since_give_back += freed;
        if (freed_since_give_back >= kGiveBackBytes) {
            give_back();
            freed_since_give_back = 0;
        }
    }

    void clear() {
        auto gone = std::move(textures);
        textures.clear();
        idle.clear();
        idle_bytes = 0;
    }

    // The picture's pixels, or nullopt with a reason.
    static std::optional<render::Image> load(const std::string& name, std::string& why) {
        auto bytes = read(name, why);
        if (!bytes) return std::nullopt;
        std::string err;
        auto img = render::decode_image(bytes->data(), bytes->size(), &err);
        if (!img) why = "does not decode (" + err + ")";
        return img;
    }
    static std::optional<std::vector<std::uint8_t>> read(const std::string& name, std::string& why) {
        auto path = path_of(name, why);
        if (!path) return std::nullopt;
        auto bytes = engine::read_file(*path);
        if (!bytes) why = "cannot be read";
        return bytes;
    }
    static std::optional<std::string> path_of(const std::string& name, std::string& why) {
        auto path = engine::find_asset(name);
        if (!path) {
            auto slash = name.find_last_of('/');
            if (slash != std::string::npos) path = engine::find_asset(name.substr(slash + 1));
        }
        if (!path) why = "not found";
        return path;
    }
};

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

TextureCache::Impl& TextureCache::impl() {
    if (!impl_) impl_ = std::make_shared<Impl>();
    return *impl_;
}

TexturePtr TextureCache::get(const std::string& name) {
    Impl& m = impl();
    if (TexturePtr t = m.find(name)) return t;
    std::string why;
    TexturePtr t;
    if (auto img = Impl::load(name, why)) {
        t = std::make_shared<Texture>(name, img->w, img->h, std::move(img->rgba));
    } else {
        int w, h;
        placeholder_size(name, w, h);
        m.report(name, why, w, h);
        t = make_placeholder(name, w, h);
    }
    return m.store_and_hand_out(name, std::move(t));
}

TexturePtr TextureCache::find_picture(const std::string& name) {
    Impl& m = impl();
    if (auto it = m.textures.find(name); it != m.textures.end())
        return it->second.texture->is_placeholder() ? nullptr : m.handle(name, it->second);
    std::string why;
    auto img = Impl::load(name, why);
    if (!img) {
        if (engine::log_enabled() && m.reported.insert(name).second)
            engine::log("picture %s: %s", name.c_str(), why.c_str());
        return nullptr;
    }
    return m.store_and_hand_out(name, std::make_shared<Texture>(name, img->w, img->h, std::move(img->rgba)));
}

void TextureCache::picture_size(const std::string& name, int& w, int& h) {
    Impl& m = impl();
    if (auto it = m.textures.find(name); it != m.textures.end()) {
        w = it->second.texture->width();
        h = it->second.texture->height();
        return;
    }
    auto [known, fresh] = m.sizes.try_emplace(name);
    if (fresh) {
        std::string why;
        auto path = Impl::path_of(name, why);
        if (!path || !render::image_file_size(*path, known->second.first, known->second.second))
            placeholder_size(name, known->second.first, known->second.second);
    }
    w = known->second.first;
    h = known->second.second;
}

TexturePtr TextureCache::get_tile_placeholder(const std::string& name, int tile_w, int tile_h,
                                              const std::vector<int>& indices, int columns) {
    Impl& m = impl();
    tile_w = std::clamp(tile_w, 1, 4096);
    tile_h = std::clamp(tile_h, 1, 4096);
    columns = std::max(1, columns);
    std::uint32_t h = fnv1a(name);
    for (int v : {tile_w, tile_h, columns}) h = fnv1a(std::to_string(v) + ",", h);
    for (int i : indices) h = fnv1a(std::to_string(i) + ",", h);
    std::string key = name + "#tiles-" + std::to_string(h) + "-" + std::to_string(indices.size());
    if (TexturePtr t = m.find(key)) return t;
    return m.store_and_hand_out(key, make_tile_sheet(name, tile_w, tile_h, indices, columns));
}

void TextureCache::put(const std::string& name, TexturePtr t) {
    if (t) impl().store(name, std::move(t));
}

bool TextureCache::is_cached(const std::string& name) const {
    const Impl* m = impl_if();
    return m && m->textures.count(name) != 0;
}

void TextureCache::remove_unused() {
    if (impl_) impl_->trim(impl_->budget);
}

void TextureCache::drop_unused() {
    if (impl_) impl_->trim(0);
}

void TextureCache::set_unused_budget(std::size_t bytes) {
    impl().budget = bytes;
    impl().trim(bytes);
}

std::size_t TextureCache::unused_budget() const {
    const Impl* m = impl_if();
    return m ? m->budget : kDefaultUnusedBudget;
}

TextureCache::Usage TextureCache::usage() const {
    Usage u;
    if (const Impl* m = impl_if()) {
        u.idle_bytes = m->idle_bytes;
        u.idle = m->idle.size();
        for (const auto& [name, e] : m->textures)
            if (!e.idle) {
                u.held_bytes += texture_bytes(*e.texture);
                ++u.held;
            }
    }
    return u;
}

void TextureCache::clear() {
    if (impl_) {
        impl_->clear();
        impl_->sizes.clear();
    }
}

std::vector<std::string> TextureCache::names() const {
    std::vector<std::string> out;
    if (const Impl* m = impl_if())
        for (const auto& [name, e] : m->textures) out.push_back(name);
    return out;
}

std::size_t TextureCache::size() const {
    const Impl* m = impl_if();
    return m ? m->textures.size() : 0;
}

}  // namespace engine
