#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "engine/files.hpp"
#include "engine/render.hpp"
#include "engine/sprite.hpp"

using engine::TextureCache;

namespace {

// Mean colour of a texture.
std::array<double, 3> mean(const engine::Texture& t) {
    std::array<double, 3> m{0, 0, 0};
    std::size_t n = static_cast<std::size_t>(t.width()) * t.height();
    for (std::size_t i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k) m[k] += t.pixels()[i * 4 + k];
    for (auto& v : m) v /= static_cast<double>(n);
    return m;
}

struct AssetDir {
    std::filesystem::path dir;
    AssetDir() {
        dir = std::filesystem::temp_directory_path() / ("ril_tex_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::clear_asset_paths();
        engine::add_asset_path(dir.string());
        TextureCache::instance().clear();
    }
    ~AssetDir() {
        engine::clear_asset_paths();
        TextureCache::instance().clear();
        std::filesystem::remove_all(dir);
    }
};

}  // namespace

// The engine sizes a placeholder by the first rule of the table it is handed that matches the
// name's lower-case base name, and by its default where none does.
TEST(Placeholder, SizeIsTheFirstMatchingRule) {
    using M = engine::PlaceholderRule::Match;
    static constexpr engine::PlaceholderRule rules[] = {
        {M::Exact, "big.jpg", nullptr, 1, 1},   {M::Prefix, "ar", ".jpg", 2, 2}, {M::Suffix, nullptr, ".jpg", 3, 3},
        {M::Digit, "t", nullptr, 4, 4},         {M::Frame, "pc", nullptr, 5, 5}, {M::Sheet, "pc", nullptr, 6, 6},
        {M::Prefix, "pc", nullptr, 7, 7},
    };
    struct Case {
        const char* name;
        int size;
    } cases[] = {
        {"big.jpg", 1},      {"dir/BIG.JPG", 1}, {"area.jpg", 2}, {"area.png", 0}, {"x.jpg", 3}, {"t1_eng.png", 4},
        {"tx.png", 0},       {"pc1_2.png", 5},   {"pc12.png", 6}, {"pc1_event.png", 7}, {"pc.png", 7},
        {"pc1_2.jpg", 3},    {"other.png", 0},
    };
    const auto before = TextureCache::placeholder_sizes();
    TextureCache::set_placeholder_sizes(rules);
    for (const auto& c : cases) {
        int w = 0, h = 0;
        TextureCache::placeholder_size(c.name, w, h);
        EXPECT_EQ(w, c.size ? c.size : 120) << c.name;
        EXPECT_EQ(h, c.size ? c.size : 60) << c.name;
    }
    TextureCache::set_placeholder_sizes(before);
}

TEST(Placeholder, MissingOrBrokenPicturesAreLabelledBoxes) {
    AssetDir assets;
    std::ofstream(assets.dir / "pc1_2.png") << "not a picture";
    auto& cache = TextureCache::instance();
    auto f1 = cache.get("pc1_1.png");
    auto f2 = cache.get("pc1_2.png");  // present but undecodable
    ASSERT_TRUE(f1 && f2);
    EXPECT_TRUE(f1->is_placeholder());
    EXPECT_TRUE(f2->is_placeholder());
    EXPECT_EQ(f2->width(), 45);
    EXPECT_EQ(f2->height(), 90);
    EXPECT_EQ(cache.get("pc1_1.png"), f1);  // cached
    // Two frames must look different, and the name is written in the box.
    auto m1 = mean(*f1), m2 = mean(*f2);
    EXPECT_GT(std::abs(m1[0] - m2[0]) + std::abs(m1[1] - m2[1]) + std::abs(m1[2] - m2[2]), 20.0);
    int dark = 0;
    for (int i = 0; i < f1->width() * f1->height(); ++i) dark += f1->pixels()[i * 4] < 60 && f1->pixels()[i * 4 + 1] < 60;
    EXPECT_GT(dark, 20);
}

TEST(TextureCacheTest, LoadsPicturesAndDropsUnusedOnes) {
    AssetDir assets;
    engine::Canvas c(3, 2);
    c.clear({1, 2, 3, 255});
    ASSERT_TRUE(c.write_png((assets.dir / "yes.png").string()));
    auto& cache = TextureCache::instance();
    auto yes = cache.get("yes.png");
    EXPECT_FALSE(yes->is_placeholder());
    EXPECT_EQ(yes->width(), 3);
    EXPECT_EQ(yes->pixels()[2], 3);
    EXPECT_TRUE(yes->is_opaque());
    cache.get("no.png");
    EXPECT_EQ(cache.size(), 2u);
    cache.remove_unused();  // well within the budget: kept for the next scene
    EXPECT_TRUE(cache.is_cached("no.png"));
    cache.drop_unused();
    EXPECT_TRUE(cache.is_cached("yes.png"));
    EXPECT_FALSE(cache.is_cached("no.png"));
    yes.reset();
    cache.drop_unused();
    EXPECT_EQ(cache.size(), 0u);
}

// Writes 10 x 10 pictures (400 bytes decoded each) of one colour into the asset folder.
void write_pictures(const AssetDir& assets, std::initializer_list<const char*> names, engine::Color4 c = {9, 9, 9, 255}) {
    for (const char* name : names) {
        engine::Canvas canvas(10, 10);
        canvas.clear(c);
        ASSERT_TRUE(canvas.write_png((assets.dir / name).string()));
    }
}

struct BudgetScope {
    explicit BudgetScope(std::size_t bytes) { TextureCache::instance().set_unused_budget(bytes); }
    ~BudgetScope() { TextureCache::instance().set_unused_budget(TextureCache::kDefaultUnusedBudget); }
};

// Pictures no node holds stay decoded within the budget, held the moment one is let go; past it
// those let go longest ago go first. A picture is in use for as long as a node holds it.
TEST(TextureCacheTest, UnusedPicturesStayWithinTheBudgetLeastRecentlyLetGoFirst) {
    AssetDir assets;
    write_pictures(assets, {"a.png", "b.png", "c.png"});
    auto& cache = TextureCache::instance();
    BudgetScope budget(800);
    auto held = cache.get("a.png");  // got first, shown until last
    cache.get("b.png");
    cache.get("c.png");
    cache.get("b.png");  // let go again: now after c
    EXPECT_EQ(cache.usage().idle_bytes, 800u);
    EXPECT_EQ(cache.usage().held_bytes, 400u);  // held by a node: never dropped, never counted idle
    auto copy = held;
    held.reset();
    EXPECT_EQ(cache.usage().held, 1u);  // a copy still holds it
    copy.reset();  // 1200 idle bytes: c, let go longest ago, goes at once
    EXPECT_FALSE(cache.is_cached("c.png"));
    EXPECT_TRUE(cache.is_cached("a.png") && cache.is_cached("b.png"));
    EXPECT_EQ(cache.usage().idle_bytes, 800u);
    EXPECT_EQ(cache.usage().held_bytes, 0u);
    auto again = cache.get("b.png");
    EXPECT_FALSE(again->is_placeholder());
    EXPECT_EQ(cache.usage().idle_bytes, 400u);
    cache.set_unused_budget(0);
    EXPECT_FALSE(cache.is_cached("a.png"));
    EXPECT_TRUE(cache.is_cached("b.png"));
    EXPECT_EQ(cache.usage().idle_bytes, 0u);
    cache.clear();
}

// A picture effect that swaps one sprite through many pictures, as the staff roll does: each
// picture let go is dropped past the budget at once, not when the next scene is built.
TEST(TextureCacheTest, APictureSwappedPastTheBudgetLeavesTheIdleBytesWithinIt) {
    AssetDir assets;
    write_pictures(assets, {"p0.png", "p1.png", "p2.png", "p3.png", "p4.png", "p5.png", "p6.png", "p7.png"});
    auto& cache = TextureCache::instance();
    BudgetScope budget(1000);  // two pictures and a half
    auto* s = engine::Sprite::create("p0.png");
    s->retain();
    for (int i = 1; i < 8; ++i) {
        s->set_texture("p" + std::to_string(i) + ".png");
        const auto u = cache.usage();
        EXPECT_LE(u.idle_bytes, 1000u) << i;
        EXPECT_EQ(u.held_bytes, 400u) << i;
        EXPECT_EQ(u.idle, std::min(i, 2)) << i;
    }
    EXPECT_TRUE(cache.is_cached("p5.png") && cache.is_cached("p6.png") && cache.is_cached("p7.png"));
    EXPECT_FALSE(cache.is_cached("p4.png"));
    s->release();
    EXPECT_LE(cache.usage().idle_bytes, 1000u);
    cache.clear();
}

// What a node holds stays whole when the cache forgets or replaces the name, and its letting go
// later leaves the new entry's count alone.
TEST(TextureCacheTest, AHeldPictureOutlivesClearAndReplacement) {
    AssetDir assets;
    write_pictures(assets, {"a.png"}, {200, 10, 10, 255});
    auto& cache = TextureCache::instance();
    auto old = cache.get("a.png");
    cache.clear();
    EXPECT_EQ(old->pixels()[0], 200);
    auto fresh = cache.get("a.png");
    EXPECT_NE(fresh, old);
    std::vector<std::uint8_t> px(4 * 4 * 4, 7);
    cache.put("a.png", std::make_shared<engine::Texture>("a.png", 4, 4, px));  // replaces the held one
    EXPECT_EQ(cache.usage().idle_bytes, 64u);
    old.reset();
    fresh.reset();
    EXPECT_EQ(cache.usage().idle_bytes, 64u);
    EXPECT_EQ(cache.usage().held_bytes, 0u);
    EXPECT_EQ(cache.get("a.png")->width(), 4);
    cache.clear();
}

// A sprite made for a picture most plays never show has its size from the header and decodes
// the picture only when it is first drawn.
TEST(TextureCacheTest, APictureShownLaterIsDecodedWhenFirstDrawn) {
    AssetDir assets;
    {
        engine::Canvas big(40, 30);
        big.clear({250, 0, 0, 255});
        ASSERT_TRUE(big.write_png((assets.dir / "cover.png").string()));
    }
    auto& cache = TextureCache::instance();
    auto* s = engine::Sprite::create_when_shown("cover.png");
    s->retain();
    EXPECT_EQ(s->content_size().width, 40);
    EXPECT_EQ(s->content_size().height, 30);
    EXPECT_EQ(s->picture(), "cover.png");
    EXPECT_FALSE(cache.is_cached("cover.png"));
    engine::Canvas c;
    s->set_opacity(0);
    s->visit(c, engine::Affine::translate(100, 100), 1.0f);
    EXPECT_FALSE(cache.is_cached("cover.png"));  // clear: nothing drawn
    s->set_opacity(255);
    s->visit(c, engine::Affine::translate(100, 100), 1.0f);
    ASSERT_TRUE(s->texture());
    EXPECT_FALSE(s->texture()->is_placeholder());
    EXPECT_EQ(c.pixel(100, static_cast<int>(engine::kDesignHeight) - 100).r, 250);
    s->release();
    auto* missing = engine::Sprite::create_when_shown("nowhere/pc1_1.png");
    int w = 0, h = 0;
    TextureCache::placeholder_size("pc1_1.png", w, h);
    EXPECT_EQ(missing->content_size().width, static_cast<float>(w));
    cache.clear();
}

// The start of a JPEG up to its frame header (w x h, one component), after `padding` bytes of
// metadata segments: enough for its size, not for its pixels.
std::string jpeg_header(int w, int h, std::size_t padding) {
    std::string s = "\xFF\xD8";
    while (padding > 0) {
        const std::size_t n = std::min<std::size_t>(padding, 65533);
        s += "\xFF\xE1";
        s += static_cast<char>((n + 2) >> 8);
        s += static_cast<char>((n + 2) & 0xFF);
        s.append(n, 'x');
        padding -= n;
    }
    const char sof[] = {'\xFF', '\xC0', 0, 11, 8, static_cast<char>(h >> 8), static_cast<char>(h & 0xFF),
                        static_cast<char>(w >> 8), static_cast<char>(w & 0xFF), 1, 1, 0x11, 0};
    s.append(sof, sizeof sof);
    return s + "\xFF\xD9";
}

// A sprite that decodes later is sized from the file's header: read from its first bytes, or from
// the whole file when its metadata runs long; a file that does not read is its placeholder's size.
TEST(TextureCacheTest, APicturesSizeComesFromItsHeaderAlone) {
    AssetDir assets;
    int pw = 0, ph = 0;
    TextureCache::placeholder_size("broken.jpg", pw, ph);
    const struct {
        const char* name;
        std::string bytes;
        int w, h;
    } cases[] = {{"near.jpg", jpeg_header(123, 45, 100), 123, 45},
                 {"far.jpg", jpeg_header(321, 54, 70000), 321, 54},
                 {"broken.jpg", "not a picture", pw, ph}};
    for (const auto& c : cases) {
        std::ofstream(assets.dir / c.name, std::ios::binary) << c.bytes;
        int w = 0, h = 0;
        TextureCache::instance().picture_size(c.name, w, h);
        EXPECT_EQ(w, c.w) << c.name;
        EXPECT_EQ(h, c.h) << c.name;
        EXPECT_FALSE(TextureCache::instance().is_cached(c.name)) << c.name;
    }
}

TEST(Placeholder, MissingTileSetIsASheetOfTheUsedTilesOnly) {
    AssetDir assets;
    auto& cache = TextureCache::instance();
    auto t = cache.get_tile_placeholder("tiles/town.png", 16, 16, {0, 5, 7, 300}, 2);
    ASSERT_TRUE(t->is_placeholder());
    ASSERT_EQ(t->width(), 32);
    ASSERT_EQ(t->height(), 32);
    auto corner = [&](int cell) {  // a pixel inside a cell, off its number
        int x = (cell % 2) * 16 + 2, y = (cell / 2) * 16 + 2;
        const std::uint8_t* p = t->pixels() + (static_cast<std::size_t>(y) * t->width() + x) * 4;
        return (p[0] << 16) | (p[1] << 8) | p[2];
    };
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) EXPECT_NE(corner(a), corner(b)) << a << " " << b;
    EXPECT_EQ(cache.get_tile_placeholder("tiles/town.png", 16, 16, {0, 5, 7, 300}, 2), t);
    auto other = cache.get_tile_placeholder("tiles/town.png", 16, 16, {5}, 1);
    EXPECT_NE(other, t);
    // A tile keeps its colour whichever sheet it is on.
    EXPECT_EQ(other->pixels()[(2 * 16 + 2) * 4], t->pixels()[(2 * 32 + 16 + 2) * 4]);
}
