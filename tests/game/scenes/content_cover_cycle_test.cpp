// Stagings of the content on a made-up place: a figure whose pictures turn through a numbered
// set and start over, a line typed behind the cover that is typed again, under another name,
// when the cover has opened, and where the cover lifts from.
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "talk_scene_fixture.hpp"

namespace ril {

struct CoverProbecls : place::PlaceRecord {};

class CoverProbe : public place::talk::TalkScene<CoverProbe, CoverProbecls> {
public:
    static const place::PlaceDef& data() {
        static const place::PlaceDef d = [] {
            place::PlaceDef d;
            d.class_name = "CoverProbe";
            d.map_id = 1;
            d.fade_overlay = true;
            place::apply_content(d, place::content_of("CoverProbe"));
            return d;
        }();
        return d;
    }
};

namespace test {
namespace {

constexpr const char* kCoverProbe = R"(class: CoverProbe
speakers:
  elder: {ja: 長老, en: Elder}
spawns:
  - {entry: default, at: [697, 720], facing: 9}
figures:
  - {name: circle, at: [697, 900], picture: "kaku%d.png", code: 1}
spots:
  - {no: 1, at: [697, 765], talk: veiled}
chains:
  spin:
    - [{cycle: circle, frames: 9, seconds: 0.1}]
  roll:
    - [{cycle: circle, frames: 2, seconds: 0.5}]
    - [{place: circle, picture: "mj%d.png"}]
    - [{cycle: circle, frames: 0}, {place: circle, picture: "kaku%d.png", code: 1}]
  lift_here:
    - [{cover: out, seconds: 1}]
  lift_there:
    - [{cover: out, seconds: 1, at: [877, 1035]}]
talks:
  veiled:
    - {who: sid 1, ja: はい。, en: Sure.}
    - ja: "なんと…  \nしんじられません…。"
      en: "Wow...\nI cannot believe it..."
      do: [{window: hold}, {cover: in, seconds: 3}, {cover: out, seconds: 3}, {window: resume, who: elder}]
    - {who: sid 1, ja: ええ。, en: Yes.}
)";

class CoverCycleTest : public TalkSceneTest {
protected:
    void SetUp() override {
        TalkSceneTest::SetUp();
        static const bool put = content::put_content("CoverProbe", content::parse_content("probe/CoverProbe.yaml", kCoverProbe));
        (void)put;
        set_int("english", 1);
        flush();
    }
};

TEST_F(CoverCycleTest, APictureCycleTurnsThroughItsSetAndStartsOver) {
    CoverProbe* p = open<CoverProbe>(0, 0);
    p->run_chain("spin");
    std::vector<std::string> seen{p->figure("circle")->picture()};
    for (int f = 0; f < 72; ++f) {  // 1.2 s
        g.advance();
        if (p->figure("circle")->picture() != seen.back()) seen.push_back(p->figure("circle")->picture());
    }
    ASSERT_GE(seen.size(), 11u);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(seen[static_cast<std::size_t>(i)], "kaku" + std::to_string(i % 9 + 1) + ".png");
}

// A new sheet keeps the frame the cycle stands at, and the cycle turns on through it; once the
// cycle stops, a place takes its own code again.
TEST_F(CoverCycleTest, ANewSheetKeepsTheFrameOfARunningCycle) {
    CoverProbe* p = open<CoverProbe>(0, 0);
    p->run_chain("roll");
    for (int f = 0; f < 33; ++f) g.advance();  // 0.55 s: frame 2
    EXPECT_EQ(p->figure("circle")->picture(), "kaku2.png");
    p->run_chain("roll");
    EXPECT_EQ(p->figure("circle")->picture(), "mj2.png");
    for (int f = 0; f < 30; ++f) g.advance();
    EXPECT_EQ(p->figure("circle")->picture(), "mj1.png");
    p->run_chain("roll");
    EXPECT_EQ(p->figure("circle")->picture(), "kaku1.png");
}

TEST_F(CoverCycleTest, ALineTypedBehindTheCoverIsTypedAgainWhenItOpens) {
    CoverProbe* p = open<CoverProbe>(0, 0);
    auto& r = p->rec();
    p->pc_dir = 9;  // facing the spot
    g.advance_seconds(0.3);
    ASSERT_EQ(p->kaiwa_no, 1);
    ok();
    next();
    ASSERT_EQ(p->kaiwa_cnt, 2);
    EXPECT_FALSE(r.mes_window->visible());
    EXPECT_EQ(get_int("animestop"), 1);
    g.advance_seconds(2.9);
    EXPECT_GT(r.overlay->opacity(), 200) << "the cover is in";
    next();
    EXPECT_EQ(p->kaiwa_cnt, 2) << "taps wait behind the cover";
    g.advance_seconds(3.2);
    EXPECT_TRUE(r.mes_window->visible());
    EXPECT_EQ(get_int("animestop"), 0);
    EXPECT_TRUE(r.name_window->visible());
    EXPECT_EQ(r.name_label->text(), "Elder");
    // Typed from its start again: part of the line, then all of it.
    const std::string part = r.mes_label->text();
    EXPECT_LT(part.size(), std::string("Wow...\nI cannot believe it...").size());
    g.advance_seconds(1.0);
    EXPECT_EQ(r.mes_label->text(), "Wow...\nI cannot believe it...");
    next();
    EXPECT_EQ(p->kaiwa_cnt, 3);
}

// The full-screen cover waits undecoded through the build and the frames it is clear in; the
// fade that brings it in draws it whole.
TEST_F(CoverCycleTest, TheCoverIsDecodedOnlyOnceAFadeShowsIt) {
    CoverProbe* p = open<CoverProbe>(0, 0);
    auto& r = p->rec();
    auto& cache = engine::TextureCache::instance();
    const std::string cover = r.overlay->picture();
    g.draw();
    EXPECT_FALSE(cache.is_cached(cover));
    EXPECT_EQ(r.overlay->texture(), nullptr);
    p->pc_dir = 9;
    g.advance_seconds(0.3);
    ok();
    next();
    g.advance_seconds(2.9);
    ASSERT_GT(r.overlay->opacity(), 240);
    const engine::Canvas& frame = g.draw();
    ASSERT_NE(r.overlay->texture(), nullptr);
    EXPECT_TRUE(cache.is_cached(cover));
    EXPECT_EQ(r.overlay->content_size().width, static_cast<float>(r.overlay->texture()->width()));
    // The middle of the screen is nearly the cover's own colour (a placeholder here: its fill).
    const engine::Texture& t = *r.overlay->texture();
    const std::uint8_t* fill = t.pixels() + (static_cast<std::size_t>(t.height() / 2) * t.width() + t.width() / 2) * 4;
    const engine::Color4 seen = frame.pixel(frame.width() / 2, frame.height() / 2);
    EXPECT_NEAR(seen.r, fill[0], 12);
    EXPECT_NEAR(seen.g, fill[1], 12);
    EXPECT_NEAR(seen.b, fill[2], 12);
}

TEST_F(CoverCycleTest, TheCoverFadesOverTheLeaderUnlessItIsPutElsewhere) {
    struct Case {
        const char* chain;
        float x, y;
    };
    for (const Case& c : {Case{"lift_here", 697, 720}, Case{"lift_there", 877, 1035}}) {
        CoverProbe* p = open<CoverProbe>(0, 0);
        auto& r = p->rec();
        r.overlay->set_opacity(255);
        p->run_chain(c.chain);
        EXPECT_FLOAT_EQ(r.overlay->position().x, c.x) << c.chain;
        EXPECT_FLOAT_EQ(r.overlay->position().y, c.y) << c.chain;
        g.advance_seconds(1.2);
        EXPECT_EQ(r.overlay->opacity(), 0) << c.chain << ": lifted";
    }
}

}  // namespace
}  // namespace test
}  // namespace ril
