#include <gtest/gtest.h>

#include "engine/files.hpp"
#include "engine/render.hpp"
#include "game/battle/scripted/TutorialScript.hpp"
#include "render/image.hpp"
#include "tools/pictures/Cutter.hpp"

using namespace pictures;

namespace {

// A made-up sheet of 2 x 2 squares of 2 x 2 pixels, each square its own colour, and in the
// square at (2,0) one odd pixel at its top left, so a flip can be seen.
Image tiny_sheet() {
    Image s(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            auto* p = s.at(x, y);
            p[0] = static_cast<std::uint8_t>(x < 2 ? 200 : 10);
            p[1] = static_cast<std::uint8_t>(y < 2 ? 200 : 10);
            p[2] = 50, p[3] = 255;
        }
    s.at(2, 0)[2] = 255;
    return s;
}

SheetLoader tiny_loader() {
    return [](const std::string& sheet, std::string& err) -> std::optional<Image> {
        if (sheet != "s.png") {
            err = "not found";
            return std::nullopt;
        }
        return tiny_sheet();
    };
}

Table table_of(const std::string& text) {
    std::string err;
    auto t = parse_table(text, err);
    EXPECT_TRUE(t) << err;
    return t ? *t : Table{};
}

std::map<std::string, Image> made(const std::string& text) {
    Table t = table_of(text);
    std::map<std::string, Image> out;
    for (const Row& r : t.rows) {
        std::string err;
        EXPECT_TRUE(make_row(r, tiny_loader(), out, err)) << err;
    }
    return out;
}

}  // namespace

TEST(Cutter, CutsScalesAndFlipsACell) {
    auto out = made("picture a.png s.png:2,0,2,2 x3\npicture b.png s.png:2,0,2,2 x3 flip\n");
    const Image& a = out.at("a.png");
    const Image& b = out.at("b.png");
    ASSERT_EQ(a.w, 6);
    ASSERT_EQ(a.h, 6);
    // The cell's odd pixel fills the first 3 x 3 block, every other pixel is the cell's colour.
    EXPECT_EQ(a.at(2, 2)[2], 255);
    EXPECT_EQ(a.at(3, 0)[2], 50);
    EXPECT_EQ(a.at(0, 0)[0], 10);
    EXPECT_EQ(a.at(0, 0)[1], 200);
    // Flipped: the odd block moves to the right.
    EXPECT_EQ(b.at(0, 0)[2], 50);
    EXPECT_EQ(b.at(5, 2)[2], 255);
}

TEST(Cutter, RefusesACellOutsideItsSheetNamingTheRow) {
    Table t = table_of("# a comment\n\npicture far.png s.png:3,3,2,2\n");
    ASSERT_EQ(t.rows.size(), 1u);
    std::map<std::string, Image> out;
    std::string err;
    EXPECT_FALSE(make_row(t.rows[0], tiny_loader(), out, err));
    EXPECT_NE(err.find("table line 3"), std::string::npos) << err;
    EXPECT_NE(err.find("outside s.png"), std::string::npos) << err;
    EXPECT_TRUE(out.empty());
    auto faults = check_cells(table_of("picture ok.png s.png:0,0,2,2\npicture no.png s.png:0,0,5,1\n"), tiny_loader());
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("table line 2"), std::string::npos) << faults[0];
}

TEST(Cutter, MalformedRowsAreRefusedWithTheirLine) {
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"statue a.png s.png:0,0", "unknown kind"},
        {"picture a.png s.png:0", "bad cell"},
        {"picture a.png", "no cell"},
        {"picture a.png s.png:0,0 s.png:2,0", "one cell only"},
        {"panel yes.png button \"Yes\"", "size and a style"},
        {"panel yes.png 120x60 button \"Yes", "quote is not closed"},
        {"enemy slime s.png:0,0", "by its number"},
        {"figure npc1 s.png:0,0", "pcN"},
        {"picture a.png s.png:0,0 shiny", "cannot read"},
        {"caption ed1_3.png plate row3/2", "bad row"},
        {"caption a.png \"One\" \"二\" \"three\"", "at most two labels"},
        {"pad phb1.png 400x300 window", "its side"},
        {"burst critical1.png red \"Critical!\"", "size and a style"},
        {"picture a.png +s.png:0,0", "mark cell"},
        {"ground town +s.png:0,0 s.png:2,0", "mark cell"},
        {"panel a.png 20x20 button blank10,0,8,0", "blank margins"},
        {"panel a.png 20x20 button blank1,2,3", "bad blank"},
    };
    for (const Case& c : cases) {
        std::string err;
        EXPECT_FALSE(parse_table(std::string("\n") + c.text, err)) << c.text;
        EXPECT_NE(err.find("table line 2"), std::string::npos) << c.text << ": " << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << c.text << ": " << err;
    }
}

// A ground's squares: a plain cell repeated to the square's edges; a mark cell once, in the middle
// of the first cell's ground.
TEST(Cutter, GroundsRepeatTheirCellsAndStandMarksOnTheFloor) {
    const Image g = made("ground town s.png:0,0,2,2 s.png:2,2,2,2 +s.png:2,0,2,2\n").at("ground_town.png");
    ASSERT_EQ(g.w, 3 * 45);
    ASSERT_EQ(g.h, 45);
    auto red = [&](int x, int y) { return g.at(x, y)[0]; };
    EXPECT_EQ(red(0, 0), 200);
    EXPECT_EQ(red(44, 44), 200);      // the floor to its far corner
    EXPECT_EQ(red(45 + 44, 44), 10);  // the wall too
    EXPECT_EQ(red(90, 0), 200);       // the mark's square is floor at its edge
    EXPECT_EQ(red(90 + 22, 22), 10);  // and the mark in its middle
    EXPECT_EQ(g.at(90 + 21, 21)[2], 255);  // the mark's odd pixel: drawn whole, not repeated
    EXPECT_EQ(red(90 + 24, 24), 200);
}

TEST(Cutter, FiguresMakeTheWalkFramesPeopleSheetsAndFaces) {
    auto out = made("figure pc7 s.png:2,0,2,2 flip\npeople npc3 s.png:2,0,2,2 flip\n");
    for (int code = 1; code <= 16; ++code) {
        const Image& f = out.at("pc7_" + std::to_string(code) + ".png");
        EXPECT_EQ(f.w, 45);
        EXPECT_EQ(f.h, 90);
    }
    EXPECT_TRUE(out.count("face7_1.png"));
    EXPECT_TRUE(out.count("face7_25.png"));
    EXPECT_EQ(out.at("pc7.png").w, out.at("npc3.png").w) << "a member stands among the people on a sheet of theirs";
    EXPECT_EQ(out.at("pc7.png").h, out.at("npc3.png").h);
    EXPECT_TRUE(out.count("bc_img7.png"));
    EXPECT_TRUE(out.count("pc7_event.png"));
    // The lowest opaque row: the second walk frame stands one point higher.
    auto bottom = [](const Image& im) {
        for (int y = im.h - 1; y >= 0; --y)
            for (int x = 0; x < im.w; ++x)
                if (im.at(x, y)[3]) return y;
        return -1;
    };
    EXPECT_EQ(bottom(out.at("pc7_2.png")), bottom(out.at("pc7_1.png")) - 1);
    // Codes 5-8 face left, 13-16 right: one the mirror of the other.
    const Image& left = out.at("pc7_5.png");
    const Image& right = out.at("pc7_13.png");
    int y = bottom(left) - 1, x0 = 0;
    while (!left.at(x0, y)[3]) ++x0;
    // The sheet's cell faces right; its odd pixel is on its left edge, the mirror's on its right.
    EXPECT_EQ(right.at(x0, y)[2], 255);
    EXPECT_EQ(left.at(x0, y)[2], 50);
    EXPECT_EQ(left.at(x0 + 1, y)[2], 255);
    // The people sheet: two frames across, four facings down.
    const Image& sheet = out.at("npc3.png");
    EXPECT_EQ(sheet.w, 90);
    EXPECT_EQ(sheet.h, 360);
    EXPECT_TRUE(out.count("npc3_8.png"));
}

// The story's poses: lying on the ground (a member's 17 and 21, a person's 9) is the standing
// figure turned on its side, kneeling is shorter, 0 stands like the first walk frame.
TEST(Cutter, FiguresMakeTheStorysPoses) {
    auto out = made("figure pc7 s.png:0,0,2,4\npeople npc3 s.png:0,0,2,4\n");
    struct Box {
        int w, h, bottom;
    };
    auto box = [](const Image& im) {
        int x0 = im.w, x1 = -1, y0 = im.h, y1 = -1;
        for (int y = 0; y < im.h; ++y)
            for (int x = 0; x < im.w; ++x)
                if (im.at(x, y)[3]) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        return Box{x1 - x0 + 1, y1 - y0 + 1, y1};
    };
    const Box stand = box(out.at("pc7_1.png"));
    EXPECT_EQ(stand.w, 2);
    EXPECT_EQ(stand.h, 4);
    for (const char* name : {"pc7_17.png", "pc7_21.png", "npc3_9.png"}) {
        const Image& im = out.at(name);
        EXPECT_EQ(im.w, 45) << name;
        EXPECT_EQ(im.h, 90) << name;
        Box b = box(im);
        EXPECT_EQ(b.w, 4) << name;
        EXPECT_EQ(b.h, 2) << name;
        EXPECT_EQ(b.bottom, stand.bottom) << name << " lies where the figure stood";
    }
    Box knee = box(out.at("pc7_22.png"));
    EXPECT_LT(knee.h, stand.h);
    EXPECT_EQ(knee.bottom, stand.bottom);
    EXPECT_EQ(out.at("pc7_0.png").rgba, out.at("pc7_1.png").rgba);
    EXPECT_EQ(out.at("sc_btn_ng7.png").w, out.at("sc_btn7.png").w) << "a fallen member's church button";
    for (const char* name : {"pc7_18.png", "pc7_19.png", "pc7_20.png", "pc7_event2.png", "face7_28.png"})
        EXPECT_TRUE(out.count(name)) << name;
    EXPECT_NE(out.at("pc7_20.png").rgba, out.at("pc7_1.png").rgba) << "the rage is seen";
}

TEST(Cutter, PanelsHaveAPressedVariantThatIsDarker) {
    auto out = made("panel yes.png 120x60 button \"Yes\" \"はい\"\n");
    const Image& up = out.at("yes.png");
    const Image& down = out.at("yes_pushed.png");
    ASSERT_EQ(up.w, 120);
    ASSERT_EQ(up.h, 60);
    long a = 0, b = 0;
    for (std::size_t i = 0; i < up.rgba.size(); i += 4) a += up.rgba[i] + up.rgba[i + 1] + up.rgba[i + 2];
    for (std::size_t i = 0; i < down.rgba.size(); i += 4) b += down.rgba[i] + down.rgba[i + 1] + down.rgba[i + 2];
    EXPECT_LT(b, a * 3 / 4);
    EXPECT_TRUE(out.count("yes_push.png"));
}

// A round panel lies on the floor as a disc: its corners let the floor show, a circle's middle is
// thin inside its ring, a darkness's heart dense.
TEST(Cutter, RoundPanelsAreDiscs) {
    auto out = made("panel kaku1.png 100x100 button round\npanel yami1.png 100x100 cover round\n");
    for (const char* name : {"kaku1.png", "yami1.png"}) {
        const Image& im = out.at(name);
        EXPECT_EQ(im.at(0, 0)[3], 0) << name;
        EXPECT_EQ(im.at(99, 99)[3], 0) << name;
        EXPECT_GT(im.at(50, 1)[3], 0) << name << " reaches its rim";
    }
    EXPECT_EQ(out.at("kaku1.png").at(50, 1)[3], 255) << "the ring";
    EXPECT_LT(out.at("kaku1.png").at(50, 50)[3], 128);
    EXPECT_GT(out.at("yami1.png").at(50, 50)[3], 200);
}

// An effect's frames swell from the middle and fade at the end, so the burst is seen to play.
// A panel's blank margins stay clear, for what shows beside it (a member's HP under a button);
// the panel itself is drawn whole inside them.
TEST(Cutter, BlankMarginsStayClearAndThePanelStandsInside) {
    auto out = made("panel b.png 100x60 button blank30,0,0,10\npanel w.png 70x50 button\n");
    const Image& b = out.at("b.png");
    ASSERT_EQ(b.w, 100);
    ASSERT_EQ(b.h, 60);
    EXPECT_EQ(b.at(29, 20)[3], 0);  // the left margin
    EXPECT_EQ(b.at(60, 50)[3], 0);  // the foot
    const Image& whole = out.at("w.png");
    for (auto [x, y] : {std::pair{0, 0}, std::pair{35, 25}, std::pair{69, 49}})
        EXPECT_EQ(std::vector<std::uint8_t>(b.at(30 + x, y), b.at(30 + x, y) + 4),
                  std::vector<std::uint8_t>(whole.at(x, y), whole.at(x, y) + 4)) << x << ", " << y;
    EXPECT_EQ(out.at("b_pushed.png").at(0, 0)[3], 0);
}

// A dark backdrop is veiled deep, so white and gold words read on it.
TEST(Cutter, DarkBackdropsAreVeiled) {
    auto out = made("backdrop a.png 8x8 s.png:0,0,2,2\nbackdrop d.png 8x8 s.png:0,0,2,2 dark\n");
    EXPECT_EQ(out.at("a.png").at(3, 3)[0], 200);
    EXPECT_EQ(out.at("d.png").at(3, 3)[0], 50);
}

// A pointer is a triangle whose tip, at the foot's middle, points at what it marks.
TEST(Cutter, PointersPointDown) {
    const Image p = made("panel m.png 40x30 red pointer\n").at("m.png");
    auto alpha = [&](int x, int y) { return p.at(x, y)[3]; };
    EXPECT_GT(alpha(1, 0), 0);  // the top edge across the whole width
    EXPECT_GT(alpha(38, 0), 0);
    EXPECT_EQ(alpha(1, 28), 0);  // clear beside the tip
    EXPECT_GT(alpha(20, 28), 0);
    EXPECT_EQ(p.at(20, 10)[0], 200);  // the red inside
}

TEST(Cutter, EffectsAreBurstsThatSwellAndFade) {
    auto out = made("effect 45 64x40 red\n");
    auto ink = [](const Image& im) {
        long sum = 0;
        for (std::size_t i = 3; i < im.rgba.size(); i += 4) sum += im.rgba[i];
        return sum;
    };
    for (int k = 1; k <= 10; ++k) {
        const Image& f = out.at("ef45_" + std::to_string(k) + ".png");
        EXPECT_EQ(f.w, 64);
        EXPECT_EQ(f.h, 40);
    }
    EXPECT_LT(ink(out.at("ef45_1.png")), ink(out.at("ef45_5.png")));
    EXPECT_LT(ink(out.at("ef45_10.png")), ink(out.at("ef45_5.png")));
    std::string err;
    EXPECT_FALSE(parse_table("effect 45 red\n", err));
    EXPECT_NE(err.find("size"), std::string::npos) << err;
}

// The installed sheets are part of the build (scripts/setup installs them): every row of the
// game's table must name a cell inside its sheet.
TEST(Cutter, EveryRowOfTheTableNamesACellInsideItsSheet) {
    auto bytes = engine::read_file(RIL_PICTURE_TABLE);
    ASSERT_TRUE(bytes) << RIL_PICTURE_TABLE;
    std::string err;
    auto table = parse_table(std::string(bytes->begin(), bytes->end()), err);
    ASSERT_TRUE(table) << err;
    auto faults = check_cells(*table, folder_loader(RIL_TILE_SHEETS));
    for (const auto& f : faults) ADD_FAILURE() << f;
}

// The screens lay their parts out for the size a missing picture stands in with; a drawn panel of
// another size misplaces what sits on it (a narrower message window left the text outside it).
TEST(Cutter, PanelsOfTheTableHaveTheSizeTheScreensLayOut) {
    auto bytes = engine::read_file(RIL_PICTURE_TABLE);
    ASSERT_TRUE(bytes) << RIL_PICTURE_TABLE;
    std::string err;
    auto table = parse_table(std::string(bytes->begin(), bytes->end()), err);
    ASSERT_TRUE(table) << err;
    for (const Row& r : table->rows) {
        if (r.kind != "panel" && r.kind != "caption" && r.kind != "roll" && r.kind != "burst" && r.kind != "pad")
            continue;
        int w = 0, h = 0;
        engine::TextureCache::placeholder_size(r.name, w, h);
        if (w == 120 && h == 60) continue;  // no family: the panel's own size holds
        EXPECT_EQ(r.w, w) << r.name << " (line " << r.line << ")";
        EXPECT_EQ(r.h, h) << r.name << " (line " << r.line << ")";
    }
}

namespace {

long ink(const Image& im) {
    long sum = 0;
    for (std::size_t i = 3; i < im.rgba.size(); i += 4) sum += im.rgba[i];
    return sum;
}

// The first and last pixel rows holding anything.
std::pair<int, int> inked_rows(const Image& im) {
    int first = -1, last = -1;
    for (int y = 0; y < im.h; ++y)
        for (int x = 0; x < im.w; ++x)
            if (im.at(x, y)[3] > 0) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

}  // namespace

// A caption shows the label of its name's language alone, on a clear ground: the other label
// never shows, so a Japanese screen never reads English.
TEST(Cutter, CaptionsShowTheWordsOfTheirNamesLanguage) {
    auto out = made(
        "caption a_eng.png 300x100 \"Yes\" \"はい\"\n"
        "caption b_eng.png 300x100 \"Yes\" \"いいえ\"\n"
        "caption c_eng.png 300x100 \"No\" \"はい\"\n"
        "caption a.png 300x100 \"Yes\" \"はい\"\n"
        "caption b.png 300x100 \"No\" \"はい\"\n"
        "caption c.png 300x100 \"Yes\" \"いいえ\"\n");
    EXPECT_EQ(out.at("a_eng.png").rgba, out.at("b_eng.png").rgba);
    EXPECT_NE(out.at("a_eng.png").rgba, out.at("c_eng.png").rgba);
    EXPECT_EQ(out.at("a.png").rgba, out.at("b.png").rgba);
    EXPECT_NE(out.at("a.png").rgba, out.at("c.png").rgba);
    for (const char* name : {"a.png", "a_eng.png"}) {
        const Image& im = out.at(name);
        EXPECT_EQ(im.w, 300);
        EXPECT_EQ(im.at(0, 0)[3], 0) << name;
        EXPECT_GT(ink(im), 0) << name;
    }
}

// Without words a caption is an ornament, full screen by default; the pictures of a group stand
// on one point, so each keeps to its own row and none covers another.
TEST(Cutter, CaptionsWithoutWordsAreOrnamentsInTheirRows) {
    auto out = made("caption ed1_1.png plate row1/3\ncaption ed1_2.png plate row2/3\ncaption ed1_3.png plate row3/3\n");
    std::pair<int, int> rows[3];
    for (int k = 0; k < 3; ++k) {
        const Image& im = out.at("ed1_" + std::to_string(k + 1) + ".png");
        EXPECT_EQ(im.w, 640);
        EXPECT_EQ(im.h, 1136);
        rows[k] = inked_rows(im);
        ASSERT_GE(rows[k].first, 0) << k;
    }
    EXPECT_LT(rows[0].second, rows[1].first);
    EXPECT_LT(rows[1].second, rows[2].first);
    EXPECT_LT(rows[0].first, 568);
    EXPECT_GT(rows[2].second, 568);
}

// A roll's two frames carry the same words and differ in their glints; a roll on a style has a
// see-through ground, so the place under the second staff roll still shows.
TEST(Cutter, RollsWithTwoFramesTwinkle) {
    auto out = made("roll sr2_1 300x200 window twinkle \"Ril\" \"リル\" \"\" \"A line\"\nroll sr1_1.png \"Ril\"\n");
    ASSERT_TRUE(out.count("sr2_1_1.png"));
    ASSERT_TRUE(out.count("sr2_1_2.png"));
    const Image& a = out.at("sr2_1_1.png");
    const Image& b = out.at("sr2_1_2.png");
    EXPECT_NE(a.rgba, b.rgba);
    EXPECT_EQ(a.at(150, 100)[0], b.at(150, 100)[0]) << "the middle is the same";
    EXPECT_GT(a.at(60, 30)[3], 0);
    EXPECT_LT(a.at(60, 30)[3], 255);
    const Image& plain = out.at("sr1_1.png");
    EXPECT_EQ(plain.w, 640);
    EXPECT_EQ(plain.at(5, 5)[3], 0);
    EXPECT_GT(ink(plain), 0);
}

// The game loads a ".jpg" name as a JPEG picture: such names are written as JPEG, others as PNG,
// and both read back at their size.
TEST(Cutter, JpegNamesAreWrittenAsJpeg) {
    Image im(8, 6);
    for (std::size_t i = 0; i < im.rgba.size(); i += 4) im.rgba[i] = 200, im.rgba[i + 3] = 255;
    const std::string dir = ::testing::TempDir();
    for (const char* name : {"pic.jpg", "pic.png"}) {
        std::string err, path = dir + "/" + name;
        ASSERT_TRUE(write_picture(path, im, err)) << err;
        auto bytes = engine::read_file(path);
        ASSERT_TRUE(bytes && bytes->size() > 4);
        bool jpeg = (*bytes)[0] == 0xFF && (*bytes)[1] == 0xD8;
        EXPECT_EQ(jpeg, jpeg_name(name)) << name;
        auto back = engine::render::load_image_file(path, &err);
        ASSERT_TRUE(back) << err;
        EXPECT_EQ(back->w, 8);
        EXPECT_EQ(back->h, 6);
        EXPECT_NEAR(back->rgba[0], 200, 8) << name;
        engine::remove_file(path);
    }
}

// A critical hit's burst holds the striker at its heart; a turning glow's frames differ, each as
// bright as the last, so the glow is seen to turn rather than to pulse.
TEST(Cutter, BurstsHoldTheStrikerAndTurnFrameByFrame) {
    auto out = made(
        "burst hit.png 100x80 red s.png:2,0,2,2 x10\n"
        "burst glow1.png 100x100 blue frame1/4\nburst glow2.png 100x100 blue frame2/4\n");
    const Image& hit = out.at("hit.png");
    ASSERT_EQ(hit.w, 100);
    const std::uint8_t* heart = hit.at(45, 32);  // inside the enlarged cell, above the middle
    EXPECT_EQ(heart[3], 255);
    EXPECT_EQ(heart[0], 10);
    EXPECT_EQ(hit.at(0, 0)[3], 0);
    const Image& a = out.at("glow1.png");
    const Image& b = out.at("glow2.png");
    EXPECT_NE(a.rgba, b.rgba);
    EXPECT_NEAR(static_cast<double>(ink(a)), static_cast<double>(ink(b)), ink(a) * 0.05);
}

namespace {

Table picture_table() {
    auto bytes = engine::read_file(RIL_PICTURE_TABLE);
    EXPECT_TRUE(bytes) << RIL_PICTURE_TABLE;
    return bytes ? table_of(std::string(bytes->begin(), bytes->end())) : Table{};
}

const Row* row_named(const Table& t, const std::string& name) {
    for (const Row& r : t.rows)
        if (r.name == name) return &r;
    return nullptr;
}

// Every word the tutorial sets in brackets ("[Fight]", "【たたかう】"), the button it names.
std::vector<std::string> bracketed(const std::string& text, const std::string& open, const std::string& close) {
    std::vector<std::string> out;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        std::size_t end = text.find(close, at);
        if (end == std::string::npos) break;
        std::string word = text.substr(at + open.size(), end - at - open.size());
        const std::string button = "ボタン";  // 【攻撃ボタン】: the attack button
        if (word.size() > button.size() && word.compare(word.size() - button.size(), button.size(), button) == 0)
            word.resize(word.size() - button.size());
        out.push_back(word);
    }
    return out;
}

}  // namespace

// The first fight's tutorial names the buttons by their words; the pictures say the same, in
// both languages, and every button it names is one of the battle's.
TEST(Cutter, TheBattlesButtonsSayWhatTheTutorialCallsThem) {
    const Table t = picture_table();
    std::vector<std::string> en_names, ja_names;
    for (int step = 0; ril::scripted::tutorial_line(step).kind != ril::scripted::LineKind::Nothing; ++step) {
        const auto& text = ril::scripted::tutorial_line(step).text;
        for (auto& w : bracketed(text.en, "[", "]")) en_names.push_back(w);
        for (auto& w : bracketed(text.jp, "【", "】")) ja_names.push_back(w);
    }
    auto named = [](const std::vector<std::string>& names, const std::string& w) {
        return std::find(names.begin(), names.end(), w) != names.end();
    };
    const char* buttons[] = {"com_tt.png", "com_nige.png", "com_auto.png", "c_at.png", "c_magic.png", "c_df.png", "c_item.png"};
    std::vector<std::string> captions_en, captions_ja;
    for (const char* name : buttons) {
        const Row* r = row_named(t, name);
        ASSERT_NE(r, nullptr) << name;
        EXPECT_TRUE(named(en_names, r->english)) << name << " says \"" << r->english << "\"";
        EXPECT_TRUE(named(ja_names, r->japanese)) << name << " says \"" << r->japanese << "\"";
        captions_en.push_back(r->english);
        captions_ja.push_back(r->japanese);
    }
    for (const std::string& w : en_names) EXPECT_TRUE(named(captions_en, w)) << "no button says [" << w << "]";
    for (const std::string& w : ja_names) EXPECT_TRUE(named(captions_ja, w)) << "no button says 【" << w << "】";
}

// The item list's commands say what its messages do ("%s threw out %s", "%s passed %s").
TEST(Cutter, TheItemCommandsSayWhatTheMessagesDo) {
    const Table t = picture_table();
    const struct {
        const char *name, *english, *japanese;
    } words[] = {
        {"com_tukau.png", "Use", "使う"},
        {"com_suteru.png", "Throw away", "捨てる"},
        {"com_watasu.png", "Pass", "渡す"},
    };
    for (const auto& w : words) {
        const Row* r = row_named(t, w.name);
        ASSERT_NE(r, nullptr) << w.name;
        EXPECT_EQ(r->english, w.english) << w.name;
        EXPECT_EQ(r->japanese, w.japanese) << w.name;
    }
}

// What the content check takes for the names the build draws: exactly what a row makes.
TEST(Cutter, RowNamesAreTheNamesEachKindMakes) {
    const std::string rows =
        "figure pc7 s.png:0,0,2,4\npeople npc3 s.png:0,0,2,4\nenemy 12 s.png:0,0,2,2\npicture a.png s.png:0,0,2,2\n"
        "ground town s.png:0,0,2,2 s.png:2,0,2,2\npanel yes.png 120x60 button \"Yes\" \"はい\"\n"
        "panel yami1.png 100x100 cover round\neffect 45 64x40 red\nbackdrop b.jpg s.png:0,0,2,2\n"
        "caption c_eng.png 200x40 \"Hi\" \"やあ\"\nroll sr2_1 300x200 window twinkle \"Ril\" \"リル\"\nroll sr1_1.png \"Ril\"\n"
        "burst k.png 200x100 red s.png:0,0,2,2 \"Hit\" \"撃\"\npad p.png 100x80 window left\nquake q.png 100x80 light\n";
    for (const Row& r : table_of(rows).rows) {
        std::map<std::string, Image> out;
        std::string err;
        ASSERT_TRUE(make_row(r, tiny_loader(), out, err)) << err;
        std::vector<std::string> drawn;
        for (const auto& [name, im] : out) drawn.push_back(name);
        std::vector<std::string> named = row_names(r);
        std::sort(named.begin(), named.end());
        EXPECT_EQ(named, drawn) << r.kind << " " << r.name;
    }
}
